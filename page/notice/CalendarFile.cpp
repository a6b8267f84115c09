/*
 * Builds an iCalendar file as one string of bytes. WriteCalendarFile takes the days from
 * ShownDays, asks TellingOf for each day's event kind, and has AddEvent append an event for the
 * days that have one. Free text goes through EscapedText first and then, like every line, through
 * FoldedLine, which adds the CR LF. No clock is read here: the events' time stamp comes in with
 * the options.
 */
#include "page/notice/CalendarFile.h"

#include <vector>

#include "page/notice/ICalendarLines.h"

namespace page {
namespace {

using namespace std::chrono;

// No version in it, so that every version and platform writes the same bytes.
constexpr std::string_view kProductId = "-//Make Sorvane//makesorvane//JA";
// Part of every UID: with another value here, a file imported again would add its events a second
// time instead of updating them.
constexpr std::string_view kUidDomain = "makesorvane";

std::string YearText(const year y) {
  return std::to_string(int{y}) + "年";
}

std::string MonthOfYearText(const year_month month) {
  return YearText(month.year()) + std::to_string(static_cast<unsigned>(month.month())) + "月";
}

std::string Summary(const koyomi::DayStatus& status, const ClosureWords& words) {
  std::string summary = DayWord(status, words);
  if (status.holiday) summary += "（" + *status.holiday + "）";
  return summary;
}

// `eventKind` must not be empty, as it goes into the UID; the caller skips days without one. A
// half day gets a whole-day event too, and its summary tells which half is closed.
void AddEvent(std::string& file, const ShownDay& day, const std::string_view eventKind,
              const CalendarFileOptions& options) {
  file += FoldedLine("BEGIN:VEVENT");
  file += FoldedLine("UID:" + EventUid(day.date, eventKind));
  file += FoldedLine("DTSTAMP:" + UtcTimeValue(options.stamp));
  file += FoldedLine("DTSTART;VALUE=DATE:" + DateValue(day.date));
  // DTEND is the day after: all-day events end where the next day starts.
  file += FoldedLine("DTEND;VALUE=DATE:" + DateValue(year_month_day{sys_days{day.date} + days{1}}));
  file += FoldedLine("SUMMARY:" + EscapedText(Summary(day.status, options.words)));
  if (!day.status.note.empty()) file += FoldedLine("DESCRIPTION:" + EscapedText(day.status.note));
  // A closure takes no one's time: the day stays free in the staff's calendars.
  file += FoldedLine("TRANSP:TRANSPARENT");
  file += FoldedLine("END:VEVENT");
}

// "2024年5月", "2024年5月〜7月", "2024年12月〜2025年2月", "2024年".
std::string MonthsText(const ShownMonths months) {
  const std::vector<year_month> list = MonthList(months);
  // MonthList throws on a count below 1, so the list has a first and a last month.
  const year_month first = list.front(), last = list.back();
  std::string name;
  // Only January to December reads as a year: twelve months from April 2024 give
  // "2024年4月〜2025年3月".
  if (first.month() == January && list.size() == static_cast<std::size_t>(kMostShownMonths)) {
    name = YearText(first.year());
  } else {
    name = MonthOfYearText(first);
    if (last != first) {
      name += "〜";
      if (last.year() != first.year()) name += YearText(last.year());
      name += std::to_string(static_cast<unsigned>(last.month())) + "月";
    }
  }
  return name;
}

}  // namespace

std::string CalendarName(const ShownMonths months, const ClosureWords& words) {
  return MonthsText(months) + "の" + words.closedDays;
}

std::string EventUid(const year_month_day date, const std::string_view eventKind) {
  return DateValue(date) + "-" + std::string{eventKind} + "@" + std::string{kUidDomain};
}

std::string WriteCalendarFile(const koyomi::BusinessRules& rules, const ShownMonths months,
                              const CalendarFileOptions& options) {
  const std::string name =
      options.name.empty() ? CalendarName(months, options.words) : options.name;
  std::string events;
  for (const ShownDay& day : ShownDays(rules, months)) {
    const std::string_view eventKind = TellingOf(day.status.kind).eventKind;
    if (!eventKind.empty()) AddEvent(events, day, eventKind, options);
  }
  // The events are gathered before the header is written, so that months without any are refused
  // before a file is begun.
  if (events.empty()) {
    throw CalendarFileError(MonthsText(months) + "には、カレンダーに書き出す" +
                            options.words.closedDays + "も" + options.words.specialOpening +
                            "の日もありません。");
  }
  std::string file = FoldedLine("BEGIN:VCALENDAR");
  file += FoldedLine("VERSION:2.0");
  file += FoldedLine("PRODID:" + std::string{kProductId});
  file += FoldedLine("CALSCALE:GREGORIAN");
  file += FoldedLine("X-WR-CALNAME:" + EscapedText(name));
  file += events;
  file += FoldedLine("END:VCALENDAR");
  return file;
}

}  // namespace page
