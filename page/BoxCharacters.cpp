#include "page/BoxCharacters.h"

#include <algorithm>
#include <array>
#include <utility>

#include "page/encoding/Utf8.h"

namespace page {
namespace {

// Characters that show nothing of their own or change the text around them,
// as ranges of code points: controls, spaces other than U+0020, combining
// marks, format characters (bidi controls, joiners, the byte-order mark, tags),
// separators, variation selectors and private use. In order, not overlapping.
constexpr std::array<std::pair<char32_t, char32_t>, 29> kShownByCodePoint{{
    {0x0000, 0x001F},     {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0300, 0x036F},
    {0x061C, 0x061C},     {0x1680, 0x1680},   {0x180B, 0x180F},   {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},     {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x20D0, 0x20FF},     {0x3000, 0x3000},   {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},
    {0xFE00, 0xFE0F},     {0xFE20, 0xFE2F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0xFFFE, 0xFFFF},     {0x110BD, 0x110BD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},   {0xE0000, 0xE007F}, {0xE0100, 0xE01EF}, {0xF0000, 0xFFFFF},
    {0x100000, 0x10FFFF},
}};

bool IsShownByCodePoint(char32_t c) {
  if (IsNoncharacter(c)) return true;
  const auto* range = std::lower_bound(
      kShownByCodePoint.begin(), kShownByCodePoint.end(), c,
      [](const std::pair<char32_t, char32_t>& r, char32_t value) { return r.second < value; });
  return range != kShownByCodePoint.end() && range->first <= c;
}

}  // namespace

std::string CharacterInMessage(std::string_view utf8) {
  const std::size_t length = Utf8SequenceLength(utf8);
  if (length != 0 && length == utf8.size()) {
    const char32_t c = Utf8CodePoint(utf8);
    if (IsShownByCodePoint(c)) return CodePointName(c);
  }
  return "「" + std::string(utf8) + "」";
}

}  // namespace page
