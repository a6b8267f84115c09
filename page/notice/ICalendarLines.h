// -----------------------------------------------------------------------------
// File: ICalendarLines.h
// -----------------------------------------------------------------------------
//
// The pieces of an iCalendar file (RFC 5545) that the calendar file is made
// of: TEXT values escaped, content lines folded at 75 octets with CR LF, and
// dates and times as values.

#ifndef PAGE_NOTICE_ICALENDARLINES_H_
#define PAGE_NOTICE_ICALENDARLINES_H_

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace page {

// The longest line of the file, in octets without its CR LF: a longer content
// line goes on in lines that start with one space, which counts among them.
inline constexpr std::size_t kLongestICalendarLine = 75;

// `text` as a TEXT value: backslash, semicolon and comma after a backslash, a
// line break (CR LF, LF or CR) as "\n". Everything else as it is.
[[nodiscard]] std::string EscapedText(std::string_view text);

// The content line `line` (UTF-8, without a line end) as the file holds it:
// cut into lines of at most kLongestICalendarLine octets, never inside a
// character, each after the first starting with a space, each ending in CR LF.
[[nodiscard]] std::string FoldedLine(std::string_view line);

// A DATE value: "20240503".
[[nodiscard]] std::string DateValue(std::chrono::year_month_day date);

// A DATE-TIME value in UTC: "20240501T093000Z".
[[nodiscard]] std::string UtcTimeValue(std::chrono::sys_seconds time);

}  // namespace page

#endif  // PAGE_NOTICE_ICALENDARLINES_H_
