/*
 * Writes dates in the short Japanese forms of the notice and the date list. DayText leaves out
 * whatever the reader knows from the month the text is about, and joins the day with WeekdayLetter
 * and HolidayMark; MonthText does the same with a known year. SlashDate leaves nothing out.
 */
#include "page/notice/NoticeDates.h"

#include <array>
#include <cstdio>

namespace page {
namespace {

using namespace std::chrono;

// By c_encoding: [0] Sunday.
constexpr std::array<std::string_view, 7> kWeekdayLetters{"日", "月", "火", "水", "木", "金", "土"};

// The national holidays' names that are days off, not 祝日.
constexpr std::array<std::string_view, 2> kDaysOff{"振替休日", "国民の休日"};
constexpr std::string_view kHolidayMark = "祝";
constexpr std::string_view kDayOffMark = "休";

std::string Number(const unsigned value) {
  return std::to_string(value);
}

// Whether "M月D日" alone reads right for `date` in a text of `month`: its own
// year, or the next one's months before `month`'s.
bool YearGoesWithout(const year_month_day date, const year_month month) {
  // In a text of December 2024, 3 January 2025 needs no year, as January comes before December. In
  // a text of March 2024, 1 March 2025 does need it.
  if (date.year() == month.year()) return true;
  return date.year() == month.year() + years{1} && date.month() < month.month();
}

}  // namespace

std::string_view WeekdayLetter(const weekday weekday) {
  // The weekday must be a valid one, as the array has no entry past Saturday; one made from a date
  // is.
  return kWeekdayLetters[weekday.c_encoding()];
}

std::string_view HolidayMark(const std::optional<std::string>& holiday) {
  if (!holiday) return {};
  for (const std::string_view dayOff : kDaysOff) {
    // The whole name must match; any other name gets the mark of a 祝日.
    if (*holiday == dayOff) return kDayOffMark;
  }
  return kHolidayMark;
}

std::string DayText(const year_month_day date, const std::optional<std::string>& holiday,
                    const year_month month) {
  std::string text;
  // Compares year and month together, so the same month of another year is named too.
  if (date.year() / date.month() != month) {
    if (!YearGoesWithout(date, month))
      text += Number(static_cast<unsigned>(int{date.year()})) + "年";
    text += Number(static_cast<unsigned>(date.month())) + "月";
  }
  text += Number(static_cast<unsigned>(date.day())) + "日(";
  text += WeekdayLetter(weekday{sys_days{date}});
  const std::string_view mark = HolidayMark(holiday);
  if (!mark.empty()) text.append("・").append(mark);
  return text + ")";
}

std::string MonthText(const year_month month, const year knownYear) {
  std::string text;
  if (month.year() != knownYear) text += Number(static_cast<unsigned>(int{month.year()})) + "年";
  return text + Number(static_cast<unsigned>(month.month())) + "月";
}

std::string SlashDate(const year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u", int{date.year()},
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace page
