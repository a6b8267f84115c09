// -----------------------------------------------------------------------------
// File: HenkanJ.h
// -----------------------------------------------------------------------------
//
// Half-width to full-width (zenkaku) conversion of Shift_JIS (code page 932)
// byte strings. Digits, Latin letters, ASCII symbols, half-width punctuation
// and half-width katakana become the matching double-byte characters of
// JIS X 0208; characters that are already double-byte pass through unchanged.
//
// Everything here works on raw Shift_JIS bytes, not on Unicode text: callers
// encode first (see page/encoding/ShiftJis.h).
//
// Example:
//
//   std::string zen = HenkanJ::HanToZen("12");  // "\x82\x50\x82\x51" (１２)

#ifndef HENKAN_HENKANJ_H_
#define HENKAN_HENKANJ_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace HenkanJ {

// The 39 single-byte characters that have a full-width symbol. The n-th byte
// here corresponds to the n-th double-byte character of `ZenSymbols`.
inline constexpr std::string_view HanSymbols{
    " !\"#$%&'()"            // space and the first ASCII punctuation
    "=`|-^\\~{@[+*};:]<>?_"  // the rest of ASCII, backslash shows as yen
    "\xA4\xA1\xA5"           // half-width ､ ｡ ･
    ",./"                    //
    "\xB0\xA2\xA3",          // half-width ｰ ｢ ｣
    39};

// The full-width counterparts of `HanSymbols`, two Shift_JIS bytes each.
inline constexpr std::string_view ZenSymbols{
    "\x81\x40\x81\x49\x81\x68\x81\x94\x81\x90\x81\x93\x81\x95\x81\x66\x81\x69\x81\x6A"  // 　！”＃＄％＆’（）
    "\x81\x81\x81\x65\x81\x62\x81\x7C\x81\x4F\x81\x8F\x81\x50\x81\x6F\x81\x97\x81\x6D"  // ＝‘｜－＾￥￣｛＠［
    "\x81\x7B\x81\x96\x81\x70\x81\x47\x81\x46\x81\x6E\x81\x83\x81\x84\x81\x48\x81\x51"  // ＋＊｝；：］＜＞？＿
    "\x81\x41\x81\x42\x81\x45"                                                          // 、。・
    "\x81\x43\x81\x44\x81\x5E"                                                          // ，．／
    "\x81\x5B\x81\x75\x81\x76",                                                         // ー「」
    78};

// How `HanKanaTable` is laid out; not part of the interface.
namespace internal {

// Set in a `HanKanaTable` entry when the kana absorbs a following voiced mark
// (the ka, sa, ta and ha rows).
inline constexpr std::uint8_t kJoinsSoundMark = 0x80;

// First and last byte covered by `HanKanaTable`.
inline constexpr std::uint8_t kHanKanaFirst = 0xA6;
inline constexpr std::uint8_t kHanKanaLast = 0xDF;

// A cell whose kana absorbs a following voiced mark.
constexpr std::uint8_t Joins(std::uint8_t cell) {
  return cell | kJoinsSoundMark;
}

}  // namespace internal

// Half-width katakana 0xA6-0xDF to cells of JIS X 0208 row 5 (katakana,
// JIS 0x2500 + cell), indexed by byte - 0xA6. 0 means "no conversion".
// The slot of 0xB0 (ｰ) is unused: that byte is a symbol, not a kana.
inline constexpr std::array<std::uint8_t, internal::kHanKanaLast - internal::kHanKanaFirst + 1>
    HanKanaTable{// ｦ    ｧ     ｨ     ｩ     ｪ     ｫ     ｬ     ｭ     ｮ     ｯ
                 0x72, 0x21, 0x23, 0x25, 0x27, 0x29, 0x63, 0x65, 0x67, 0x43,
                 // ｰ (symbol)
                 0x00,
                 // ｱ    ｲ     ｳ     ｴ     ｵ
                 0x22, 0x24, 0x26, 0x28, 0x2A,
                 // ｶ ｷ ｸ ｹ ｺ
                 internal::Joins(0x2B), internal::Joins(0x2D), internal::Joins(0x2F),
                 internal::Joins(0x31), internal::Joins(0x33),
                 // ｻ ｼ ｽ ｾ ｿ
                 internal::Joins(0x35), internal::Joins(0x37), internal::Joins(0x39),
                 internal::Joins(0x3B), internal::Joins(0x3D),
                 // ﾀ ﾁ ﾂ ﾃ ﾄ
                 internal::Joins(0x3F), internal::Joins(0x41), internal::Joins(0x44),
                 internal::Joins(0x46), internal::Joins(0x48),
                 // ﾅ    ﾆ     ﾇ     ﾈ     ﾉ
                 0x4A, 0x4B, 0x4C, 0x4D, 0x4E,
                 // ﾊ ﾋ ﾌ ﾍ ﾎ
                 internal::Joins(0x4F), internal::Joins(0x52), internal::Joins(0x55),
                 internal::Joins(0x58), internal::Joins(0x5B),
                 // ﾏ    ﾐ     ﾑ     ﾒ     ﾓ     ﾔ     ﾕ     ﾖ
                 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x64, 0x66, 0x68,
                 // ﾗ    ﾘ     ﾙ     ﾚ     ﾛ     ﾜ     ﾝ
                 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6F, 0x73,
                 // ﾞ    ﾟ (the sound marks on their own)
                 0x00, 0x00};

// Returns the Shift_JIS code of a JIS X 0208 code whose two bytes are both in
// 0x21-0x7E, by the standard arithmetic mapping.
[[nodiscard]] std::uint16_t JisToSjis(std::uint16_t jis);

// Returns the two-byte string of `code`: high byte first.
[[nodiscard]] std::string SjisCodeToStr(std::uint16_t code);

// Returns the full-width Shift_JIS code for a byte of `HanSymbols` (its first
// occurrence), high byte first; 0 for a byte that is not in `HanSymbols`.
[[nodiscard]] std::uint16_t ZenSymbol(unsigned char han);

// True for a byte that starts a double-byte Shift_JIS character.
[[nodiscard]] constexpr bool IsSjisLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Returns the full-width form of the Shift_JIS text `sjis`. Never fails; bytes
// that nothing converts are copied unchanged. A semi-voiced mark after a kana
// of the ka, sa or ta rows, which has no combined form, becomes the separate
// full-width ゜. Runs in time linear in the input.
[[nodiscard]] std::string HanToZen(std::string_view sjis);

}  // namespace HenkanJ

#endif  // HENKAN_HENKANJ_H_
