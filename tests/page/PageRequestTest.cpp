#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "henkan/HenkanJ.h"
#include "page/CalendarPage.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::BoxEncodingError;
using page::MakePage;
using page::PageBox;
using page::PageEncoding;
using page::PageForm;
using page::PageRequest;

using sample::FormatPageOf;
using sample::May2024;

PageRequest InUtf8(PageRequest request) {
  request.choices.encoding = PageEncoding::kUtf8;
  return request;
}

PageRequest InHtml5(PageRequest request) {
  request.choices.form = PageForm::kHtml5;
  return request;
}

void SetBox(PageRequest& request, PageBox box, const std::string& text) {
  std::string* const texts[] = {&request.yearText, &request.monthText, &request.borderText,
                                &request.fillText};  // in PageBox order
  *texts[static_cast<int>(box)] = text;
}

// A box's text, and a line of the page that shows it.
struct BoxLineCase : NamedCase {
  PageBox box;
  std::string text;
  bool fullWidth;
  std::string line;
};

bool HasLine(const std::string& page, const std::string& line) {
  const std::vector<std::string> lines = CrLfLines(page);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// ---- every choice off: the page of old ----

struct DefaultCase : NamedCase {
  std::string yearText, monthText, borderText, fillText;
  int alignIndex;
  bool fullWidth;
  int year, month;
};

class DefaultPageTest : public testing::TestWithParam<DefaultCase> {
 protected:
  PageRequest Request() const {
    const DefaultCase& c = GetParam();
    PageRequest request = May2024();
    request.yearText = c.yearText;
    request.monthText = c.monthText;
    request.borderText = c.borderText;
    request.fillText = c.fillText;
    request.alignIndex = c.alignIndex;
    request.fullWidth = c.fullWidth;
    request.year = c.year;
    request.month = c.month;
    return request;
  }
};

TEST_P(DefaultPageTest, ShiftJisIsFormatPageByteForByte) {
  EXPECT_EQ(MakePage(Request()), FormatPageOf(Request(), 0));
}

TEST_P(DefaultPageTest, Utf8IsTheShiftJisPageDecoded) {
  EXPECT_EQ(MakePage(InUtf8(Request())), page::PageInUtf8(FormatPageOf(Request(), 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DefaultPageTest,
    testing::Values(
        DefaultCase{{"May2024Left"}, "2024", "5", "1", "*", 0, false, 2024, 5},
        DefaultCase{{"CentreFullWidth"}, "2024", "5", "1", "*", 1, true, 2024, 5},
        DefaultCase{{"RightNoBorderFebruary2015"}, "2015", "2", "0", "/", 2, false, 2015, 2},
        DefaultCase{{"NoAlignmentEmptyBoxes"}, "", "", "", "", 5, true, 2020, 8},
        DefaultCase{{"YearZeroKeepsTheBoxText"}, "0", "12", "3", "-", 0, false, 2100, 12},
        DefaultCase{{"JisFormsAsShiftJisHasThem"},
                    "2024",
                    "5",
                    "1",
                    "\u301C\u00A5\u2212",
                    0,
                    false,
                    2024,
                    5},
        DefaultCase{{"FullWidthKanaAndMarkup"}, "2024", "5", "1", "ｶﾞ<b>&", 1, true, 2024, 5},
        DefaultCase{{"MarkupUnescaped"}, "<i>", "&", "\"", "<b>&", 0, false, 1900, 1}),
    CaseName());

// ---- UTF-8 holds whatever was typed ----

class Utf8KeepsTest : public testing::TestWithParam<BoxLineCase> {
 protected:
  PageRequest Request() const {
    const BoxLineCase& c = GetParam();
    PageRequest request = May2024();
    request.fullWidth = c.fullWidth;
    SetBox(request, c.box, c.text);
    return request;
  }
};

TEST_P(Utf8KeepsTest, WritesTheCharacterThatShiftJisCannotHold) {
  EXPECT_TRUE(HasLine(MakePage(InUtf8(Request())), GetParam().line));
}

TEST_P(Utf8KeepsTest, ShiftJisRefusesItNamingTheBox) {
  try {
    static_cast<void>(MakePage(Request()));
    ADD_FAILURE() << "no error";
  } catch (const BoxEncodingError& error) {
    EXPECT_EQ(error.Box(), GetParam().box);
  }
}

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
  std::string character;
};

class BoxEncodingErrorTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(BoxEncodingErrorTest, NamesTheBoxAndTheCharacter) {
  const RefusedCase& c = GetParam();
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
    EXPECT_NE(
        std::string(error.what())
            .find(std::string("「") + page::BoxCaption(c.box) + "」の「" + c.character + "」"),
        std::string::npos)
        << error.what();
  }
}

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
    EXPECT_EQ(error.what(), c.message);
  }
}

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

