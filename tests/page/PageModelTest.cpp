// The page's model, which the preview draws and printing prints: the border
// as a browser reads the classic attribute, white space as a browser shows it,
// and the months, marks, layout and texts of the page MakePage makes.
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "koyomi/MonthStatuses.h"
#include "page/MonthNotes.h"
#include "page/PageModel.h"

namespace {

// The text as typed in the border box and the width in pixels that a browser would draw.
struct BorderCase : NamedCase {
  const char* text;
  int width;
};

class ClassicBorderWidthTest : public testing::TestWithParam<BorderCase> {};

// The cases fix the reading: leading space and a plus sign are passed over, digits count up to the
// first other character, so " 3px" is 3. Text without a usable number, a negative one or one too
// large gives 1, while a plain 0 stays 0.
TEST_P(ClassicBorderWidthTest, ReadsTheAttributeAsABrowserDoes) {
  EXPECT_EQ(page::ClassicBorderWidth(GetParam().text), GetParam().width);
}

// Chromium's widths for these attribute values.
INSTANTIATE_TEST_SUITE_P(Attributes, ClassicBorderWidthTest,
                         testing::Values(BorderCase{{"One"}, "1", 1}, BorderCase{{"Zero"}, "0", 0},
                                         BorderCase{{"Wide"}, "12", 12},
                                         BorderCase{{"EmptyDrawsOne"}, "", 1},
                                         BorderCase{{"WordDrawsOne"}, "abc", 1},
                                         BorderCase{{"LeadingSpaceAndUnit"}, " 3px", 3},
                                         BorderCase{{"PlusSign"}, "+2", 2},
                                         BorderCase{{"MinusDrawsOne"}, "-1", 1},
                                         BorderCase{{"FullWidthDigitDrawsOne"}, "\xEF\xBC\x91", 1},
                                         BorderCase{{"TooLargeDrawsOne"}, "99999999999", 1}),
                         CaseName());

TEST(CollapsedWhiteSpaceTest, RunsBecomeOneSpaceAndEndsGo) {
  EXPECT_EQ(page::CollapsedWhiteSpace("  2024年 \t\r\n 5月 "), "2024年 5月");
  // The ends are dropped after collapsing, so text of nothing but white space leaves nothing, not
  // one space.
  EXPECT_EQ(page::CollapsedWhiteSpace(" \t "), "");
  // U+3000 is three bytes in UTF-8, none of them an ASCII space, and a browser does not collapse
  // it either.
  EXPECT_EQ(page::CollapsedWhiteSpace("\xE3\x80\x80*"), "\xE3\x80\x80*") << "U+3000 stays";
}

TEST(PageModelTest, HoldsTheMonthsFormAndBorderOfThePage) {
  page::PageRequest request = sample::May2024();
  request.choices.monthCount = 3;
  request.choices.markDays = true;
  request.alignIndex = 2;
  request.borderText = "abc";
  request.fillText = " * ";
  request.choices.layout = page::MonthLayout::kHorizontal;
  const page::PageModel classic = page::PageModelOf(request);
  EXPECT_EQ(classic.form, page::PageForm::kClassic);
  EXPECT_EQ(classic.layout, page::MonthLayout::kHorizontal);
  EXPECT_EQ(classic.alignment, page::Alignment::kRight);
  EXPECT_EQ(classic.tableBorder, 1) << "a browser draws border=\"abc\" 1 px wide";
  ASSERT_EQ(classic.months.size(), 3u);
  EXPECT_EQ(classic.months[0].heading, "2024年 5月");
  EXPECT_EQ(classic.months[2].heading, "2024年 7月");
  // Row 0 of the cells holds the weekday names, so the weeks start at row 1.
  EXPECT_EQ(classic.months[0].cells[0][0].text, "日");
  EXPECT_EQ(classic.months[0].cells[1][0].text, "*") << "the fill text as a cell shows it";
  // 1 May 2024 is a Wednesday, column 3 when weeks start on Sunday, so the 3rd is in column 5.
  // Columns 0 to 2 come before the 1st and show the fill text.
  const page::GridCell& third = classic.months[0].cells[1][5];  // Friday 3 May
  EXPECT_EQ(third.text, "3");
  EXPECT_EQ(third.mark, page::DayMark::kHoliday);
  EXPECT_EQ(third.holidayName, "憲法記念日");

  // The border text is still "abc", so the two models show the forms differing over the same box:
  // 1 for classic, 0 for HTML5.
  request.choices.form = page::PageForm::kHtml5;
  request.choices.encoding = page::PageEncoding::kShiftJis;
  const page::PageModel html5 = page::PageModelOf(request);
  EXPECT_EQ(html5.tableBorder, 0) << "the HTML5 table has no border for a word";
  EXPECT_EQ(html5.months[0].heading, "2024年 5月") << "UTF-8 whatever the page's encoding";
}

// Each month holds the page's notes and the sheet's, as the notes' rule makes
// them, in UTF-8 whatever the page's encoding; none without 営業日, though the
// holidays are marked.
TEST(PageModelTest, HoldsTheMonthsNotesForThePageAndForPaper) {
  using namespace std::chrono;
  page::PageRequest request = sample::May2024();
  // Starting in December makes the second month January 2025, so the shop's year-end period
  // reaches into both months and each has a note.
  request.month = 12;
  request.monthText = "12";
  request.choices.monthCount = 2;
  // Marking days is on while 営業日 is still off, which separates the holiday marks from the notes.
  request.choices.markDays = true;
  request.choices.encoding = page::PageEncoding::kShiftJis;
  const page::PageModel unmarked = page::PageModelOf(request);
  for (const page::MonthGrid& month : unmarked.months) {
    EXPECT_TRUE(month.notes.empty()) << month.heading;
    EXPECT_TRUE(month.paperNotes.empty()) << month.heading;
  }
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  const page::PageModel model = page::PageModelOf(request);
  ASSERT_EQ(model.months.size(), 2U);
  for (const year_month shown : {2024y / December, 2025y / January}) {
    const page::MonthGrid& month = model.months[shown == 2024y / December ? 0 : 1];
    const std::vector<koyomi::DayStatus> statuses =
        koyomi::MonthStatuses(request.choices.businessRules, shown);
    // The expected notes are made here by the same calls, so this checks that the model passes on
    // the right rules, month and scope; the wording itself is tested with MonthNotes.
    EXPECT_EQ(month.notes, page::MonthNotes(request.choices.businessRules, statuses, shown,
                                            page::NoteScope::kOwnWords));
    EXPECT_EQ(month.paperNotes, page::MonthNotes(request.choices.businessRules, statuses, shown,
                                                 page::NoteScope::kEveryReason));
    // Guards the two comparisons above, which would also hold between empty lists. For December
    // the page has one line, the period, and the sheet two, as it adds 定休日.
    EXPECT_FALSE(month.notes.empty()) << month.heading;
    EXPECT_GT(month.paperNotes.size(), month.notes.size()) << month.heading;
  }
}

// The model must throw the same exception as the page for a count above 12, so the preview and
// printing cannot show months that MakePage would not write.
TEST(PageModelTest, RefusesWhatMakePageRefuses) {
  page::PageRequest request = sample::May2024();
  request.choices.monthCount = 13;
  EXPECT_THROW((void)page::PageModelOf(request), std::out_of_range);
}

}  // namespace
