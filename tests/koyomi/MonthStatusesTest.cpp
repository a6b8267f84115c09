// koyomi::MonthStatuses: a month's statuses in one call are each day's
// StatusOf, as many as the month has days, holidays included.
#include <gtest/gtest.h>

#include <chrono>

#include "CaseName.h"
#include "SampleRules.h"
#include "koyomi/MonthStatuses.h"

namespace {

using namespace std::chrono;

struct MonthCase : NamedCase {
  koyomi::BusinessRules rules;
  year_month month;
  unsigned days;
};

class MonthStatusesTest : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthStatusesTest, EachDayAsStatusOfSaysIt) {
  const auto statuses = koyomi::MonthStatuses(GetParam().rules, GetParam().month);
  // Fatal, because the loop below indexes the statuses up to this number of days.
  ASSERT_EQ(statuses.size(), GetParam().days);
  for (unsigned d = 1; d <= GetParam().days; ++d) {
    // Statuses count from 0 and days from 1, so 1 May is at index 0. StatusOf is the reference
    // that the month's call must agree with.
    EXPECT_EQ(statuses[d - 1], koyomi::StatusOf(GetParam().rules, GetParam().month / day{d}))
        << "day " << d;
  }
}

// Empty rules still leave the holidays, which May 2019 has. The two Februaries differ only in the
// leap day, 29 against 28.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthStatusesTest,
    testing::Values(MonthCase{{"ShopInMay2024"}, sample::ShopRules(), 2024y / May, 31},
                    MonthCase{{"ShopAcrossTheYearsEnd"}, sample::ShopRules(), 2024y / December, 31},
                    MonthCase{{"ShopInJanuary"}, sample::ShopRules(), 2025y / January, 31},
                    MonthCase{{"NoRulesHolidaysOnly"}, {}, 2019y / May, 31},
                    MonthCase{{"LeapFebruary"}, sample::ShopRules(), 2024y / February, 29},
                    MonthCase{{"CommonFebruary"}, sample::ShopRules(), 2023y / February, 28},
                    MonthCase{{"ThirtyDays"}, {}, 2024y / September, 30}),
    CaseName());

TEST(MonthStatusesTest, HolidaysAreInTheStatuses) {
  const auto may = koyomi::MonthStatuses({}, 2024y / May);
  ASSERT_EQ(may.size(), 31u);
  // Index 2 is 3 May and index 5 is 6 May, the Monday that stands in for the holiday on Sunday the
  // 5th.
  EXPECT_EQ(may[2].holiday, "憲法記念日");
  EXPECT_EQ(may[5].holiday, "振替休日");
  EXPECT_FALSE(may[6].holiday.has_value());
}

TEST(MonthStatusesTest, NoMonthHasNoDays) {
  // Month 13 is no valid month; the answer is an empty result and not an exception.
  EXPECT_TRUE(koyomi::MonthStatuses(sample::ShopRules(), 2024y / month{13}).empty());
}

}  // namespace