// ---- weeks from Monday ----

TEST(MondayFirstTest, ClassicIsTheCellRuleWithMondayFirst) {
  PageRequest request = May2024();
  request.choices.mondayFirst = true;
  const std::string page = MakePage(request);
  EXPECT_EQ(page, FormatPageOf(request, 1));

  const std::vector<std::string> lines = CrLfLines(page);
  EXPECT_EQ(lines[4], "    <TD align=\"center\">\x8C\x8E</TD>") << "月 first";
  EXPECT_EQ(lines[10], "    <TD align=\"center\">\x93\xFA</TD>") << "日 last";
  EXPECT_EQ(lines[15], "    <TD align=\"center\">1</TD>") << "1 May in the third column";
}

TEST(MondayFirstTest, Html5StartsTheWeekOnMonday) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.choices.mondayFirst = true;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  EXPECT_EQ(lines[4],
            "      <th scope=\"col\" abbr=\"月曜日\" style=\"border: 1px solid #808080\">月</th>");
  EXPECT_EQ(lines[10],
            "      <th scope=\"col\" abbr=\"日曜日\" style=\"border: 1px solid #808080\">日</th>");
  EXPECT_EQ(
      lines[17],
      "      <td style=\"border: 1px solid #808080\"><time datetime=\"2024-05-01\">1</time></td>");
}

// ---- several months ----

struct MonthsCase : NamedCase {
  int year, month, count;
  std::vector<std::pair<int, int>> months;  // the year and month of each, in order
};

class MonthCountTest : public testing::TestWithParam<MonthsCase> {
 protected:
  PageRequest Request(PageForm form) const {
    const MonthsCase& c = GetParam();
    PageRequest request = InUtf8(May2024());
    request.yearText = std::to_string(c.year);
    request.monthText = std::to_string(c.month);
    request.year = c.year;
    request.month = c.month;
    request.choices.monthCount = c.count;
    request.choices.form = form;
    return request;
  }

  // Each month written alone, as its own one-month page.
  std::string OneAfterAnother(PageForm form) const {
    std::string expected;
    for (const auto& [year, month] : GetParam().months) {
      PageRequest alone = Request(form);
      alone.choices.monthCount = 1;
      alone.yearText = std::to_string(year);
      alone.monthText = std::to_string(month);
      alone.year = year;
      alone.month = month;
      expected += MakePage(alone);
    }
    return expected;
  }
};

TEST_P(MonthCountTest, ClassicWritesEachMonthAsItsOwnPage) {
  EXPECT_EQ(MakePage(Request(PageForm::kClassic)), OneAfterAnother(PageForm::kClassic));
}

TEST_P(MonthCountTest, Html5WritesOneTableEach) {
  const std::string page = MakePage(Request(PageForm::kHtml5));
  EXPECT_EQ(page, OneAfterAnother(PageForm::kHtml5));
  EXPECT_EQ(Count(page, "<table "), GetParam().months.size());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MonthCountTest,
    testing::Values(
        MonthsCase{{"One"}, 2024, 5, 1, {{2024, 5}}},
        MonthsCase{
            {"ThreeFromNovemberIntoTheNextYear"}, 2024, 11, 3, {{2024, 11}, {2024, 12}, {2025, 1}}},
        MonthsCase{{"TwoFromDecember"}, 2099, 12, 2, {{2099, 12}, {2100, 1}}},
        MonthsCase{{"SixFromSeptember"},
                   2026,
                   9,
                   6,
                   {{2026, 9}, {2026, 10}, {2026, 11}, {2026, 12}, {2027, 1}, {2027, 2}}},
        MonthsCase{{"TwelveFromJanuary"},
                   2024,
                   1,
                   12,
                   {{2024, 1},
                    {2024, 2},
                    {2024, 3},
                    {2024, 4},
                    {2024, 5},
                    {2024, 6},
                    {2024, 7},
                    {2024, 8},
                    {2024, 9},
                    {2024, 10},
                    {2024, 11},
                    {2024, 12}}}),
    CaseName());

TEST(MonthCountHeadingTest, OnlyTheFirstHeadingTakesTheBoxes) {
  PageRequest request = InUtf8(May2024());
  request.yearText = "0";
  request.monthText = "";
  request.month = 12;
  request.choices.monthCount = 2;
  const std::string page = MakePage(request);
  EXPECT_TRUE(HasLine(page, "<P align=\"left\">0年 月</P>"));
  EXPECT_TRUE(HasLine(page, "<P align=\"left\">2025年 1月</P>"));
}

