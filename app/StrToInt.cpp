/*
 * Parses the whole UTF-8 form of the text with from_chars and turns every way of failing into one
 * ConvertError.
 */
#include "StrToInt.h"

#include <charconv>
#include <string>

#include "ConvertError.h"

int StrToInt(const QString& text) {
  const std::string utf8 = text.toStdString();
  const char* first = utf8.data();
  const char* last = first + utf8.size();
  // At most one sign: from_chars takes a '-' itself, so one follows no '+'.
  if (first != last && *first == '+') ++first;
  const bool signAfterPlus = first != utf8.data() && first != last && *first == '-';
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops quietly at the first character it cannot use: "12a" gives 12, and only end !=
  // last shows it.
  if (utf8.empty() || signAfterPlus || error != std::errc() || end != last) {
    throw ConvertError("'" + utf8 + "' は整数ではありません");
  }
  return value;
}
