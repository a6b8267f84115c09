/*
 * Checks what MakePage does with the texts in the four boxes and with the range of years it is
 * asked for. Most tests change one box of the May 2024 sample, then look for a line in the page or
 * catch the BoxEncodingError and check which box and character it names. The order inside MakePage
 * matters: box texts are checked before anything is formatted, so some tests add an impossible
 * month to prove that the box error comes first. The last tests leave the texts alone and vary
 * only the numbers, for which the error is std::out_of_range.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "CaseName.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "page/MakePage.h"

namespace {

using page::BoxEncodingError;
using page::MakePage;
using page::PageBox;
using page::PageEncoding;
using page::PageRequest;

using page_cases::BoxLineCase;
using page_cases::HasLine;
using page_cases::InHtml5;
using page_cases::InUtf8;
using page_cases::SetBox;
using sample::May2024;

// ---- UTF-8 holds whatever was typed ----

class Utf8KeepsTest : public testing::TestWithParam<BoxLineCase> {
 protected:
  // Leaves the encoding at the sample's Shift_JIS. The same request can then be refused as it is
  // and accepted once InUtf8 is applied, so the encoding is all that differs between the two
  // tests.
  PageRequest Request() const {
    const BoxLineCase& c = GetParam();
    PageRequest request = May2024();
    request.fullWidth = c.fullWidth;
    SetBox(request, c.box, c.text);
    return request;
  }
};

TEST_P(Utf8KeepsTest, WritesTheCharacterThatShiftJisCannotHold) {
  // The expected line also shows what happens around the character: with full width on, "a♡1"
  // becomes "ａ♡１", and the two half-width characters "ｶﾞ" join into one "ガ", while the heart is
  // kept.
  EXPECT_TRUE(HasLine(MakePage(InUtf8(Request())), GetParam().line));
}

TEST_P(Utf8KeepsTest, ShiftJisRefusesItNamingTheBox) {
  try {
    static_cast<void>(MakePage(Request()));
    ADD_FAILURE() << "no error";
  } catch (const BoxEncodingError& error) {
    // The box matters because the same heart is refused wherever it is typed, and the error has to
    // say which box to correct.
    EXPECT_EQ(error.Box(), GetParam().box);
  }
}

// Full width is on in the case for the heading's year, and its digits still stay half width: only
// the fill is widened. The yen sign and the wave dash are written in UTF-8 as the backslash and
// U+FF5E that Shift_JIS has for them.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8KeepsTest,
    testing::Values(
        BoxLineCase{{"FillHeart"}, PageBox::kFill, "♡", false, "    <TD align=\"center\">♡</TD>"},
        BoxLineCase{
            {"FillChristmasTree"}, PageBox::kFill, "🎄", false, "    <TD align=\"center\">🎄</TD>"},
        BoxLineCase{{"FullWidthConvertsAroundIt"},
                    PageBox::kFill,
                    "a♡1",
                    true,
                    "    <TD align=\"center\">ａ♡１</TD>"},
        BoxLineCase{{"FullWidthKanaAroundIt"},
                    PageBox::kFill,
                    "ｶﾞ♡ﾊﾟ",
                    true,
                    "    <TD align=\"center\">ガ♡パ</TD>"},
        BoxLineCase{{"JisFormsBesideItAsShiftJisHasThem"},
                    PageBox::kFill,
                    "\u00A5♡\u301C",
                    false,
                    "    <TD align=\"center\">\\♡\uFF5E</TD>"},
        BoxLineCase{
            {"HeadingYear"}, PageBox::kYear, "2024🎄", true, "<P align=\"left\">2024🎄年 5月</P>"},
        BoxLineCase{
            {"HeadingMonth"}, PageBox::kMonth, "♡5", false, "<P align=\"left\">2024年 ♡5月</P>"},
        BoxLineCase{{"Border"}, PageBox::kBorder, "♡", false, "<TABLE border=\"♡\">"}),
    CaseName());

// ---- what a box cannot write ----

struct RefusedCase : NamedCase {
  PageBox box;
  std::string text;
  PageEncoding encoding;
  // The first character that cannot be written, not the whole text: for "1♡🎄" it is "♡". Bytes
  // that are not valid UTF-8 are reported as U+FFFD.
  std::string character;
};

class BoxEncodingErrorTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(BoxEncodingErrorTest, NamesTheBoxAndTheCharacter) {
  const RefusedCase& c = GetParam();
  PageRequest request = May2024();
  request.choices.encoding = c.encoding;
  SetBox(request, c.box, c.text);
  request.month = 13;  // the boxes are checked before anything is formatted
  // Only the box error is caught. If the month were looked at first, its exception would pass this
  // handler and fail the test.
  try {
    static_cast<void>(MakePage(request));
    ADD_FAILURE() << "no error";
  } catch (const BoxEncodingError& error) {
    EXPECT_EQ(error.Box(), c.box);
    EXPECT_EQ(error.Character(), c.character);
    // Looks only for the part that names the box and quotes the character, because the rest of the
    // message depends on the reason for the refusal.
    EXPECT_NE(
        std::string(error.what())
            .find(std::string("「") + page::BoxCaption(c.box) + "」の「" + c.character + "」"),
        std::string::npos)
        << error.what();
  }
}

// Invalid UTF-8 is refused under UTF-8 as well, where nothing needs converting. "\xE3\x81" is a
// three-byte character cut short, and "\xC0\xBC" is an overlong form of "<", which must not be
// taken for that character.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxEncodingErrorTest,
    testing::Values(
        RefusedCase{{"YearEmoji"}, PageBox::kYear, "20🎄24", PageEncoding::kShiftJis, "🎄"},
        RefusedCase{{"MonthHeart"}, PageBox::kMonth, "♡", PageEncoding::kShiftJis, "♡"},
        RefusedCase{{"BorderFirstOfTwo"}, PageBox::kBorder, "1♡🎄", PageEncoding::kShiftJis, "♡"},
        RefusedCase{{"FillHeart"}, PageBox::kFill, "♡", PageEncoding::kShiftJis, "♡"},
        RefusedCase{{"InvalidUtf8UnderShiftJis"},
                    PageBox::kFill,
                    "a\xFF",
                    PageEncoding::kShiftJis,
                    "\uFFFD"},
        RefusedCase{
            {"InvalidUtf8UnderUtf8"}, PageBox::kYear, "\xE3\x81", PageEncoding::kUtf8, "\uFFFD"},
        RefusedCase{
            {"OverlongUnderUtf8"}, PageBox::kFill, "\xC0\xBC", PageEncoding::kUtf8, "\uFFFD"}),
    CaseName());

// Fixes the full wording for a character that UTF-8 could hold: the message offers the change of
// encoding as well as another character.
TEST(BoxEncodingErrorMessageTest, NamesTheRemedy) {
  PageRequest request = May2024();
  request.fillText = "♡";
  try {
    static_cast<void>(MakePage(request));
    ADD_FAILURE() << "no error";
  } catch (const BoxEncodingError& error) {
    EXPECT_STREQ(error.what(),
                 "「充填文字」の「♡」は Shift_JIS で書き出せません。文字コードに UTF-8 "
                 "を選ぶか、別の文字にしてください。");
  }
}

struct StrangeCharacterCase : NamedCase {
  PageBox box;
  std::string text;
  PageEncoding encoding;
  // A std::string so that it can hold NUL: that case builds it by length, as a plain "\0" literal
  // would give an empty string.
  std::string character;  // the one the message is about
  std::string message;
};

class StrangeCharacterTest : public testing::TestWithParam<StrangeCharacterCase> {};

// Control characters and noncharacters are refused in either encoding, before
// anything is formatted; characters that show nothing or turn the text round
// are named by code point, so the message reads as it should.
TEST_P(StrangeCharacterTest, IsRefusedOrNamedByItsCodePoint) {
  const StrangeCharacterCase& c = GetParam();
  PageRequest request = May2024();
  request.choices.encoding = c.encoding;
  SetBox(request, c.box, c.text);
  request.month = 13;  // the boxes are checked before anything is formatted
  try {
    static_cast<void>(MakePage(request));
    ADD_FAILURE() << "no error";
  } catch (const BoxEncodingError& error) {
    EXPECT_EQ(error.Box(), c.box);
    EXPECT_EQ(error.Character(), c.character);
    // The message is compared in full because the character must appear as a code point such as
    // U+202E. Quoted raw, that one would turn round the text after it.
    EXPECT_EQ(error.what(), c.message);
  }
}

// Ends the messages for control characters, which neither encoding accepts, so it only asks for
// the character to be deleted. kRemedy is for characters that Shift_JIS alone refuses, where
// choosing UTF-8 helps.
const std::string kDeleteIt = "はページに書き出せません。消してください。";
const std::string kRemedy =
    "は Shift_JIS で書き出せません。文字コードに UTF-8 を選ぶか、別の文字にしてください。";

INSTANTIATE_TEST_SUITE_P(
    Characters, StrangeCharacterTest,
    testing::Values(StrangeCharacterCase{{"NulInFill"},
                                         PageBox::kFill,
                                         std::string("*\0*", 3),
                                         PageEncoding::kUtf8,
                                         std::string(1, '\0'),
                                         "「充填文字」の制御文字 U+0000 " + kDeleteIt},
                    StrangeCharacterCase{{"StartOfHeadingInMonth"},
                                         PageBox::kMonth,
                                         "5\x01",
                                         PageEncoding::kShiftJis,
                                         "\x01",
                                         "「月」の制御文字 U+0001 " + kDeleteIt},
                    StrangeCharacterCase{{"EscapeInYear"},
                                         PageBox::kYear,
                                         "\x1B[2024",
                                         PageEncoding::kShiftJis,
                                         "\x1B",
                                         "「年」の制御文字 U+001B " + kDeleteIt},
                    StrangeCharacterCase{{"DeleteInBorder"},
                                         PageBox::kBorder,
                                         "1\x7F",
                                         PageEncoding::kUtf8,
                                         "\x7F",
                                         "「ボーダー」の制御文字 U+007F " + kDeleteIt},
                    StrangeCharacterCase{{"NextLineInFill"},
                                         PageBox::kFill,
                                         "\u0085",
                                         PageEncoding::kUtf8,
                                         "\u0085",
                                         "「充填文字」の制御文字 U+0085 " + kDeleteIt},
                    StrangeCharacterCase{
                        {"NoncharacterInFill"},
                        PageBox::kFill,
                        "a\uFFFF",
                        PageEncoding::kUtf8,
                        "\uFFFF",
                        "「充填文字」の U+FFFF は文字ではないので、ページに書き出せません。"
                        "消してください。"},
                    StrangeCharacterCase{{"RightToLeftOverrideUnderShiftJis"},
                                         PageBox::kFill,
                                         "\u202E*",
                                         PageEncoding::kShiftJis,
                                         "\u202E",
                                         "「充填文字」の文字 U+202E " + kRemedy},
                    StrangeCharacterCase{{"CombiningAccentUnderShiftJis"},
                                         PageBox::kBorder,
                                         "e\u0301",
                                         PageEncoding::kShiftJis,
                                         "\u0301",
                                         "「ボーダー」の文字 U+0301 " + kRemedy}),
    CaseName());

struct YearCase : NamedCase {
  // monthCount counts the first month, so the last month written is month + monthCount - 1,
  // carried into the next year where needed.
  int year, month, monthCount;
  bool accepted;
};

class PageYearTest : public testing::TestWithParam<YearCase> {};

// A page writes four-digit years only: a datetime of "0000-", a ten-digit year or
// one that wraps round are never made.
TEST_P(PageYearTest, OnlyFourDigitYearsFromOneAreWritten) {
  // The HTML5 form is chosen because it writes the datetime attribute that the accepted cases look
  // for.
  PageRequest request = InHtml5(InUtf8(May2024()));
  // Only the number changes and the year box keeps its text, so what is refused here is the year
  // the calendar is made for and not something typed.
  request.year = GetParam().year;
  request.month = GetParam().month;
  request.choices.monthCount = GetParam().monthCount;
  if (!GetParam().accepted) {
    EXPECT_THROW(static_cast<void>(MakePage(request)), std::out_of_range);
    return;
  }
  // Reached only for accepted years, which have at most four digits: the text is 21 characters
  // long and fits. Year 1 gives "0001-01-01", so the zeros in front are part of what is checked.
  char datetime[32];
  std::snprintf(datetime, sizeof datetime, "datetime=\"%04d-%02d-01\"", GetParam().year,
                GetParam().month);
  EXPECT_NE(MakePage(request).find(datetime), std::string::npos) << datetime;
}

// The limit applies to the last month, not just the first: two months from December 9999 would end
// in January 10000 and are refused, while twelve from January 9999 end in December and are
// accepted. 32768 is one more than a signed 16-bit number holds.
INSTANTIATE_TEST_SUITE_P(Years, PageYearTest,
                         testing::Values(YearCase{{"YearZero"}, 0, 5, 1, false},
                                         YearCase{{"NegativeYear"}, -1, 5, 1, false},
                                         YearCase{{"FiveDigits"}, 10000, 1, 1, false},
                                         YearCase{{"PastAShort"}, 32768, 1, 1, false},
                                         YearCase{{"MonthsPastTheLastYear"}, 9999, 12, 2, false},
                                         YearCase{{"FirstYear"}, 1, 1, 1, true},
                                         YearCase{{"LastMonthOfTheLastYear"}, 9999, 12, 1, true},
                                         YearCase{
                                             {"TwelveMonthsToTheLastYear"}, 9999, 1, 12, true}),
                         CaseName());

}  // namespace