TEST(MonthCountHeadingTest, CountOutsideOneToTwelveIsRejected) {
  for (const int count : {0, 13, -1}) {
    PageRequest request = May2024();
    request.choices.monthCount = count;
    EXPECT_THROW(static_cast<void>(MakePage(request)), std::out_of_range) << count;
  }
}

struct YearCase : NamedCase {
  int year, month, monthCount;
  bool accepted;
};

class PageYearTest : public testing::TestWithParam<YearCase> {};

// A page writes four-digit years only: a datetime of "0000-", a ten-digit year or
// one that wraps round are never made.
TEST_P(PageYearTest, OnlyFourDigitYearsFromOneAreWritten) {
  PageRequest request = InHtml5(InUtf8(May2024()));
  request.year = GetParam().year;
  request.month = GetParam().month;
  request.choices.monthCount = GetParam().monthCount;
  if (!GetParam().accepted) {
    EXPECT_THROW(static_cast<void>(MakePage(request)), std::out_of_range);
    return;
  }
  char datetime[32];
  std::snprintf(datetime, sizeof datetime, "datetime=\"%04d-%02d-01\"", GetParam().year,
                GetParam().month);
  EXPECT_NE(MakePage(request).find(datetime), std::string::npos) << datetime;
}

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

// ---- the months side by side (並べ方 横に) ----

struct LayoutCase : NamedCase {
  int alignIndex;
  std::string borderText;
  int year, month, count;
  PageEncoding encoding;
  std::string classicOpening, classicClosing;  // the alignment's lines
  std::string rowLine, tableLine;              // HTML5: the row's block and each table's tag
};

class MonthLayoutTest : public testing::TestWithParam<LayoutCase> {
 protected:
  PageRequest Request(PageForm form, page::MonthLayout layout) const {
    const LayoutCase& c = GetParam();
    PageRequest request = May2024();
    request.alignIndex = c.alignIndex;
    request.borderText = c.borderText;
    request.yearText = std::to_string(c.year);
    request.monthText = std::to_string(c.month);
    request.year = c.year;
    request.month = c.month;
    request.choices.monthCount = c.count;
    request.choices.encoding = c.encoding;
    request.choices.form = form;
    request.choices.layout = layout;
    return request;
  }

  // The lines of each month's page written alone, one below another.
  std::vector<std::vector<std::string>> MonthsAlone(PageForm form) const {
    std::vector<std::vector<std::string>> months;
    const PageRequest all = Request(form, page::MonthLayout::kVertical);
    for (int index = 0; index < GetParam().count; ++index) {
      PageRequest alone = all;
      alone.choices.monthCount = 1;
      alone.month = (all.month - 1 + index) % 12 + 1;
      alone.year = all.year + (all.month - 1 + index) / 12;
      alone.yearText = std::to_string(alone.year);
      alone.monthText = std::to_string(alone.month);
      months.push_back(CrLfLines(MakePage(alone)));
    }
    return months;
  }
};

// One outer row, each cell a month's heading and table as its own page has
// them; the alignment's lines go around the outer table.
TEST_P(MonthLayoutTest, ClassicPutsEachMonthInACellOfOneRow) {
  const LayoutCase& c = GetParam();
  std::vector<std::string> expected{c.classicOpening, "<TABLE>", "  <TR>"};
  for (const std::vector<std::string>& month : MonthsAlone(PageForm::kClassic)) {
    ASSERT_EQ(month.size(), 68u);
    ASSERT_EQ(month[1], c.classicOpening);
    ASSERT_EQ(month[67], c.classicClosing);
    expected.emplace_back("    <TD valign=\"top\">");
    expected.push_back(month[0]);  // the heading
    expected.insert(expected.end(), month.begin() + 2, month.end() - 1);
    expected.emplace_back("    </TD>");
  }
  expected.insert(expected.end(), {"  </TR>", "</TABLE>", c.classicClosing});
  EXPECT_EQ(CrLfLines(MakePage(Request(PageForm::kClassic, page::MonthLayout::kHorizontal))),
            expected);
}

