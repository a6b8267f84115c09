/*
 * Checks the conversion of half-width Shift_JIS text to full width, from single table entries up
 * to whole strings. Readable cases are written in UTF-8 and pass through the Shift_JIS codec on
 * the way in and out, so they depend on that codec as well. Cases of raw bytes call `HanToZen`
 * directly, because they hold sequences that are not proper text. The symbol table and the JIS
 * code arithmetic are also checked by themselves, which tells a wrong entry from a wrong
 * conversion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CaseName.h"
#include "henkan/HenkanJ.h"
#include "page/encoding/ShiftJis.h"

namespace {

using HenkanJ::HanToZen;

// Turns an expected 16-bit code into the byte string that `HanToZen` would return, so a case can
// state its result as one number.
std::string Code(std::uint16_t sjis) {
  return HenkanJ::SjisCodeToStr(sjis);
}

// Converts readable UTF-8 text: encode, HanToZen, decode.
std::string Zen(const std::string& utf8) {
  // `HanToZen` works on Shift_JIS bytes while the literals here are UTF-8, hence the codec on both
  // sides.
  return page::DecodeShiftJis(HanToZen(page::EncodeShiftJis(utf8)));
}

// ---- symbols: every pair of the symbol table, written out independently ----

struct SymbolCase : NamedCase {
  unsigned char han;
  std::uint16_t zen;
};

class SymbolTest : public testing::TestWithParam<SymbolCase> {};

// Looks the byte up in the table and also converts it as a string of one character, so a right
// table entry that the conversion fails to use is noticed too.
TEST_P(SymbolTest, BecomesItsFullWidthSymbol) {
  const SymbolCase& c = GetParam();
  EXPECT_EQ(HenkanJ::ZenSymbol(c.han), c.zen);
  EXPECT_EQ(HanToZen(std::string(1, static_cast<char>(c.han))), Code(c.zen));
}

INSTANTIATE_TEST_SUITE_P(
    AllPairs, SymbolTest,
    testing::Values(
        SymbolCase{{"Space"}, 0x20, 0x8140}, SymbolCase{{"Exclamation"}, 0x21, 0x8149},
        SymbolCase{{"DoubleQuote"}, 0x22, 0x8168}, SymbolCase{{"Hash"}, 0x23, 0x8194},
        SymbolCase{{"Dollar"}, 0x24, 0x8190}, SymbolCase{{"Percent"}, 0x25, 0x8193},
        SymbolCase{{"Ampersand"}, 0x26, 0x8195}, SymbolCase{{"Apostrophe"}, 0x27, 0x8166},
        SymbolCase{{"OpenParen"}, 0x28, 0x8169}, SymbolCase{{"CloseParen"}, 0x29, 0x816A},
        SymbolCase{{"Equals"}, 0x3D, 0x8181}, SymbolCase{{"Grave"}, 0x60, 0x8165},
        SymbolCase{{"VerticalBar"}, 0x7C, 0x8162}, SymbolCase{{"Minus"}, 0x2D, 0x817C},
        SymbolCase{{"Caret"}, 0x5E, 0x814F}, SymbolCase{{"BackslashYen"}, 0x5C, 0x818F},
        SymbolCase{{"Tilde"}, 0x7E, 0x8150}, SymbolCase{{"OpenBrace"}, 0x7B, 0x816F},
        SymbolCase{{"At"}, 0x40, 0x8197}, SymbolCase{{"OpenBracket"}, 0x5B, 0x816D},
        SymbolCase{{"Plus"}, 0x2B, 0x817B}, SymbolCase{{"Asterisk"}, 0x2A, 0x8196},
        SymbolCase{{"CloseBrace"}, 0x7D, 0x8170}, SymbolCase{{"Semicolon"}, 0x3B, 0x8147},
        SymbolCase{{"Colon"}, 0x3A, 0x8146}, SymbolCase{{"CloseBracket"}, 0x5D, 0x816E},
        SymbolCase{{"LessThan"}, 0x3C, 0x8183}, SymbolCase{{"GreaterThan"}, 0x3E, 0x8184},
        SymbolCase{{"Question"}, 0x3F, 0x8148}, SymbolCase{{"Underscore"}, 0x5F, 0x8151},
        SymbolCase{{"HalfWidthComma"}, 0xA4, 0x8141},
        SymbolCase{{"HalfWidthFullStop"}, 0xA1, 0x8142},
        SymbolCase{{"HalfWidthMiddleDot"}, 0xA5, 0x8145}, SymbolCase{{"Comma"}, 0x2C, 0x8143},
        SymbolCase{{"Period"}, 0x2E, 0x8144}, SymbolCase{{"Slash"}, 0x2F, 0x815E},
        SymbolCase{{"HalfWidthLongVowel"}, 0xB0, 0x815B},
        SymbolCase{{"HalfWidthOpenQuote"}, 0xA2, 0x8175},
        SymbolCase{{"HalfWidthCloseQuote"}, 0xA3, 0x8176}),
    CaseName());

// The 95 printable ASCII characters less 62 letters and digits leave 33 symbols; the six
// half-width kana marks in the cases above bring the table to 39. Each full-width symbol takes two
// bytes, hence 78.
TEST(SymbolTableTest, EveryPrintableAsciiSymbolIsListedOnce) {
  ASSERT_EQ(HenkanJ::HanSymbols.size(), 39u);
  ASSERT_EQ(HenkanJ::ZenSymbols.size(), 78u);
  for (int b = 0x20; b < 0x7F; ++b) {
    const bool alnum = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
    const auto count =
        std::count(HenkanJ::HanSymbols.begin(), HenkanJ::HanSymbols.end(), static_cast<char>(b));
    EXPECT_EQ(count, alnum ? 0 : 1) << "byte " << b;
  }
  // Zero is the answer for a byte without an entry, so callers can tell it from a real code.
  EXPECT_EQ(HenkanJ::ZenSymbol('A'), 0) << "a letter has no symbol";
}

// ---- readable conversions, through the Shift_JIS codec ----

struct TextCase : NamedCase {
  const char* han;
  const char* zen;
};

class TextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextTest, ConvertsToFullWidth) {
  EXPECT_EQ(Zen(GetParam().han), GetParam().zen);
}

// A voiced or semi-voiced mark is converted only together with the plain kana before it. It joins
// that kana where a combined character is expected (ｶﾞ gives ガ), and otherwise follows it as a
// full-width mark (ｱﾟ gives ア゜). At the start, after a digit or after a kana that already took a
// mark, it stays half-width.
INSTANTIATE_TEST_SUITE_P(
    Conversions, TextTest,
    testing::Values(
        TextCase{{"Digits"}, "0123456789", "０１２３４５６７８９"},
        TextCase{{"UpperCase"}, "ABCXYZ", "ＡＢＣＸＹＺ"},
        TextCase{{"LowerCase"}, "abcxyz", "ａｂｃｘｙｚ"},
        TextCase{{"WeekdayName"}, "Sun", "Ｓｕｎ"},
        TextCase{{"EveryPlainKana"},
                 "ｦｧｨｩｪｫｬｭｮｯｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝ",
                 "ヲァィゥェォャュョッアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
                 "マミムメモヤユヨラリルレロワン"},
        TextCase{{"EveryVoicedKana"},
                 "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ",
                 "ガギグゲゴザジズゼゾダヂヅデドバビブベボ"},
        TextCase{{"EverySemiVoicedKana"}, "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "パピプペポ"},
        TextCase{{"VuStaysTwoCharacters"}, "ｳﾞ", "ウ゛"},
        TextCase{{"SemiVoicedAfterPlainKana"}, "ｱﾟ", "ア゜"},
        TextCase{{"VoicedAfterPlainKana"}, "ﾏﾞ", "マ゛"},
        TextCase{{"SemiVoicedAfterKaRowIsSeparate"}, "ｶﾟｻﾟﾀﾟ", "カ゜サ゜タ゜"},
        TextCase{{"LoneVoicedMarkAtStart"}, "ﾞ", "ﾞ"},
        TextCase{{"LoneMarkAfterDigit"}, "1ﾟ", "１ﾟ"},
        TextCase{{"MarkAfterJoinedKanaStaysAlone"}, "ｶﾞﾞ", "ガﾞ"},
        TextCase{{"Punctuation"}, "｡｢ｰ｣､･", "。「ー」、・"},
        TextCase{{"DoubleByteUnchanged"}, "日月曜", "日月曜"},
        TextCase{{"Mixed"}, "ﾃﾞｰﾀ 2024年", "データ　２０２４年"}, TextCase{{"Empty"}, "", ""}),
    CaseName());

// ---- raw bytes that nothing converts ----

struct BytesCase : NamedCase {
  std::string han;
  std::string zen;
};

class BytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(BytesTest, ConvertsExactly) {
  EXPECT_EQ(HanToZen(GetParam().han), GetParam().zen);
}

// A lead byte takes the next byte with it unconverted: in 0x81 `A` `1` only the `1` becomes 0x82
// 0x50. The literal is split after `\x81` because the hex escape would otherwise swallow the `A1`.
// The last case gives its length of 8, since its first byte is NUL and would end a plain C string.
INSTANTIATE_TEST_SUITE_P(
    RawBytes, BytesTest,
    testing::Values(BytesCase{{"TwelveAsBytes"}, "12", "\x82\x50\x82\x51"},
                    BytesCase{{"PresetFillTexts"}, "*/", "\x81\x96\x81\x5E"},
                    BytesCase{{"LeadByteLastIsCopied"}, "1\x93", "\x82\x50\x93"},
                    BytesCase{{"LeadByteTakesAnAsciiTrailByte"},
                              "\x81"
                              "A1",
                              "\x81"
                              "A\x82\x50"},
                    BytesCase{{"ControlAndUnassignedBytesAreCopied"},
                              std::string("\x00\x09\x7F\x80\xA0\xFD\xFE\xFF", 8),
                              std::string("\x00\x09\x7F\x80\xA0\xFD\xFE\xFF", 8)}),
    CaseName());

