// -----------------------------------------------------------------------------
// File: WeekdayNames.h
// -----------------------------------------------------------------------------
//
// The weekday names of the calendar and the page.

#ifndef APP_RUNTIME_WEEKDAYNAMES_H_
#define APP_RUNTIME_WEEKDAYNAMES_H_

#include <QLocale>
#include <QString>
#include <array>
#include <string>

// The weekday names the calendar shows and the page prints, index 0 = Sunday.
// The abbreviated ones are kept as display text and as their Shift_JIS bytes;
// the full ones (日曜日 ...) name the weekday columns for screen readers.
class WeekdayNames {
 public:
  // The locale's short and long day names (日 月 火 ... and 日曜日 月曜日 ... on a
  // Japanese desktop). A name that is empty or cannot be written in Shift_JIS
  // becomes Sun, Mon, ... or Sunday, Monday, ...
  static WeekdayNames FromLocale(const QLocale& locale);

  const std::array<QString, 7>& Display() const { return display_; }
  const std::array<std::string, 7>& ShiftJis() const { return shiftJis_; }
  const std::array<QString, 7>& Full() const { return full_; }

  // The short and the full names in UTF-8, as a page's request takes them.
  std::array<std::string, 7> DisplayUtf8() const;
  std::array<std::string, 7> FullUtf8() const;

 private:
  std::array<QString, 7> display_;
  std::array<std::string, 7> shiftJis_;
  std::array<QString, 7> full_;
};

#endif  // APP_RUNTIME_WEEKDAYNAMES_H_