// Each month's block floats in a block that the alignment places, closed by
// an element that clears them; inside, each table is the table its own page
// has, but for the alignment's margins.
TEST_P(MonthLayoutTest, Html5FloatsTheMonthsInABlockThatIsCleared) {
  const LayoutCase& c = GetParam();
  std::vector<std::string> expected{c.rowLine};
  for (const std::vector<std::string>& month : MonthsAlone(PageForm::kHtml5)) {
    ASSERT_EQ(month.size(), 70u);
    expected.emplace_back(
        "<div class=\"sorvane-month\" style=\"float: left; margin-right: 1em; margin-bottom: "
        "1em\">");
    expected.push_back(c.tableLine);
    expected.insert(expected.end(), month.begin() + 1, month.end());
    expected.emplace_back("</div>");
  }
  expected.insert(expected.end(), {"<div style=\"clear: both\"></div>", "</div>"});
  EXPECT_EQ(CrLfLines(MakePage(Request(PageForm::kHtml5, page::MonthLayout::kHorizontal))),
            expected);
}

const char* const kBorderedTable =
    "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"border-collapse: collapse; "
    "border: 1px solid #808080; text-align: center\">";

INSTANTIATE_TEST_SUITE_P(
    Rows, MonthLayoutTest,
    testing::Values(
        LayoutCase{{"TwoCentred"},
                   1,
                   "1",
                   2024,
                   5,
                   2,
                   PageEncoding::kUtf8,
                   "<CENTER>",
                   "</CENTER>",
                   "<div class=\"sorvane-months\" style=\"width: fit-content; margin-left: auto; "
                   "margin-right: auto\">",
                   kBorderedTable},
        LayoutCase{{"ThreeRightIntoTheNextYearInShiftJis"},
                   2,
                   "1",
                   2024,
                   11,
                   3,
                   PageEncoding::kShiftJis,
                   "<DIV align=\"right\">",
                   "</DIV>",
                   "<div class=\"sorvane-months\" style=\"width: fit-content; margin-left: auto\">",
                   kBorderedTable},
        LayoutCase{{"TwelveLeftWithoutBorder"},
                   0,
                   "0",
                   2024,
                   1,
                   12,
                   PageEncoding::kUtf8,
                   "",
                   "",
                   "<div class=\"sorvane-months\">",
                   "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"text-align: center\">"},
        LayoutCase{{"OneWithoutAlignment"},
                   3,
                   "1",
                   2024,
                   5,
                   1,
                   PageEncoding::kUtf8,
                   "",
                   "",
                   "<div class=\"sorvane-months\">",
                   kBorderedTable}),
    CaseName());

// ---- the HTML5 form ----

TEST(Html5FormTest, IsOneTableWithCaptionHeaderCellsAndDates) {
  const std::string page = MakePage(InUtf8(InHtml5(May2024())));
  const std::vector<std::string> lines = CrLfLines(page);
  ASSERT_EQ(lines.size(), 70u);  // 49 cells, 7 rows of two tags, 7 lines around them
  EXPECT_EQ(lines[0],
            "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"border-collapse: collapse; "
            "border: 1px solid #808080; text-align: center\">");
  EXPECT_EQ(lines[1], "  <caption>2024年 5月</caption>");
  EXPECT_EQ(lines[2], "  <thead>");
  EXPECT_EQ(lines[4],
            "      <th scope=\"col\" abbr=\"日曜日\" style=\"border: 1px solid #808080\">日</th>");
  EXPECT_EQ(lines[10],
            "      <th scope=\"col\" abbr=\"土曜日\" style=\"border: 1px solid #808080\">土</th>");
  EXPECT_EQ(lines[12], "  </thead>");
  EXPECT_EQ(lines[13], "  <tbody>");
  EXPECT_EQ(
      lines[15],
      "      <td style=\"border: 1px solid #808080\"><span aria-hidden=\"true\">*</span></td>");
  EXPECT_EQ(
      lines[20],
      "      <td style=\"border: 1px solid #808080\"><time datetime=\"2024-05-03\">3</time></td>");
  EXPECT_EQ(lines[68], "  </tbody>");
  EXPECT_EQ(lines[69], "</table>");
  EXPECT_EQ(Count(page, "<th "), 7u);
  EXPECT_EQ(Count(page, "<td"), 42u);
  EXPECT_EQ(Count(page, "<time "), 31u);
  EXPECT_EQ(Count(page, "<span aria-hidden=\"true\">*</span></td>"), 11u);
  EXPECT_EQ(Count(page, "datetime=\"2024-05-31\""), 1u);
}

TEST(Html5FormTest, UsesNoObsoleteMarkup) {
  for (const int align : {0, 1, 2}) {
    PageRequest request = InHtml5(May2024());
    request.alignIndex = align;
    const std::string page = MakePage(request);
    for (const char* obsolete : {"<CENTER", "<TD", "<P", "<DIV", " align=", " border="}) {
      EXPECT_EQ(page.find(obsolete), std::string::npos) << obsolete << " align " << align;
    }
  }
}

