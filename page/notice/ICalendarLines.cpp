/*
 * Turns text, dates and times into the pieces of iCalendar lines. A caller escapes a text value
 * before it folds the line: FoldedLine adds real line breaks, which EscapedText would turn into
 * "\n".
 */
#include "page/notice/ICalendarLines.h"

#include <cstdio>

namespace page {
namespace {

using namespace std::chrono;

// A byte inside a UTF-8 character, not at its start.
bool ContinuesCharacter(const char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string EscapedText(const std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      escaped.append(1, '\\').append(1, c);
    } else if (c == '\r' || c == '\n') {
      escaped += "\\n";
      // CR LF is one line break: without this skip its LF would give a second "\n".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string FoldedLine(std::string_view line) {
  std::string folded;
  std::size_t room = kLongestICalendarLine;
  while (line.size() > room) {
    // The line is longer than `room`, so line[cut] exists. "SUMMARY:" and then three-byte
    // characters: byte 75 lies inside a character, so the cut moves back to 74, after 22 whole
    // characters.
    std::size_t cut = room;
    while (cut > 0 && ContinuesCharacter(line[cut])) --cut;
    if (cut == 0) cut = room;  // no UTF-8: cut anywhere rather than never
    folded.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    room = kLongestICalendarLine - 1;  // the continuation's space
  }
  return folded.append(line).append("\r\n");
}

std::string DateValue(const year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", int{date.year()},
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string UtcTimeValue(const sys_seconds time) {
  // Rounds down, also before 1970, so the time of day left over is never negative.
  const sys_days date = floor<days>(time);
  const hh_mm_ss clock{time - date};
  char text[16];
  std::snprintf(text, sizeof text, "T%02d%02d%02dZ", static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return DateValue(year_month_day{date}) + text;
}

}  // namespace page
