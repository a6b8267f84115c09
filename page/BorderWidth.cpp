/*
 * Turns border text into a width, giving 0 unless the whole text is digits that fit an int.
 */
#include "page/BorderWidth.h"

#include <charconv>

namespace page {

int BorderWidth(std::string_view borderText) {
  int width = 0;
  const char* const end = borderText.data() + borderText.size();
  // from_chars would accept a leading minus sign.
  if (borderText.empty() || borderText.front() < '0' || borderText.front() > '9') return 0;
  const auto [stop, error] = std::from_chars(borderText.data(), end, width);
  return error == std::errc{} && stop == end ? width : 0;
}

}  // namespace page
