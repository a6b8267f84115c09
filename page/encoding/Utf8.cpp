#include "page/encoding/Utf8.h"

namespace page {
namespace {

struct Sequence {
  std::size_t length = 0;  // what its lead byte announces; 0 for no lead byte
  std::size_t valid = 0;   // how many of its bytes are there and right
};

Sequence Inspect(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return {1, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {};
  }
  std::size_t valid = 1;
  for (; valid < length && valid < text.size(); ++valid) {
    const auto b = static_cast<unsigned char>(text[valid]);
    if (b < (valid == 1 ? low : 0x80) || b > (valid == 1 ? high : 0xBF)) break;
  }
  return {length, valid};
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
  const Sequence sequence = Inspect(text);
  return sequence.length != 0 && sequence.valid == sequence.length ? sequence.length : 0;
}

bool IsValidUtf8(std::string_view text, bool mayBeCut) {
  while (!text.empty()) {
    const Sequence sequence = Inspect(text);
    if (sequence.length == 0) return false;
    if (sequence.valid < sequence.length) {
      // Right so far and stopped only by the end: the start of a character.
      return mayBeCut && sequence.valid == text.size();
    }
    text.remove_prefix(sequence.length);
  }
  return true;
}

char32_t Utf8CodePoint(std::string_view sequence) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(sequence[i]));
  };
  switch (sequence.size()) {
    case 1:
      return byte(0);
    case 2:
      return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3:
      return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default:
      return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 |
             (byte(3) & 0x3F);
  }
}

}  // namespace page
