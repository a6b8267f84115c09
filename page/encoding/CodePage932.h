// -----------------------------------------------------------------------------
// File: CodePage932.h
// -----------------------------------------------------------------------------
//
// The system's code page 932 converter, one file per platform (iconv, or
// Windows' own). The shared rules around it, which make both platforms give
// the same bytes for every character, are in ShiftJis.cpp. Internal to the
// page library.

#ifndef PAGE_ENCODING_CODEPAGE932_H_
#define PAGE_ENCODING_CODEPAGE932_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace page::cp932 {

// Appends the code page 932 bytes of the valid UTF-8 text `utf8` to `out`.
// Returns the offset in `utf8` of the first character it has no bytes for, or
// npos when everything was converted.
[[nodiscard]] std::size_t EncodeInto(std::string_view utf8, std::string& out);

// A character EncodeAvailableInto left out: its offset in the text, and the size
// the output had where it stood.
struct Unencodable {
  std::size_t offset;
  std::size_t outSize;
};

// Appends the code page 932 bytes of `utf8` to `out` in one pass, leaving out
// every character it has no bytes for and every byte that starts no UTF-8
// sequence; returns where those stood, in order.
[[nodiscard]] std::vector<Unencodable> EncodeAvailableInto(std::string_view utf8, std::string& out);

// Appends the UTF-8 text of `sjis` to `out` as DecodeInto does, in one pass, and
// returns the size `out` has once `sjis` is decoded up to each of `runEnds`
// (ascending offsets, each where a character ends).
[[nodiscard]] std::vector<std::size_t> DecodeRunsInto(std::string_view sjis,
                                                      const std::vector<std::size_t>& runEnds,
                                                      std::string& out);

// Appends the UTF-8 text of `sjis` to `out`. Where no character starts, U+FFFD
// stands for that one byte and decoding goes on after it; the single bytes
// 0x80, 0xA0 and 0xFD-0xFF are no characters.
void DecodeInto(std::string_view sjis, std::string& out);

}  // namespace page::cp932

#endif  // PAGE_ENCODING_CODEPAGE932_H_
