// -----------------------------------------------------------------------------
// File: CalendarFile.h
// -----------------------------------------------------------------------------
//
// The closed days and special openings of the months shown (or of a year) as
// an iCalendar file (RFC 5545) for Google Calendar and the other calendar
// programs: one all-day event per day, never a recurrence rule (no rule
// yields the holiday closings).
//
//   BEGIN:VCALENDAR
//   VERSION:2.0
//   PRODID:-//Make Sorvane//makesorvane//JA
//   CALSCALE:GREGORIAN
//   X-WR-CALNAME:2024年5月の休業日
//   BEGIN:VEVENT
//   UID:20240503-closed@makesorvane
//   DTSTAMP:20240501T000000Z
//   DTSTART;VALUE=DATE:20240503
//   DTEND;VALUE=DATE:20240504
//   SUMMARY:休業日（憲法記念日）
//   TRANSP:TRANSPARENT
//   END:VEVENT
//   ...
//   END:VCALENDAR
//
// UTF-8, CR LF, lines folded at 75 octets (ICalendarLines.h).

#ifndef PAGE_NOTICE_CALENDARFILE_H_
#define PAGE_NOTICE_CALENDARFILE_H_

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "koyomi/BusinessDays.h"
#include "page/notice/ClosureWords.h"
#include "page/notice/ShownDays.h"

namespace page {

struct CalendarFileOptions {
  std::string name{};  // X-WR-CALNAME, the calendar's name; empty: CalendarName
  // Every event's DTSTAMP: when the file is written (the caller's clock, so
  // that two writes of one moment are the same bytes).
  std::chrono::sys_seconds stamp{};
  ClosureWords words{};
};

// The calendar's name from the months: "2024年5月の休業日", "2024年5月〜7月の休業日",
// "2024年12月〜2025年2月の休業日", "2024年の休業日" (January to December).
[[nodiscard]] std::string CalendarName(ShownMonths months, const ClosureWords& words = {});

// The event's UID: the date and the event's kind (ClosureWords.h), the same
// for every write, so that importing the file again updates its events
// instead of adding them twice: "20240503-closed@makesorvane".
[[nodiscard]] std::string EventUid(std::chrono::year_month_day date, std::string_view eventKind);

// The months hold no day to put in a calendar. The message (UTF-8) names them.
class CalendarFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's bytes: an event per closed day and special opening, in date
// order; SUMMARY the day's word (DayWord) with the holiday's name after it in
// （）, DESCRIPTION the note when there is one. Throws CalendarFileError when
// no day is closed or specially open, as a calendar must hold an event, and
// std::invalid_argument as MonthList does.
[[nodiscard]] std::string WriteCalendarFile(const koyomi::BusinessRules& rules, ShownMonths months,
                                            const CalendarFileOptions& options);

}  // namespace page

#endif  // PAGE_NOTICE_CALENDARFILE_H_
