// -----------------------------------------------------------------------------
// File: ShiftJis.h
// -----------------------------------------------------------------------------
//
// Conversion between the program's UTF-8 text and Shift_JIS (Windows code page
// 932) bytes, through the system's converter (iconv, or Windows' own). Both the
// JIS and the Microsoft forms of characters such as ～ − ¥ are accepted when
// encoding, and every system gives every character the same bytes, or refuses
// it alike.

#ifndef PAGE_ENCODING_SHIFTJIS_H_
#define PAGE_ENCODING_SHIFTJIS_H_

#include <functional>
#include <string>
#include <string_view>

namespace page {

// Returns the Shift_JIS bytes of UTF-8 `utf8`. Throws EncodingError naming the
// first character that code page 932 cannot hold (or that is not valid UTF-8).
[[nodiscard]] std::string EncodeShiftJis(std::string_view utf8);

// Returns the UTF-8 text `utf8` as a Shift_JIS page decoded would read, in one
// pass over it: every run of characters that code page 932 holds is encoded as
// EncodeShiftJis does, given to `convert` (Shift_JIS bytes of whole characters
// to others, none when empty) and decoded again; every other character stays
// as it is, and a byte that starts no UTF-8 sequence becomes U+FFFD.
[[nodiscard]] std::string ThroughShiftJis(
    std::string_view utf8, const std::function<std::string(std::string_view)>& convert = {});

// Returns the UTF-8 text of Shift_JIS `sjis`. A byte sequence that is not valid
// Shift_JIS becomes U+FFFD, so display code never fails on odd bytes.
[[nodiscard]] std::string DecodeShiftJis(std::string_view sjis);

// Returns the page file as UTF-8 without a byte-order mark: the Shift_JIS page
// `sjisPage` decoded as code page 932, character for character, its CR LF
// lines kept. Never fails; a page FormatPage made decodes whole. JIS and
// Microsoft forms that share their bytes come out in the Microsoft form (～ －),
// and 0x5C is the backslash it is in Unicode.
[[nodiscard]] std::string PageInUtf8(std::string_view sjisPage);

}  // namespace page

#endif  // PAGE_ENCODING_SHIFTJIS_H_
