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
    const char32_t c = Utf8CodePoint(utf8.substr(at, length));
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

std::string ThroughShiftJis(std::string_view utf8,
                            const std::function<std::string(std::string_view)>& convert) {
  // ASCII is its own Shift_JIS: one run, and no converter to open for it.
  if (IsAscii(utf8)) return convert ? DecodeShiftJis(convert(utf8)) : std::string(utf8);
  // The converter's text, as EncodeShiftJis makes it, with the byte 0xFF, which
  // starts no UTF-8 and so is left out alike everywhere, for each refused
  // character. `starts` maps each of its characters back to `utf8`.
  std::string convertible;
  convertible.reserve(utf8.size());
  std::vector<std::pair<std::size_t, std::size_t>> starts;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8.substr(at));
    starts.emplace_back(convertible.size(), at);
    const char32_t c = length != 0 ? Utf8CodePoint(utf8.substr(at, length)) : 0;
    const auto* form = std::find_if(kJisToMicrosoftForm.begin(), kJisToMicrosoftForm.end(),
                                    [c](const auto& pair) { return pair.first == c; });
    if (length == 0 || IsRefused(c)) {
      convertible.push_back('\xFF');
    } else if (form != kJisToMicrosoftForm.end()) {
      AppendUtf8(form->second, convertible);
    } else {
      convertible.append(utf8.substr(at, length));
    }
    at += length == 0 ? 1 : length;
  }
  std::string sjis;
  sjis.reserve(convertible.size());
  const std::vector<cp932::Unencodable> leftOut = cp932::EncodeAvailableInto(convertible, sjis);

  // The runs between the characters left out, each converted on its own.
  std::string runs;
  std::vector<std::size_t> runEnds;
  runEnds.reserve(leftOut.size());
  std::size_t runStart = 0;
  const auto addRun = [&](std::size_t end) {
    const std::string_view run = std::string_view(sjis).substr(runStart, end - runStart);
    if (convert && !run.empty()) {
      runs.append(convert(run));
    } else {
      runs.append(run);
    }
    runStart = end;
  };
  for (const cp932::Unencodable& gap : leftOut) {
    addRun(gap.outSize);
    runEnds.push_back(runs.size());
  }
  addRun(sjis.size());
  std::string decoded;
  decoded.reserve(runs.size() * 3 / 2);
  const std::vector<std::size_t> decodedEnds = cp932::DecodeRunsInto(runs, runEnds, decoded);

  std::string out;
  out.reserve(decoded.size() + utf8.size() - convertible.size() + leftOut.size() * 4);
  std::size_t decodedStart = 0;
  auto start = starts.begin();
  for (std::size_t i = 0; i < leftOut.size(); ++i) {
    out.append(decoded, decodedStart, decodedEnds[i] - decodedStart);
    decodedStart = decodedEnds[i];
    // The offsets left out rise, so the search goes on from the last one.
    start =
        std::lower_bound(start, starts.end(), std::make_pair(leftOut[i].offset, std::size_t{0}));
    const std::size_t at = start->second;
    const std::size_t length = Utf8SequenceLength(utf8.substr(at));
    out.append(length != 0 ? utf8.substr(at, length) : kReplacement);
  }
  out.append(decoded, decodedStart);
  return out;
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
