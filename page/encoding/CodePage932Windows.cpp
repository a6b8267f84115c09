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

// Appends the bytes of the one character of `utf8` at `at` (`length` bytes) to
// `out`; false when it has none.
bool EncodeOne(std::string_view utf8, std::size_t at, std::size_t length, std::string& out) {
  wchar_t wide[2];
  const int units = length == 0
                        ? 0
                        : MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data() + at,
                                              static_cast<int>(length), wide, 2);
  char bytes[4];
  BOOL usedDefault = FALSE;
  const int size = units > 0 ? WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, units,
                                                   bytes, sizeof bytes, nullptr, &usedDefault)
                             : 0;
  if (size <= 0 || usedDefault) return false;
  out.append(bytes, static_cast<std::size_t>(size));
  return true;
}

}  // namespace

std::size_t EncodeInto(std::string_view utf8, std::string& out) {
  // One character at a time, so that the first one without bytes is known.
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8.substr(at));
    if (!EncodeOne(utf8, at, length, out)) return at;
    at += length;
  }
  return std::string_view::npos;
}

std::vector<Unencodable> EncodeAvailableInto(std::string_view utf8, std::string& out) {
  std::vector<Unencodable> leftOut;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8.substr(at));
    if (!EncodeOne(utf8, at, length, out)) leftOut.push_back({at, out.size()});
    at += length == 0 ? 1 : length;
  }
  return leftOut;
}

std::vector<std::size_t> DecodeRunsInto(std::string_view sjis,
                                        const std::vector<std::size_t>& runEnds, std::string& out) {
  // Each character is decoded on its own, so the runs decode as the whole does.
  std::vector<std::size_t> outEnds;
  outEnds.reserve(runEnds.size());
  std::size_t start = 0;
  for (const std::size_t end : runEnds) {
    DecodeInto(sjis.substr(start, end - start), out);
    outEnds.push_back(out.size());
    start = end;
  }
  DecodeInto(sjis.substr(start), out);
  return outEnds;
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
