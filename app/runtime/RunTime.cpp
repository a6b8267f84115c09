/*
 * Small independent services for the window: strict integer reading, today's date and a key
 * filter.
 */
#include "runtime/RunTime.h"

#include <QDate>
#include <charconv>
#include <string>

int StrToInt(const QString& text) {
  const std::string utf8 = text.toStdString();
  const char* first = utf8.data();
  const char* last = first + utf8.size();
  // At most one sign: from_chars takes a '-' itself, so one follows no '+'.
  if (first != last && *first == '+') ++first;
  // `first` has moved only if a '+' was skipped; without this test "+-5" would read as -5.
  const bool signAfterPlus = first != utf8.data() && first != last && *first == '-';
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // `end != last` refuses "12a", of which from_chars reads just the 12. A lone "+" leaves no
  // digits and fails through `error`.
  if (utf8.empty() || signAfterPlus || error != std::errc() || end != last) {
    throw ConvertError("'" + utf8 + "' は整数ではありません");
  }
  return value;
}

std::chrono::year_month_day LocalToday() {
  const QDate today = QDate::currentDate();
  return std::chrono::year{today.year()} /
         std::chrono::month{static_cast<unsigned>(today.month())} /
         std::chrono::day{static_cast<unsigned>(today.day())};
}

void FilterNumericKey(QChar& key) {
  const char16_t c = key.unicode();
  if (c == 8 || c == 16 || (c >= u'0' && c <= u'9')) return;
  key = QChar(0);
}