TEST(Html5FormTest, EmptyFillLeavesTheCellEmpty) {
  PageRequest request = InHtml5(May2024());
  request.fillText = "";
  const std::string page = MakePage(request);
  EXPECT_TRUE(HasLine(page, "      <td style=\"border: 1px solid #808080\"></td>"));
  EXPECT_EQ(page.find("aria-hidden"), std::string::npos);
}

TEST(Html5FormTest, FullWidthConvertsTheCellTextsNotTheDates) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.fullWidth = true;
  request.borderText = "0";
  const std::string page = MakePage(request);
  EXPECT_TRUE(HasLine(page, "      <td><time datetime=\"2024-05-12\">１２</time></td>"));
  EXPECT_TRUE(HasLine(page, "      <td><span aria-hidden=\"true\">＊</span></td>"));
  EXPECT_TRUE(HasLine(page, "  <caption>2024年 5月</caption>"));
}

TEST(Html5FormTest, ShiftJisIsTheSamePageEncoded) {
  PageRequest request = InHtml5(May2024());
  request.fullWidth = true;
  request.alignIndex = 1;
  request.choices.mondayFirst = true;
  request.choices.monthCount = 2;
  EXPECT_EQ(MakePage(request), page::EncodeShiftJis(MakePage(InUtf8(request))));
}

// What WordPress's post filter keeps in a style attribute (safecss_filter_attr
// of WordPress 6.1, Debian 12's) that the page may use: anything else would be
// dropped where most pasted calendars go. The web checks prove the page draws
// the same after the filter itself.
constexpr std::array<std::string_view, 15> kPropertiesFiltersKeep{"background-color",
                                                                  "border",
                                                                  "border-collapse",
                                                                  "clear",
                                                                  "color",
                                                                  "float",
                                                                  "height",
                                                                  "margin",
                                                                  "margin-bottom",
                                                                  "margin-left",
                                                                  "margin-right",
                                                                  "overflow",
                                                                  "padding",
                                                                  "text-align",
                                                                  "width"};

std::vector<std::string> StylePropertiesOf(const std::string& page) {
  std::vector<std::string> properties;
  const std::string open = " style=\"";
  for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
    const std::size_t end = page.find('"', at + open.size());
    std::string_view style(page.data() + at + open.size(), end - at - open.size());
    while (!style.empty()) {
      const std::size_t stop = std::min(style.find(';'), style.size());
      std::string_view declaration = style.substr(0, stop);
      while (declaration.starts_with(' ')) declaration.remove_prefix(1);
      properties.emplace_back(declaration.substr(0, declaration.find(':')));
      style.remove_prefix(std::min(stop + 1, style.size()));
    }
  }
  return properties;
}

TEST(Html5FormTest, StylesUseOnlyPropertiesThatWebEditorsKeep) {
  std::size_t seen = 0;
  for (const int align : {0, 1, 2, 3}) {
    for (const auto layout : {page::MonthLayout::kVertical, page::MonthLayout::kHorizontal}) {
      PageRequest request = InUtf8(InHtml5(May2024()));
      request.alignIndex = align;
      request.choices.layout = layout;
      request.choices.markDays = true;
      request.choices.monthCount = 2;
      request.choices.businessDays = true;  // its cells' fills and its legend
      request.choices.businessRules = sample::ShopRules();
      for (const std::string& property : StylePropertiesOf(MakePage(request))) {
        ++seen;
        EXPECT_NE(std::find(kPropertiesFiltersKeep.begin(), kPropertiesFiltersKeep.end(), property),
                  kPropertiesFiltersKeep.end())
            << property << ", align " << align;
      }
    }
  }
  EXPECT_GT(seen, 0u);
}

struct PlacementCase : NamedCase {
  int alignIndex;
  std::string borderText;
  std::string tableStyle, cellTag;  // the table's style, the tag of a day cell
};

class Html5PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(Html5PlacementTest, SetsAlignmentAndBorderAsCss) {
  const PlacementCase& c = GetParam();
  PageRequest request = InHtml5(May2024());
  request.alignIndex = c.alignIndex;
  request.borderText = c.borderText;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  EXPECT_EQ(lines[0],
            "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"" + c.tableStyle + "\">");
  EXPECT_EQ(lines[18], "      " + c.cellTag + "<time datetime=\"2024-05-01\">1</time></td>");
}

const char* const kCellBorder = "<td style=\"border: 1px solid #808080\">";

