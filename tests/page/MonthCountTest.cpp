/*
 * Checks pages of several months against one-month pages that MakePage itself writes. One below
 * another, the months must equal those pages joined end to end; side by side, their lines are
 * regrouped inside an outer row or block. Both fixtures turn a case into a request and then cut it
 * down to one month at a time. Separate tests cover the first heading and counts out of range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "page/MakePage.h"

namespace {

using page::MakePage;
using page::PageEncoding;
using page::PageForm;
using page::PageRequest;

using page_cases::Count;
using page_cases::HasLine;
using page_cases::InUtf8;
using sample::May2024;

// ---- several months ----

struct MonthsCase : NamedCase {
  // The first month and how many to write: 2024, 11, 3 runs to January 2025. The months are
  // spelled out in the cases, so the step over the year's end is checked against literals; their
  // number must equal count.
  int year, month, count;
  std::vector<std::pair<int, int>> months;  // the year and month of each, in order
};

class MonthCountTest : public testing::TestWithParam<MonthsCase> {
 protected:
  PageRequest Request(PageForm form) const {
    const MonthsCase& c = GetParam();
    PageRequest request = InUtf8(May2024());
    // Texts and numbers are both set because the first heading shows the box texts, while later
    // months are counted on from the numbers.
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
      // Nothing is put between the pages, so a separator or a wrapper around the months would
      // break the equality.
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
  // The expected page above comes from MakePage too; this count is held against the case's own
  // list instead.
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
  // The boxes disagree with the numbers here. The first heading repeats the boxes; the second
  // month is worked out from the numbers, December 2024 plus one, and reads 2025年 1月.
  request.yearText = "0";
  request.monthText = "";
  request.month = 12;
  request.choices.monthCount = 2;
  const std::string page = MakePage(request);
  EXPECT_TRUE(HasLine(page, "<P align=\"left\">0年 月</P>"));
  EXPECT_TRUE(HasLine(page, "<P align=\"left\">2025年 1月</P>"));
}

TEST(MonthCountHeadingTest, CountOutsideOneToTwelveIsRejected) {
  // 0 and 13 lie just outside the accepted range of 1 to 12; such a count throws and is not
  // clamped.
  for (const int count : {0, 13, -1}) {
    PageRequest request = May2024();
    request.choices.monthCount = count;
    EXPECT_THROW(static_cast<void>(MakePage(request)), std::out_of_range) << count;
  }
}

// ---- the months side by side (並べ方 横に) ----

struct LayoutCase : NamedCase {
  // In the cases 0 is left, 1 centre, 2 right and 3 no alignment.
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
    // kVertical gives plain one-month pages; kHorizontal writes the outer row even for a single
    // month.
    const PageRequest all = Request(form, page::MonthLayout::kVertical);
    for (int index = 0; index < GetParam().count; ++index) {
      PageRequest alone = all;
      alone.choices.monthCount = 1;
      // Months are counted from 0 for the carry. From November 2024, index 2 gives (10 + 2) % 12 +
      // 1 = 1 and 2024 + 12 / 12 = 2025, so January 2025.
      alone.month = (all.month - 1 + index) % 12 + 1;
      alone.year = all.year + (all.month - 1 + index) / 12;
      // The texts must follow the numbers, or each lone page would be headed with the first month.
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
    // A classic page is the heading, the alignment's opening, 65 table lines (two tags and seven
    // rows of nine) and the alignment's closing. The size is asserted first so that a shorter page
    // stops the test before month[67] is read.
    ASSERT_EQ(month.size(), 68u);
    ASSERT_EQ(month[1], c.classicOpening);
    ASSERT_EQ(month[67], c.classicClosing);
    expected.emplace_back("    <TD valign=\"top\">");
    expected.push_back(month[0]);  // the heading
    // Leaves out the alignment's two lines, which stand once around the outer table instead of in
    // each cell.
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
    // Skips the lone page's opening table tag, whose place tableLine has taken; the other 69 lines
    // must match unchanged.
    expected.insert(expected.end(), month.begin() + 1, month.end());
    expected.emplace_back("</div>");
  }
  // A block does not grow around floated children, so the clearing element has to come inside the
  // row's block, after the last month and before the closing tag.
  expected.insert(expected.end(), {"<div style=\"clear: both\"></div>", "</div>"});
  EXPECT_EQ(CrLfLines(MakePage(Request(PageForm::kHtml5, page::MonthLayout::kHorizontal))),
            expected);
}

const char* const kBorderedTable =
    "<table lang=\"ja\" class=\"sorvane-calendar\" style=\"border-collapse: collapse; "
    "border: 1px solid #808080; text-align: center\">";

// Each alignment appears once. Centre uses automatic margins on both sides and right on the left
// side alone; fit-content narrows the block, since at full width there would be no room for those
// margins to share out. Left and no alignment give the same row block.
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

}  // namespace
