/*
 * Finds the first character of a UTF-8 text that is a control character, a noncharacter or a
 * surrogate, and words the message about it. FirstUnwritableCharacter gives its code point, offset
 * and byte length; the code point then selects the reason in UnwritableCharacterMessage. Tab and
 * line feed count as control characters here.
 */
#include "page/encoding/PageCharacters.h"

#include <cstdio>

#include "page/encoding/Utf8.h"

namespace page {
namespace {

// The three bytes of a surrogate's code point written as if it were a
// character (ED A0-BF 80-BF), which UTF-8 itself never holds.
std::optional<char32_t> SurrogateAt(std::string_view text) {
  if (text.size() < 3) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) != 0xED || byte(1) < 0xA0 || byte(1) > 0xBF || (byte(2) & 0xC0) != 0x80) {
    return std::nullopt;
  }
  // ED A0 80 gives 0xD000 | 0x800 | 0 = U+D800.
  return static_cast<char32_t>(0xD000 | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

bool IsNoncharacter(char32_t c) {
  // The mask ignores the plane and the lowest bit, so the last two code points of every plane
  // match: 0x1FFFF & 0xFFFE is 0xFFFE.
  return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::optional<UnwritableCharacter> FirstUnwritableCharacter(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const std::string_view rest = utf8.substr(at);
    // Tested before the length, since valid UTF-8 has no surrogates and these bytes would
    // otherwise be stepped over unreported.
    if (const std::optional<char32_t> surrogate = SurrogateAt(rest)) {
      return UnwritableCharacter{*surrogate, at, 3};
    }
    const std::size_t length = Utf8SequenceLength(rest);
    if (length == 0) {
      ++at;  // no UTF-8: the encoding refuses it
      continue;
    }
    const char32_t c = Utf8CodePoint(rest.substr(0, length));
    if (IsControlCharacter(c) || IsNoncharacter(c)) return UnwritableCharacter{c, at, length};
    at += length;
  }
  return std::nullopt;
}

std::string UnwritableCharacterMessage(std::string_view whose, char32_t c) {
  const std::string name = CodePointName(c);
  // The last case takes whatever is neither control character nor surrogate, so `c` must already
  // be known as unwritable.
  const std::string reason =
      IsControlCharacter(c) ? "制御文字 " + name + " はページに書き出せません"
      : IsSurrogate(c)
          ? " " + name + " は対のないサロゲートで文字ではないので、ページに書き出せません"
          : " " + name + " は文字ではないので、ページに書き出せません";
  return std::string(whose) + "の" + reason + "。消してください。";
}

}  // namespace page