INSTANTIATE_TEST_SUITE_P(
    Settings, Html5PlacementTest,
    testing::Values(
        PlacementCase{{"LeftBorder1"},
                      0,
                      "1",
                      "border-collapse: collapse; border: 1px solid #808080; text-align: center",
                      kCellBorder},
        PlacementCase{{"CentreBorder3"},
                      1,
                      "3",
                      "border-collapse: collapse; border: 3px solid #808080; margin-left: auto; "
                      "margin-right: auto; text-align: center",
                      kCellBorder},
        PlacementCase{{"RightLeadingZeros"},
                      2,
                      "007",
                      "border-collapse: collapse; border: 7px solid #808080; margin-left: auto; "
                      "text-align: center",
                      kCellBorder},
        PlacementCase{{"NoAlignmentBorderZero"}, 9, "0", "text-align: center", "<td>"},
        PlacementCase{{"EmptyBorder"}, 0, "", "text-align: center", "<td>"},
        PlacementCase{{"WordIsNoBorder"}, 0, "thin", "text-align: center", "<td>"},
        PlacementCase{{"NegativeIsNoBorder"}, 0, "-1", "text-align: center", "<td>"},
        PlacementCase{{"SignIsNoBorder"}, 0, "+2", "text-align: center", "<td>"},
        PlacementCase{{"FullWidthDigitIsNoBorder"}, 0, "２", "text-align: center", "<td>"},
        PlacementCase{{"TooLargeIsNoBorder"}, 0, "99999999999", "text-align: center", "<td>"}),
    CaseName());

class Html5EscapeTest : public testing::TestWithParam<BoxLineCase> {};