// ---- the code helpers ----

struct JisCase : NamedCase {
  std::uint16_t jis;
  std::uint16_t sjis;
};

class JisToSjisTest : public testing::TestWithParam<JisCase> {};

// For 0x2422 the row 0x24 is even: the lead byte is 0x81 + (0x24 - 0x21) / 2 = 0x82 and the trail
// byte 0x22 + 0x7E = 0xA0. In an odd row the trail adds 0x1F, and one more from 0x60 on to step
// over 0x7F, so 0x2361 ends in 0x81. From row 0x5F on the lead byte skips to 0xE0.
TEST_P(JisToSjisTest, MapsByTheStandardRule) {
  EXPECT_EQ(HenkanJ::JisToSjis(GetParam().jis), GetParam().sjis);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, JisToSjisTest,
    testing::Values(JisCase{{"IdeographicSpace"}, 0x2121, 0x8140},  // odd row, low trail
                    JisCase{{"DigitZero"}, 0x2330, 0x824F},
                    JisCase{{"SmallLetterA"}, 0x2361, 0x8281},  // odd row, trail >= 0x60
                    JisCase{{"KatakanaSmallA"}, 0x2521, 0x8340},
                    JisCase{{"KatakanaN"}, 0x2573, 0x8393},
                    JisCase{{"EvenRow"}, 0x2422, 0x82A0},  // あ
                    JisCase{{"LastRowBeforeSplit"}, 0x5E7E, 0x9FFC},
                    JisCase{{"FirstRowAfterSplit"}, 0x5F21, 0xE040}),
    CaseName());

}  // namespace
