#ifndef APP_WEEKDAYNAMES_H_
#define APP_WEEKDAYNAMES_H_

#include <QLocale>
#include <QString>
#include <array>
#include <string>

// The abbreviated weekday names the calendar shows and the page prints, index
// 0 = Sunday. Each is kept as display text and as its Shift_JIS bytes.
class WeekdayNames {
 public:
  // The locale's short day names (日 月 火 ... on a Japanese desktop). A name
  // that is empty or cannot be written in Shift_JIS becomes Sun, Mon, ...
  static WeekdayNames FromLocale(const QLocale& locale);

  const std::array<QString, 7>& Display() const { return display_; }
  const std::array<std::string, 7>& ShiftJis() const { return shiftJis_; }

 private:
  std::array<QString, 7> display_;
  std::array<std::string, 7> shiftJis_;
};

#endif  // APP_WEEKDAYNAMES_H_
