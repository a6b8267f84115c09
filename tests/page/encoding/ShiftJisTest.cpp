/*
 * Checks the conversions between UTF-8 and Shift_JIS as code page 932 has it, in both directions
 * and for a whole calendar page. Encoding either gives exact bytes or throws an EncodingError that
 * names the first character it can't write, while decoding never refuses in these tests but puts
 * U+FFFD for a bad byte. Several characters share one byte sequence, so going there and back
 * settles on one form of each. ThroughShiftJis joins the two directions and is measured against a
 * slow conversion of one character at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "CaseName.h"
#include "page/CalendarPage.h"
#include "page/encoding/EncodingError.h"
#include "page/encoding/ShiftJis.h"

namespace {

struct EncodeCase : NamedCase {
  const char* utf8;
  std::string sjis;
};

class EncodeShiftJisTest : public testing::TestWithParam<EncodeCase> {};

// Bytes are compared as they stand, since two forms of a character that encode alike could not be
// told apart after decoding.
TEST_P(EncodeShiftJisTest, GivesCodePage932Bytes) {
  EXPECT_EQ(page::EncodeShiftJis(GetParam().utf8), GetParam().sjis);
}

// The second byte of a kanji can lie in the ASCII range: 年 is 94 4E, and 4E alone is "N". A
// half-width ﾊﾞ is two characters and stays two bytes, CA DE. Both wave dashes give 81 60 and both
// minus signs 81 7C.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeShiftJisTest,
    testing::Values(EncodeCase{{"AsciiAndKanji"}, "2024年 5月", "2024\x94\x4E 5\x8C\x8E"},
                    EncodeCase{
                        {"HalfWidthKanaAreSingleBytes"}, "ﾊﾞｰｼﾞｮﾝ", "\xCA\xDE\xB0\xBC\xDE\xAE\xDD"},
                    EncodeCase{{"WaveDashJisForm"}, "\u301C", "\x81\x60"},
                    EncodeCase{{"WaveDashMicrosoftForm"}, "\uFF5E", "\x81\x60"},
                    EncodeCase{{"MinusJisForm"}, "\u2212", "\x81\x7C"},
                    EncodeCase{{"MinusMicrosoftForm"}, "\uFF0D", "\x81\x7C"},
                    EncodeCase{{"FullWidthYen"}, "\uFFE5", "\x81\x8F"},
                    EncodeCase{{"Empty"}, "", ""}),
    CaseName());

// `utf8` may be malformed on purpose.
struct UnwritableCase : NamedCase {
  std::string utf8;
  const char* named;  // the character the message names
};

class UnwritableTest : public testing::TestWithParam<UnwritableCase> {};

// The exact message is checked, so the character must appear in it whole, as UTF-8.
TEST_P(UnwritableTest, NamesTheFirstCharacterItCannotHold) {
  try {
    static_cast<void>(page::EncodeShiftJis(GetParam().utf8));
    FAIL() << "no error";
  } catch (const page::EncodingError& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("「") + GetParam().named + "」は Shift_JIS で書き出せない文字です");
  }
}

// Malformed UTF-8 has no character to name, so U+FFFD stands for it: a byte that can't start one,
// a three-byte sequence cut after two, and a lead byte followed by ASCII. Characters before the
// bad one that can be written are not named, and of two bad ones the first is.
INSTANTIATE_TEST_SUITE_P(
    Characters, UnwritableTest,
    testing::Values(UnwritableCase{{"Emoji"}, "ok\U0001F600!", "\U0001F600"},
                    UnwritableCase{{"AccentedLetter"}, "caf\u00E9", "\u00E9"},
                    UnwritableCase{{"Hangul"}, "\uD55C\uAE00", "\uD55C"},
                    UnwritableCase{{"InvalidUtf8"}, "a\xFF", "\uFFFD"},
                    UnwritableCase{{"TruncatedUtf8"}, "a\xE6\x97", "\uFFFD"},
                    UnwritableCase{{"BadContinuation"}, "a\xE6\x41\x42", "\uFFFD"},
                    UnwritableCase{{"TagCharacter"}, "a\U000E0041b", "\U000E0041"},
                    UnwritableCase{{"LastTagCharacter"}, "\U000E007F", "\U000E007F"},
                    UnwritableCase{{"FirstOfTwoWins"}, "\u00E9\U000E0041", "\u00E9"}),
    CaseName());

TEST(DecodeShiftJisTest, RoundTripsAndReplacesBadBytes) {
  EXPECT_EQ(page::DecodeShiftJis("2024\x94\x4E \xCA\xDE"), "2024年 ﾊﾞ");
  // The literal is split because "b" is a hexadecimal digit and would otherwise become part of the
  // \x80 escape. The bad byte gives one U+FFFD, and the letter after it is kept.
  EXPECT_EQ(page::DecodeShiftJis("a\x80"
                                 "b"),
            "a\uFFFD"
            "b");
  // 94 needs a second byte, as in 94 4E above. With none left it becomes U+FFFD.
  EXPECT_EQ(page::DecodeShiftJis("a\x94"), "a\uFFFD") << "a lead byte at the end";
}

}  // namespace

namespace {

// The worked May 2024 page, as UTF-8 text written out from the page format: the
// heading, the empty opening line, the table of weekday names and six week rows
// (May 1st is a Wednesday), and the empty closing line.
std::string MayPageInUtf8(bool fullWidth) {
  // Takes only digits and "*"; any other character would give a wrong offset into the digits
  // below.
  const auto cell = [fullWidth](const std::string& value) {
    std::string text = value;
    if (fullWidth) {
      text.clear();
      for (const char c : value) {
        // Each full-width digit is three bytes in UTF-8, so "3" is the three bytes from offset 9.
        text += c == '*' ? "＊" : std::string("０１２３４５６７８９").substr((c - '0') * 3, 3);
      }
    }
    return "    <TD align=\"center\">" + text + "</TD>\r\n";
  };
  std::string page = "<P align=\"left\">2024年 5月</P>\r\n\r\n<TABLE border=\"1\">\r\n  <TR>\r\n";
  for (const char* name : {"日", "月", "火", "水", "木", "金", "土"}) {
    page += "    <TD align=\"center\">" + std::string(name) + "</TD>\r\n";
  }
  page += "  </TR>\r\n";
  for (int week = 0; week < 6; ++week) {
    page += "  <TR>\r\n";
    for (int column = 0; column < 7; ++column) {
      // For example, week 4 and column 5 give 28 + 5 - 2 = 31. Week 5 starts at 33, so the sixth
      // row is filler throughout.
      const int day = week * 7 + column - 2;  // column 3 of the first week holds day 1
      page += cell(day >= 1 && day <= 31 ? std::to_string(day) : "*");
    }
    page += "  </TR>\r\n";
  }
  return page + "</TABLE>\r\n\r\n";
}

// The parameter is whether the page's numbers and filler are full-width.
class PageInUtf8Test : public testing::TestWithParam<bool> {};

TEST_P(PageInUtf8Test, IsTheShiftJisPageCharacterForCharacter) {
  // The same names, 日 to 土, that MayPageInUtf8 spells in UTF-8, here as Shift_JIS bytes because
  // they go into a Shift_JIS page.
  const std::array<std::string, 7> japaneseNames{"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                                 "\x96\xD8", "\x8B\xE0", "\x93\x79"};
  const std::string sjis = page::FormatPage({"2024", "5", 0, "1", "*", GetParam()},
                                            page::MonthCells(2024, 5, 0, japaneseNames));
  const std::string utf8 = page::PageInUtf8(sjis);
  // The expected page is built without FormatPage or MonthCells, so a mistake in those shows up as
  // well as one in the conversion.
  EXPECT_EQ(utf8, MayPageInUtf8(GetParam()));
  EXPECT_FALSE(utf8.starts_with("\xEF\xBB\xBF")) << "no byte-order mark";
  // Heading, empty line and table start make 3 lines, seven rows of 9 lines make 63, and the
  // table's end and the last empty line make 2: 68.
  EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '\n'), 68);
}

// The function gives the two cases readable names in place of numbers.
INSTANTIATE_TEST_SUITE_P(Widths, PageInUtf8Test, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "FullWidth" : "HalfWidth";
                         });

// `typed` is what goes into the encoder, `written` what the finished UTF-8 page shows.
struct SharedFormCase : NamedCase {
  const char* typed;
  const char* written;  // what the UTF-8 page holds for it
};

class SharedFormTest : public testing::TestWithParam<SharedFormCase> {};

// Both forms of a character that code page 932 holds once come out as that one.
TEST_P(SharedFormTest, ComesOutInTheFormItsBytesDecodeTo) {
  // For example, U+301C encodes to 81 60, and those bytes decode to U+FF5E. Which form was typed
  // is lost at the bytes, so the page can't depend on it.
  EXPECT_EQ(page::PageInUtf8(page::EncodeShiftJis(GetParam().typed)), GetParam().written);
}

// The yen sign U+00A5 becomes byte 5C, which reads back as a backslash. The full-width yen has a
// code of its own, 81 8F, and comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Forms, SharedFormTest,
                         testing::Values(SharedFormCase{{"WaveDashJisForm"}, "\u301C", "\uFF5E"},
                                         SharedFormCase{
                                             {"WaveDashMicrosoftForm"}, "\uFF5E", "\uFF5E"},
                                         SharedFormCase{{"MinusJisForm"}, "\u2212", "\uFF0D"},
                                         SharedFormCase{{"MinusMicrosoftForm"}, "\uFF0D", "\uFF0D"},
                                         SharedFormCase{{"YenSignIsByte5C"}, "\u00A5", "\\"},
                                         SharedFormCase{{"FullWidthYen"}, "\uFFE5", "\uFFE5"}),
                         CaseName());

}  // namespace

namespace {

// Characters on which the systems' converters differ (glibc takes the JIS forms,
// Windows the private-use ones): the same bytes, or the same refusal, everywhere.
struct PortableCase : NamedCase {
  const char* utf8;
  const char* sjis;  // nullptr: refused
};

class PortableEncodingTest : public testing::TestWithParam<PortableCase> {};

TEST_P(PortableEncodingTest, GivesTheSameBytesOnEverySystem) {
  // Has to come before the comparison: a std::string must not be compared with a null pointer.
  if (GetParam().sjis == nullptr) {
    EXPECT_THROW(static_cast<void>(page::EncodeShiftJis(GetParam().utf8)), page::EncodingError);
  } else {
    EXPECT_EQ(page::EncodeShiftJis(GetParam().utf8), GetParam().sjis);
  }
}

// Em dash and horizontal bar share 81 5C. Yen sign and overline fall on the single ASCII bytes 5C
// and 7E. The C1 control and the two private-use characters have to be refused even where a
// system's converter would accept them.
INSTANTIATE_TEST_SUITE_P(Characters, PortableEncodingTest,
                         testing::Values(PortableCase{{"WaveDash"}, "\u301C", "\x81\x60"},
                                         PortableCase{{"MinusSign"}, "\u2212", "\x81\x7C"},
                                         PortableCase{{"YenSign"}, "\u00A5", "\x5C"},
                                         PortableCase{{"DoubleVerticalLine"}, "\u2016", "\x81\x61"},
                                         PortableCase{{"NotSign"}, "\u00AC", "\x81\xCA"},
                                         PortableCase{{"CentSign"}, "\u00A2", "\x81\x91"},
                                         PortableCase{{"PoundSign"}, "\u00A3", "\x81\x92"},
                                         PortableCase{{"EmDash"}, "\u2014", "\x81\x5C"},
                                         PortableCase{{"HorizontalBar"}, "\u2015", "\x81\x5C"},
                                         PortableCase{{"Overline"}, "\u203E", "\x7E"},
                                         PortableCase{{"ControlU0080"}, "\u0080", nullptr},
                                         PortableCase{{"PrivateUseF8F0"}, "\uF8F0", nullptr},
                                         PortableCase{{"PrivateUseF8F3"}, "\uF8F3", nullptr}),
                         CaseName());

// Each character on its own: through its Shift_JIS bytes where it has some,
// else as it is.
std::string CharacterByCharacter(const std::string& text) {
  // The yardstick for ThroughShiftJis: simple and slow, with one conversion for each character.
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Reads the character's length from its first byte: E3, which starts あ, gives 3, and F0, which
    // starts an emoji, gives 4. The text must be valid UTF-8, since continuation bytes are not
    // checked.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string character = text.substr(at, length);
    try {
      // Encoding throws before anything is appended, so the handler adds the character exactly
      // once.
      out += page::DecodeShiftJis(page::EncodeShiftJis(character));
    } catch (const page::EncodingError&) {
      out += character;
    }
    at += length;
  }
  return out;
}

struct NamedText : NamedCase {
  std::string text;
};

class ThroughShiftJisTest : public testing::TestWithParam<NamedText> {};

// Long texts of characters Shift_JIS lacks go through in one pass; the result is
// what each character gives on its own.
TEST_P(ThroughShiftJisTest, KeepsWhatShiftJisLacksAndRoundTripsTheRest) {
  std::string text;
  // 200 copies put characters that can't be written between ones that can, over and over, so the
  // single pass has to pick up again after each of them.
  for (int i = 0; i < 200; ++i) text += GetParam().text;
  EXPECT_EQ(page::ThroughShiftJis(text), CharacterByCharacter(text));
}

// "Round trip" does not mean unchanged: the JIS forms and the yen sign come out as U+FF5E, a
// backslash and U+FF0D. The combining accent stays a character of its own, and half-width ｶ and ﾞ
// are not joined.
INSTANTIATE_TEST_SUITE_P(
    Texts, ThroughShiftJisTest,
    testing::Values(NamedText{{"Emoji"}, "a\U0001F600"}, NamedText{{"CombiningAccent"}, "e\u0301"},
                    NamedText{{"JisFormsAndYen"}, "\u301C\u00A5\u2212x"},
                    NamedText{{"TagCharacterAndPrivateUse"}, "\U000E0041\uF8F0\u3042"},
                    NamedText{{"HalfWidthKatakana"}, "\uFF76\uFF9E\U0001F600\uFF8A"}),
    CaseName());

TEST(PortableDecodingTest, BytesThatAreNoCharacterDecodeAsReplacement) {
  for (const char byte : {'\x80', '\xA0', '\xFD', '\xFE', '\xFF'}) {
    // The "b" after the byte shows that none of these is taken for a lead byte that swallows the
    // next one. The cast through unsigned char makes a failure print 128 for 0x80, not a negative
    // number.
    EXPECT_EQ(page::DecodeShiftJis(std::string{'a', byte, 'b'}),
              "a\uFFFD"
              "b")
        << static_cast<int>(static_cast<unsigned char>(byte));
  }
  // Of the characters that share these bytes when encoding, decoding has to pick U+2015 over
  // U+2014, and U+FF5E over U+301C.
  EXPECT_EQ(page::DecodeShiftJis("\x81\x5C\x81\x60"), "\u2015\uFF5E");
}

}  // namespace
