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

namespace page::cp932 {

// Appends the code page 932 bytes of the valid UTF-8 text `utf8` to `out`.
// Returns the offset in `utf8` of the first character it has no bytes for, or
// npos when everything was converted.
[[nodiscard]] std::size_t EncodeInto(std::string_view utf8, std::string& out);

// Appends the UTF-8 text of `sjis` to `out`. Where no character starts, U+FFFD
// stands for that one byte and decoding goes on after it; the single bytes
// 0x80, 0xA0 and 0xFD-0xFF are no characters.
void DecodeInto(std::string_view sjis, std::string& out);

}  // namespace page::cp932

#endif  // PAGE_ENCODING_CODEPAGE932_H_
