#include "StrToInt.h"

#include <charconv>
#include <string>

#include "ConvertError.h"

int StrToInt(const QString& text) {
  const std::string utf8 = text.toStdString();
  const char* first = utf8.data();
  const char* last = first + utf8.size();
  if (first != last && *first == '+') ++first;  // from_chars takes only '-'
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (utf8.empty() || error != std::errc() || end != last) {
    throw ConvertError("'" + utf8 + "' は整数ではありません");
  }
  return value;
}
