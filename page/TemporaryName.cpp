/*
 * Builds temporary file names laid out as a dot, a stem, a dot, eight hex digits and ".tmp", and
 * recognises them again. TemporaryStem cuts a file name to a bounded prefix for use as the stem,
 * and TemporaryName joins it with a 32-bit suffix. IsTemporaryName checks the same layout piece by
 * piece, so the two must change together.
 */
#include "page/TemporaryName.h"

#include <cstdio>

namespace page {
namespace {

constexpr std::string_view kSuffixEnd = ".tmp";
constexpr std::size_t kHexDigits = 8;

// Length of the valid UTF-8 sequence at the start of `text`, 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
  // Reads the first byte unchecked, so `text` must not be empty; the loop in TemporaryStem ensures
  // that.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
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
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

bool IsHexDigit(char c) {
  // Lower case only, as "%08x" writes them.
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string TemporaryStem(std::string_view fileName) {
  std::size_t end = 0;
  while (end < fileName.size()) {
    const std::size_t length = Utf8SequenceLength(fileName.substr(end));
    // A character is taken whole or not at all: with two bytes left below the limit, a three-byte
    // character ends the stem.
    if (length == 0 || end + length > kMaxStemBytes) break;
    end += length;
  }
  return end == 0 ? std::string("page") : std::string(fileName.substr(0, end));
}

std::string TemporaryName(std::string_view stem, std::uint32_t suffix) {
  char hex[kHexDigits + 1];
  // Zero-padded to a fixed width: stem "page" and suffix 0x1A2B give ".page.00001a2b.tmp".
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(suffix));
  return "." + std::string(stem) + "." + hex + std::string(kSuffixEnd);
}

bool IsTemporaryName(std::string_view name, std::string_view stem) {
  const std::size_t length = 1 + stem.size() + 1 + kHexDigits + kSuffixEnd.size();
  // The size is compared first, which keeps the indexing after it in range.
  if (name.size() != length || name[0] != '.' || name.substr(1, stem.size()) != stem ||
      name[1 + stem.size()] != '.' || !name.ends_with(kSuffixEnd)) {
    return false;
  }
  const std::string_view hex = name.substr(2 + stem.size(), kHexDigits);
  for (const char c : hex) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

}  // namespace page
