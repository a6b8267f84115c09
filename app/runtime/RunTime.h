// -----------------------------------------------------------------------------
// File: RunTime.h
// -----------------------------------------------------------------------------
//
// The run-time services the window's handlers rely on: reading a box as a
// number, the conversion error, today's date and the numeric boxes' key filter.

#ifndef APP_RUNTIME_RUNTIME_H_
#define APP_RUNTIME_RUNTIME_H_

#include <QChar>
#include <QString>
#include <chrono>
#include <functional>
#include <stdexcept>

// A text that is not a number, or a date that does not exist. The message is
// the UTF-8 text the error box shows.
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads `text` as a decimal integer: at most one sign, then digits, nothing
// else. Throws ConvertError "'<text>' は整数ではありません" for an empty text,
// any other character, or a value outside int.
[[nodiscard]] int StrToInt(const QString& text);

// Where the window takes today's date from; tests pass a fixed day.
using TodayFunction = std::function<std::chrono::year_month_day()>;

// Today's date on the local clock.
[[nodiscard]] std::chrono::year_month_day LocalToday();

// The key filter of the numeric boxes: backspace (8), code 16 and the digits
// 0-9 pass; any other character becomes 0, which inserts nothing.
void FilterNumericKey(QChar& key);

#endif  // APP_RUNTIME_RUNTIME_H_
