/*
 * Checks when a heading names the Japanese era and when it keeps the year typed in the box. Each
 * case is rendered in the classic and the HTML5 form, the headings are cut out of the lines, and
 * both forms must give the same list. Comparing whole lists also checks how many months appear and
 * in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "MakePageCases.h"
#include "SampleRequest.h"
#include "page/MakePage.h"
#include "page/encoding/ShiftJis.h"

namespace {

using page::MakePage;
using page::PageForm;
using page::PageRequest;

using page_cases::InUtf8;
using sample::May2024;

// ---- the era in the heading ----

struct EraCase : NamedCase {
  // The era is used only if this text, read as a number, equals year: 02024 does, while 2023, 0
  // and an empty box do not.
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
    // Here the indent and opening tag take 11 bytes and the closing tag 10.
    if (line.starts_with("  <caption>")) captions.push_back(line.substr(11, line.size() - 21));
  }
  EXPECT_EQ(captions, GetParam().headings);
}

// The first day of a month decides: December 1926 is still 大正15年 though 昭和 began on the 25th, and
// January 1927 is 昭和2年. A first year is written 元, not 1. Where the box is kept, the following
// month shows its western year.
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

}  // namespace
