/*
 * Checks the conversion between UTF-8 text and Shift_JIS bytes in both directions. One table pairs
 * texts with the bytes page::EncodeShiftJis must give, and another holds texts that must raise
 * page::EncodingError with the offending character in its message. A last test gives
 * page::DecodeShiftJis good and broken bytes. The two directions treat trouble differently:
 * encoding throws, while decoding puts U+FFFD in place of what it cannot read.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "page/EncodingError.h"
#include "page/ShiftJis.h"

namespace {

struct EncodeCase : NamedCase {
  const char* utf8;
  std::string sjis;
};

class EncodeShiftJisTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeShiftJisTest, GivesCodePage932Bytes) {
  EXPECT_EQ(page::EncodeShiftJis(GetParam().utf8), GetParam().sjis);
}

// Encoding is many to one here: U+301C and U+FF5E both give 81 60, and U+2212 and U+FF0D both give
// 81 7C. Decoding can therefore give back just one of each pair.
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

struct UnwritableCase : NamedCase {
  std::string utf8;
  const char* named;  // the character the message names
};

class UnwritableTest : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableTest, NamesTheFirstCharacterItCannotHold) {
  try {
    static_cast<void>(page::EncodeShiftJis(GetParam().utf8));
    // Reached when the call returns normally, so a text that encodes without an error fails the
    // test.
    FAIL() << "no error";
  } catch (const page::EncodingError& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("「") + GetParam().named + "」は Shift_JIS で書き出せない文字です");
  }
}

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
  // The literals are split because a hex escape takes all the hex digits that follow it: with the
  // b joined on, it would be read as part of the number.
  EXPECT_EQ(page::DecodeShiftJis("a\x80"
                                 "b"),
            "a\uFFFD"
            "b");
  EXPECT_EQ(page::DecodeShiftJis("a\x94"), "a\uFFFD") << "a lead byte at the end";
}

}  // namespace
