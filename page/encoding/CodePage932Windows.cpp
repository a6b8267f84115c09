#include <windows.h>

#include "henkan/HenkanJ.h"
#include "page/encoding/CodePage932.h"
#include "page/encoding/Utf8.h"

namespace page::cp932 {
namespace {

constexpr UINT kCodePage = 932;
constexpr std::string_view kReplacement = "\uFFFD";

// Windows gives these single bytes private-use characters; they are no characters.
bool IsNoCharacter(unsigned char b) {
  return b == 0x80 || b == 0xA0 || b >= 0xFD;
}

}  // namespace

std::size_t EncodeInto(std::string_view utf8, std::string& out) {
  // One character at a time, so that the first one without bytes is known.
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8.substr(at));
    wchar_t wide[2];
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data() + at,
                                          static_cast<int>(length), wide, 2);
    char bytes[4];
    BOOL usedDefault = FALSE;
    const int size = units > 0 ? WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, units,
                                                     bytes, sizeof bytes, nullptr, &usedDefault)
                               : 0;
    if (size <= 0 || usedDefault) return at;
    out.append(bytes, static_cast<std::size_t>(size));
    at += length;
  }
  return std::string_view::npos;
}

void DecodeInto(std::string_view sjis, std::string& out) {
  for (std::size_t at = 0; at < sjis.size();) {
    const auto lead = static_cast<unsigned char>(sjis[at]);
    const std::size_t length = HenkanJ::IsSjisLeadByte(lead) && at + 1 < sjis.size() ? 2 : 1;
    wchar_t wide[2];
    const int units = IsNoCharacter(lead)
                          ? 0
                          : MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, sjis.data() + at,
                                                static_cast<int>(length), wide, 2);
    char utf8[8];
    const int size = units > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, units, utf8, sizeof utf8,
                                                     nullptr, nullptr)
                               : 0;
    if (size <= 0) {
      out.append(kReplacement);
      ++at;  // skip the offending byte and go on
      continue;
    }
    out.append(utf8, static_cast<std::size_t>(size));
    at += length;
  }
}

}  // namespace page::cp932