TEST_P(Html5EscapeTest, EscapesTheBoxesTexts) {
  const BoxLineCase& c = GetParam();
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.fullWidth = c.fullWidth;
  request.borderText = "0";
  SetBox(request, c.box, c.text);
  EXPECT_TRUE(HasLine(MakePage(request), c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Html5EscapeTest,
    testing::Values(
        BoxLineCase{{"FillMarkup"},
                    PageBox::kFill,
                    "<b>&\"",
                    false,
                    "      <td><span aria-hidden=\"true\">&lt;b&gt;&amp;&quot;</span></td>"},
        BoxLineCase{{"FullWidthNeedsNoEscape"},
                    PageBox::kFill,
                    "<&",
                    true,
                    "      <td><span aria-hidden=\"true\">＜＆</span></td>"},
        BoxLineCase{{"ReferenceIsEscapedToo"},
                    PageBox::kFill,
                    "&amp;",
                    false,
                    "      <td><span aria-hidden=\"true\">&amp;amp;</span></td>"},
        BoxLineCase{{"Year"},
                    PageBox::kYear,
                    "\"<2024>\"",
                    false,
                    "  <caption>&quot;&lt;2024&gt;&quot;年 5月</caption>"},
        BoxLineCase{
            {"Month"}, PageBox::kMonth, "5&6", false, "  <caption>2024年 5&amp;6月</caption>"}),
    CaseName());

TEST(Html5EscapeNamesTest, EscapesTheDayNames) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.borderText = "";
  request.dayNames[0] = "S<";
  request.fullDayNames[0] = "\"Sun\"&";
  EXPECT_TRUE(HasLine(MakePage(request),
                      "      <th scope=\"col\" abbr=\"&quot;Sun&quot;&amp;\">S&lt;</th>"));
}

// ---- Sundays, Saturdays and holidays marked ----

constexpr const char* kHolidayColour = " style=\"color:#C00000\"";

struct MarkCase : NamedCase {
  int year, month, day;
  std::string attributes;  // after align="center"
};

class DayMarkTest : public testing::TestWithParam<MarkCase> {
 protected:
  PageRequest Request(bool fullWidth) const {
    PageRequest request = InUtf8(May2024());
    request.year = GetParam().year;
    request.month = GetParam().month;
    request.fullWidth = fullWidth;
    request.choices.markDays = true;
    return request;
  }
};

TEST_P(DayMarkTest, ClassicCellGetsTheMarksAttributes) {
  const MarkCase& c = GetParam();
  EXPECT_TRUE(HasLine(MakePage(Request(false)), "    <TD align=\"center\"" + c.attributes + ">" +
                                                    std::to_string(c.day) + "</TD>"));
}

TEST_P(DayMarkTest, FullWidthConvertsTheTextNotTheAttributes) {
  const MarkCase& c = GetParam();
  const std::string zen = page::PageInUtf8(HenkanJ::HanToZen(std::to_string(c.day)));
  EXPECT_TRUE(HasLine(MakePage(Request(true)),
                      "    <TD align=\"center\"" + c.attributes + ">" + zen + "</TD>"));
}

TEST_P(DayMarkTest, ShiftJisPageHoldsTheNameInShiftJis) {
  const MarkCase& c = GetParam();
  PageRequest request = Request(false);
  request.choices.encoding = PageEncoding::kShiftJis;
  EXPECT_TRUE(
      HasLine(MakePage(request), page::EncodeShiftJis("    <TD align=\"center\"" + c.attributes +
                                                      ">" + std::to_string(c.day) + "</TD>")));
}

std::string Holiday(const std::string& name) {
  return std::string(" class=\"holiday\"") + kHolidayColour + " title=\"" + name + "\"";
}

const std::string kSunday = std::string(" class=\"sun\"") + kHolidayColour;
const std::string kSaturday = " class=\"sat\" style=\"color:#0033CC\"";

INSTANTIATE_TEST_SUITE_P(
    Days, DayMarkTest,
    testing::Values(MarkCase{{"May2024ConstitutionDay"}, 2024, 5, 3, Holiday("憲法記念日")},
                    MarkCase{{"May2024GreeneryDayOnSaturday"}, 2024, 5, 4, Holiday("みどりの日")},
                    MarkCase{{"May2024ChildrensDayOnSunday"}, 2024, 5, 5, Holiday("こどもの日")},
                    MarkCase{{"May2024SubstituteHoliday"}, 2024, 5, 6, Holiday("振替休日")},
                    MarkCase{{"May2024Sunday12"}, 2024, 5, 12, kSunday},
                    MarkCase{{"May2024Sunday19"}, 2024, 5, 19, kSunday},
                    MarkCase{{"May2024Sunday26"}, 2024, 5, 26, kSunday},
                    MarkCase{{"May2024Saturday11"}, 2024, 5, 11, kSaturday},
                    MarkCase{{"May2024Saturday18"}, 2024, 5, 18, kSaturday},
                    MarkCase{{"May2024Saturday25"}, 2024, 5, 25, kSaturday},
                    MarkCase{{"May2024OrdinaryFriday"}, 2024, 5, 10, ""},
                    MarkCase{{"September2026RespectForTheAged"}, 2026, 9, 21, Holiday("敬老の日")},
                    MarkCase{{"September2026CitizensHoliday"}, 2026, 9, 22, Holiday("国民の休日")},
                    MarkCase{{"September2026AutumnEquinox"}, 2026, 9, 23, Holiday("秋分の日")},
                    MarkCase{{"September2026OrdinaryThursday"}, 2026, 9, 24, ""}),
    CaseName());

TEST(DayMarksTest, MarksOnlyTheseCellsAndTheWeekendHeaders) {
  PageRequest request = InUtf8(May2024());
  request.choices.markDays = true;
  const std::string page = MakePage(request);
  EXPECT_EQ(Count(page, " class=\"holiday\""), 4u);
  EXPECT_EQ(Count(page, " class=\"sun\""), 4u) << "3 Sundays and 日";
  EXPECT_EQ(Count(page, " class=\"sat\""), 4u) << "3 Saturdays and 土";
  EXPECT_TRUE(HasLine(page, "    <TD align=\"center\"" + kSunday + ">日</TD>"));
  EXPECT_TRUE(HasLine(page, "    <TD align=\"center\"" + kSaturday + ">土</TD>"));
  EXPECT_EQ(Count(page, "    <TD align=\"center\">*</TD>"), 11u) << "fill cells stay plain";
}

TEST(DayMarksTest, FollowTheWeekdayWhenWeeksStartOnMonday) {
  PageRequest request = InUtf8(May2024());
  request.choices.markDays = true;
  request.choices.mondayFirst = true;
  const std::vector<std::string> lines = CrLfLines(MakePage(request));
  EXPECT_EQ(lines[9], "    <TD align=\"center\"" + kSaturday + ">土</TD>");
  EXPECT_EQ(lines[10], "    <TD align=\"center\"" + kSunday + ">日</TD>");
  EXPECT_EQ(lines[19], "    <TD align=\"center\"" + Holiday("こどもの日") + ">5</TD>");
}

// ---- the era in the heading ----

struct EraCase : NamedCase {
  std::string yearText;
  int year, month, count;
  std::vector<std::string> headings;
};

class EraHeadingTest : public testing::TestWithParam<EraCase> {
 protected:
  PageRequest Request(PageForm form) const {
    const EraCase& c = GetParam();
    PageRequest request = InUtf8(May2024());
    request.yearText = c.yearText;
    request.monthText = std::to_string(c.month);
    request.year = c.year;
    request.month = c.month;
    request.choices.monthCount = c.count;
    request.choices.eraHeading = true;
    request.choices.form = form;
    return request;
  }
};

TEST_P(EraHeadingTest, ClassicHeadings) {
  std::vector<std::string> headings;
  for (const std::string& line : CrLfLines(MakePage(Request(PageForm::kClassic)))) {
    if (line.starts_with("<P align=\"left\">"))
      headings.push_back(line.substr(16, line.size() - 20));
  }
  EXPECT_EQ(headings, GetParam().headings);
}

TEST_P(EraHeadingTest, Html5Captions) {
  std::vector<std::string> captions;
  for (const std::string& line : CrLfLines(MakePage(Request(PageForm::kHtml5)))) {
    if (line.starts_with("  <caption>")) captions.push_back(line.substr(11, line.size() - 21));
  }
  EXPECT_EQ(captions, GetParam().headings);
}

INSTANTIATE_TEST_SUITE_P(
    Years, EraHeadingTest,
    testing::Values(
        EraCase{{"Reiwa6"}, "2024", 2024, 5, 1, {"令和6年 5月"}},
        EraCase{{"LastMonthOfHeisei"}, "2019", 2019, 4, 2, {"平成31年 4月", "令和元年 5月"}},
        EraCase{{"FirstDayDecidesTheEra"}, "1926", 1926, 12, 2, {"大正15年 12月", "昭和2年 1月"}},
        EraCase{{"IntoTheNextYear"},
                "2024",
                2024,
                11,
                3,
                {"令和6年 11月", "令和6年 12月", "令和7年 1月"}},
        EraCase{{"FirstGregorianYear"}, "1873", 1873, 1, 1, {"明治6年 1月"}},
        EraCase{{"BeforeTheGregorianCalendarKeepsTheBox"}, "1872", 1872, 12, 1, {"1872年 12月"}},
        EraCase{{"YearZeroKeepsTheBox"}, "0", 2024, 5, 2, {"0年 5月", "2024年 6月"}},
        EraCase{{"EmptyYearKeepsTheBox"}, "", 2024, 5, 1, {"年 5月"}},
        EraCase{{"OtherYearKeepsTheBox"}, "2023", 2024, 5, 1, {"2023年 5月"}},
        EraCase{{"LeadingZeroIsTheSameYear"}, "02024", 2024, 5, 1, {"令和6年 5月"}}),
    CaseName());

TEST(EraHeadingShiftJisTest, HeadingIsInShiftJis) {
  PageRequest request = May2024();
  request.choices.eraHeading = true;
  EXPECT_EQ(CrLfLines(MakePage(request))[0],
            page::EncodeShiftJis("<P align=\"left\">令和6年 5月</P>"));
}

TEST(Html5MarksTest, CellsGetClassesColoursAndTheNameToRead) {
  PageRequest request = InUtf8(InHtml5(May2024()));
  request.choices.markDays = true;
  const std::string page = MakePage(request);
  EXPECT_TRUE(HasLine(
      page,
      "      <th scope=\"col\" abbr=\"日曜日\" class=\"sun\" style=\"border: 1px solid #808080;"
      " color: #C00000\">日</th>"));
  EXPECT_TRUE(HasLine(
      page,
      "      <th scope=\"col\" abbr=\"土曜日\" class=\"sat\" style=\"border: 1px solid #808080;"
      " color: #0033CC\">土</th>"));
  EXPECT_TRUE(
      HasLine(page,
              "      <td class=\"sun\" style=\"border: 1px solid #808080; color: #C00000\"><time "
              "datetime=\"2024-05-12\">12</time></td>"));
  EXPECT_TRUE(
      HasLine(page,
              "      <td class=\"sat\" style=\"border: 1px solid #808080; color: #0033CC\"><time "
              "datetime=\"2024-05-11\">11</time></td>"));
  const std::string holiday =
      "      <td class=\"holiday\" style=\"border: 1px solid #808080; color: #C00000\" "
      "title=\"振替休日\"><time datetime=\"2024-05-06\">6</time><span class=\"sorvane-hidden\" "
      "style=\"";
  const std::vector<std::string> lines = CrLfLines(page);
  const auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(holiday); });
  ASSERT_NE(line, lines.end());
  EXPECT_TRUE(line->ends_with("\"> 振替休日</span></td>")) << *line;
  EXPECT_NE(line->find("style=\"float: left; width: 1px; height: 1px; margin: -1px; padding: 0; "
                       "border: 0; overflow: hidden\""),
            std::string::npos)
      << "read, not seen";
  EXPECT_EQ(Count(page, "class=\"holiday\""), 4u);
  EXPECT_EQ(
      Count(page,
            "<td style=\"border: 1px solid #808080\"><span aria-hidden=\"true\">*</span></td>"),
      11u);
}

}  // namespace
