// The page's outline, which the preview gives screen readers: the months, their
// headings as the page heads them, the weekday columns and where each day stands.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/PageOutline.h"

namespace {

struct OutlineCase : NamedCase {
  void (*choose)(page::PageRequest&);
  std::size_t months;
  const char* lastHeading;
  const char* firstColumn;
  std::size_t firstDayColumn;  // where the 1st of the first month stands in week 0
  const char* holidayOfThe6th;
};

class PageOutlineTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(PageOutlineTest, HoldsTheMonthsTheirColumnsAndDays) {
  const OutlineCase& c = GetParam();
  page::PageRequest request = sample::May2024();
  c.choose(request);
  const std::vector<page::MonthOutline> months = page::OutlinePage(request);
  ASSERT_EQ(months.size(), c.months);
  EXPECT_EQ(months.back().heading, c.lastHeading);
  const page::MonthOutline& may = months.front();
  EXPECT_EQ(may.columns[0], c.firstColumn);
  const page::OutlineCell& first = may.weeks[0][c.firstDayColumn];
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.weekday, "水曜日");
  EXPECT_EQ(may.weeks[0][c.firstDayColumn - 1].day, 0) << "filled before the 1st";
  // The 6th, a Monday, in the second week row, two columns before the 1st's weekday.
  const page::OutlineCell& sixth = may.weeks[1][(c.firstDayColumn + 5) % 7];
  EXPECT_EQ(sixth.day, 6);
  EXPECT_EQ(sixth.weekday, "月曜日");
  EXPECT_EQ(sixth.holidayName, c.holidayOfThe6th);
  int days = 0;
  for (const auto& week : may.weeks) {
    for (const page::OutlineCell& cell : week) days += cell.day > 0 ? 1 : 0;
  }
  EXPECT_EQ(days, 31);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PageOutlineTest,
    testing::Values(
        OutlineCase{{"Default"}, [](page::PageRequest&) {}, 1, "2024年 5月", "日曜日", 3, ""},
        OutlineCase{{"MarkedDaysNameHolidays"},
                    [](page::PageRequest& r) { r.choices.markDays = true; },
                    1,
                    "2024年 5月",
                    "日曜日",
                    3,
                    "振替休日"},
        OutlineCase{{"MondayFirst"},
                    [](page::PageRequest& r) { r.choices.mondayFirst = true; },
                    1,
                    "2024年 5月",
                    "月曜日",
                    2,
                    ""},
        OutlineCase{{"ThreeMonths"},
                    [](page::PageRequest& r) { r.choices.monthCount = 3; },
                    3,
                    "2024年 7月",
                    "日曜日",
                    3,
                    ""},
        OutlineCase{{"EraHeading"},
                    [](page::PageRequest& r) { r.choices.eraHeading = true; },
                    1,
                    "令和6年 5月",
                    "日曜日",
                    3,
                    ""},
        OutlineCase{{"ShiftJisPageReadsAsUnicode"},
                    [](page::PageRequest& r) {
                      r.choices.encoding = page::PageEncoding::kShiftJis;
                      r.fullWidth = true;
                    },
                    1,
                    "2024年 5月",
                    "日曜日",
                    3,
                    ""}),
    CaseName());

// With 営業日, a marked day says why, as its title does (the sample shop's May 2024).
TEST(PageOutlineBusinessTest, MarkedDaysSayWhy) {
  page::PageRequest request = sample::May2024();
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  const page::MonthOutline may = page::OutlinePage(request).front();
  std::map<int, page::OutlineCell> days;
  for (const auto& week : may.weeks) {
    for (const page::OutlineCell& cell : week) days[cell.day] = cell;
  }
  struct Expected {
    int day;
    const char *holiday, *reason;
  };
  for (const Expected& e : {Expected{1, "", "定休日"}, Expected{6, "振替休日", "休業日"},
                            Expected{7, "", ""}, Expected{10, "", "臨時休業 棚卸し"},
                            Expected{14, "", "定休日"}, Expected{26, "", "臨時営業"}}) {
    EXPECT_EQ(days[e.day].holidayName, e.holiday) << e.day;
    EXPECT_EQ(days[e.day].reason, e.reason) << e.day;
  }
}

TEST(PageOutlineErrorTest, ThrowsAsThePageDoes) {
  page::PageRequest request = sample::May2024();
  request.choices.monthCount = 13;
  EXPECT_THROW((void)page::OutlinePage(request), std::out_of_range);
  request = sample::May2024();
  request.borderText = "\xED\xA0\x80";  // not UTF-8 at all
  EXPECT_THROW((void)page::OutlinePage(request), page::BoxEncodingError);
}

}  // namespace
