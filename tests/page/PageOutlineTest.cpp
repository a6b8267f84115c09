// The page's outline, which the preview gives screen readers: the months, their
// headings as the page heads them, the weekday columns, where each day stands
// and, with 営業日, what kind of day it is and the month's notes.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "page/PageModel.h"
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

// With 営業日, a marked day says what kind of day it is, its holiday too (the
// sample shop's May 2024); its note is the notes' to say.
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
  for (const Expected& e :
       {Expected{1, "", "定休日"}, Expected{6, "振替休日", "休業日"}, Expected{7, "", ""},
        Expected{10, "", "臨時休業"}, Expected{14, "", "定休日"}, Expected{26, "", "臨時営業"}}) {
    EXPECT_EQ(days[e.day].holidayName, e.holiday) << e.day;
    EXPECT_EQ(days[e.day].reason, e.reason) << e.day;
  }
}

// The notes are read once, after the table, as the page lists them: no cell
// says a note's own words (a single day's note, a period's name). December's
// period runs into January; 27 December is a 臨時休業 with a note.
TEST(PageOutlineBusinessTest, NotesAreTheMonthsListAndNoCellRepeatsThem) {
  using namespace std::chrono;
  page::PageRequest request = sample::May2024();
  request.month = 12;
  request.monthText = "12";
  request.choices.monthCount = 2;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  request.choices.businessRules.singleDays[2024y / December / 27] = {koyomi::SingleDayKind::kClosed,
                                                                     "大掃除"};
  request.choices.encoding = page::PageEncoding::kShiftJis;
  const std::vector<page::MonthOutline> months = page::OutlinePage(request);
  const page::PageModel model = page::PageModelOf(request);
  ASSERT_EQ(months.size(), 2U);
  std::map<int, page::OutlineCell> december;
  for (std::size_t index = 0; index < months.size(); ++index) {
    EXPECT_EQ(months[index].notes, model.months[index].notes) << months[index].heading;
    EXPECT_FALSE(months[index].notes.empty()) << months[index].heading;
    for (const auto& week : months[index].weeks) {
      for (const page::OutlineCell& cell : week) {
        for (const char* own : {"大掃除", "年末年始"}) {
          EXPECT_EQ(cell.reason.find(own), std::string::npos) << cell.day << " " << cell.reason;
        }
        if (index == 0) december[cell.day] = cell;
      }
    }
  }
  EXPECT_EQ(december[27].reason, "臨時休業");
  EXPECT_EQ(december[30].reason, "休業日") << "a period's day is a closed day";
  EXPECT_EQ(december[25].reason, "定休日");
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
