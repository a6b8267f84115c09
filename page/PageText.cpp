#include "page/PageText.h"

#include <optional>

#include "henkan/HenkanJ.h"
#include "page/encoding/EncodingError.h"
#include "page/encoding/PageCharacters.h"
#include "page/encoding/ShiftJis.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

std::string ShiftJisText(std::string_view utf8, bool fullWidth) {
  const std::string sjis = EncodeShiftJis(utf8);
  return fullWidth ? HenkanJ::HanToZen(sjis) : sjis;
}

// The UTF-8 page keeps what Shift_JIS cannot hold and treats the rest exactly
// as the Shift_JIS page does, so a text Shift_JIS holds reads the same in both.
std::string Utf8Text(std::string_view utf8, bool fullWidth) {
  if (!fullWidth) return ThroughShiftJis(utf8);
  return ThroughShiftJis(utf8, [](std::string_view sjis) { return HenkanJ::HanToZen(sjis); });
}

// Throws for the first character no page may hold; bytes that are no UTF-8
// are the encoding's to refuse.
void CheckCharacters(PageBox box, std::string_view utf8) {
  if (const std::optional<UnwritableCharacter> c = FirstUnwritableCharacter(utf8)) {
    throw BoxEncodingError(box, std::string(utf8.substr(c->offset, c->length)));
  }
}

}  // namespace

std::string PageText(std::string_view utf8, PageEncoding encoding, bool fullWidth) {
  return encoding == PageEncoding::kShiftJis ? ShiftJisText(utf8, fullWidth)
                                             : Utf8Text(utf8, fullWidth);
}

std::vector<std::string> PageTextsOf(const std::vector<std::string>& utf8,
                                     const PageEncoding encoding, const bool fullWidth) {
  // Both encodings convert character by character and keep a line break as
  // it is, no Shift_JIS character holds its byte, and HanToZen passes it and
  // joins no kana across it: the texts joined by line breaks come out as
  // their conversions joined by them.
  constexpr char kBreak = '\n';
  std::vector<std::string> converted;
  converted.reserve(utf8.size());
  const bool joinable = std::none_of(utf8.begin(), utf8.end(), [](const std::string& text) {
    return text.find(kBreak) != std::string::npos;
  });
  if (!joinable) {
    for (const std::string& text : utf8) converted.push_back(PageText(text, encoding, fullWidth));
    return converted;
  }
  if (utf8.empty()) return converted;
  std::string joined = utf8.front();
  for (std::size_t i = 1; i < utf8.size(); ++i) (joined += kBreak) += utf8[i];
  const std::string all = PageText(joined, encoding, fullWidth);
  std::size_t start = 0;
  for (std::size_t end = all.find(kBreak); end != std::string::npos;
       end = all.find(kBreak, start)) {
    converted.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  converted.push_back(all.substr(start));
  return converted;
}

std::string BoxText(PageBox box, std::string_view utf8, PageEncoding encoding, bool fullWidth) {
  CheckCharacters(box, utf8);  // first: a lone surrogate is named, not taken for no UTF-8
  if (encoding == PageEncoding::kUtf8 && !IsValidUtf8(utf8)) {
    throw BoxEncodingError(box, std::string(kReplacement), encoding);
  }
  try {
    return PageText(utf8, encoding, fullWidth);
  } catch (const EncodingError& error) {
    throw BoxEncodingError(box, error.Character(), encoding);
  }
}

std::string FixedText(std::string_view utf8, PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis ? EncodeShiftJis(utf8) : std::string(utf8);
}

}  // namespace page
