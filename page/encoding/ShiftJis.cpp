#include "page/encoding/ShiftJis.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "page/encoding/CodePage932.h"
#include "page/encoding/EncodingError.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

// JIS forms that glibc's CP932 takes and Windows' refuses, to the Microsoft
// forms that have the same bytes on both: so every system writes them alike.
constexpr std::array<std::pair<char32_t, char32_t>, 9> kJisToMicrosoftForm{{
    {U'\u00A2', U'\uFFE0'},  // ¢ → ￠
    {U'\u00A3', U'\uFFE1'},  // £ → ￡
    {U'\u00A5', U'\u005C'},  // ¥ → 0x5C, which shows as a yen sign
    {U'\u00AC', U'\uFFE2'},  // ¬ → ￢
    {U'\u2014', U'\u2015'},  // — → ―
    {U'\u2016', U'\u2225'},  // ‖ → ∥
    {U'\u203E', U'\u007E'},  // ‾ → 0x7E, which shows as an overline
    {U'\u2212', U'\uFF0D'},  // − → －
    {U'\u301C', U'\uFF5E'},  // 〜 → ～
}};

// No character of code page 932, though some converter has bytes for it:
// Windows gives U+0080 and U+F8F0-U+F8F3 the single bytes 0x80, 0xA0 and
// 0xFD-0xFF; glibc drops the tag characters U+E0000-U+E007F without a word.
bool IsRefused(char32_t c) {
  return c == 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xE0000 && c <= 0xE007F);
}

char32_t CodePoint(std::string_view sequence) {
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

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {  // every form in the table is in the BMP
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

}  // namespace

std::string EncodeShiftJis(std::string_view utf8) {
  // Code page 932 holds ASCII as it is: most texts (numbers, the border, most fill
  // texts) need no converter, whose opening costs more than the rest of a page.
  if (IsAscii(utf8)) return std::string(utf8);
  // The text the converter gets: JIS forms in their Microsoft form, cut before the
  // first character that is refused or no valid UTF-8. `starts` maps each of its
  // characters back to where it stands in `utf8`, to name it in an error.
  std::string convertible;
  std::vector<std::pair<std::size_t, std::size_t>> starts;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t length = Utf8SequenceLength(utf8.substr(at));
    if (length == 0) break;
    const char32_t c = CodePoint(utf8.substr(at, length));
    if (IsRefused(c)) break;
    starts.emplace_back(convertible.size(), at);
    const auto* form = std::find_if(kJisToMicrosoftForm.begin(), kJisToMicrosoftForm.end(),
                                    [c](const auto& pair) { return pair.first == c; });
    if (form != kJisToMicrosoftForm.end()) {
      AppendUtf8(form->second, convertible);
    } else {
      convertible.append(utf8.substr(at, length));
    }
    at += length;
  }

  std::string out;
  out.reserve(utf8.size());
  if (const std::size_t failed = cp932::EncodeInto(convertible, out);
      failed != std::string_view::npos) {
    const auto start =
        std::lower_bound(starts.begin(), starts.end(), std::make_pair(failed, std::size_t{0}));
    at = start->second;
  } else if (at == utf8.size()) {
    return out;
  }
  const std::size_t length = Utf8SequenceLength(utf8.substr(at));
  throw EncodingError(length != 0 ? std::string(utf8.substr(at, length))
                                  : std::string(kReplacement));
}

std::string DecodeShiftJis(std::string_view sjis) {
  if (IsAscii(sjis)) return std::string(sjis);
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  cp932::DecodeInto(sjis, out);
  return out;
}

std::string PageInUtf8(std::string_view sjisPage) {
  return DecodeShiftJis(sjisPage);  // one conversion, the one the display uses
}

}  // namespace page
