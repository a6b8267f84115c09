// page::BusinessProfileDates: the closures date by date for Googleビジネスプロフィール,
// and the warning for closures longer than its special hours take.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "CaseName.h"
#include "SampleRules.h"
#include "page/notice/ProfileDates.h"

namespace {

using namespace std::chrono;

// Runs one table of cases through BusinessProfileDates and compares both strings of its result,
// the dated lines and the warning, with exact expected text. Each case pairs rules with the months
// shown and the words to print. Three cases share rules that add one closed day to the sample
// shop's, so that a closure of six days becomes seven; they differ only in the months shown and
// must give the same warning.
koyomi::BusinessRules ShopClosedOn28December() {
  koyomi::BusinessRules rules = sample::ShopRules();
  // The sample shop is already closed from 29 December to 3 January, six days. Closing the 28th as
  // well makes 4 days in December plus 3 in January, 7 in a row. The note given here appears in
  // neither expected string.
  rules.singleDays[2024y / December / 28] = {koyomi::SingleDayKind::kClosed, "大掃除"};
  return rules;
}

// Names the whole closure, first and last day included, even when the months shown hold just a
// part of it: December alone shows four of its days, January alone three.
const std::string kSevenDays =
    "2024/12/28〜2025/01/03は7日続けて休業です。Googleビジネスプロフィールの特別営業時間で休業に"
    "できるのは続けて6日までです（それより長い休業は「臨時休業」として設定します）。";

struct ProfileCase : NamedCase {
  koyomi::BusinessRules rules;
  // The first month and how many to list: {2024y / December, 2} runs on into January 2025.
  page::ShownMonths months;
  // Left as {}, the defaults print 休業 and 臨時営業.
  page::ClosureWords words;
  // Compared whole: lines are parted by "\n" with none after the last, and an empty string means
  // no dates or no warning.
  std::string lines, warning;
};

class ProfileDatesTest : public testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileDatesTest, ListsTheDaysAndWarnsOfLongClosures) {
  const page::ProfileDates dates =
      page::BusinessProfileDates(GetParam().rules, GetParam().months, GetParam().words);
  // EXPECT rather than ASSERT, so a mismatch in the lines still lets the warning be checked.
  EXPECT_EQ(dates.lines, GetParam().lines);
  EXPECT_EQ(dates.warning, GetParam().warning);
}

page::ClosureWords ClinicWords() {
  page::ClosureWords words;
  words.closed = "休診";
  words.specialOpening = "臨時診療";
  return words;
}

// CaseName turns each case's name into the test's suffix, so names must be unique and free of
// spaces and hyphens, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Months, ProfileDatesTest,
    testing::Values(
        ProfileCase{{"ShopInMay"},
                    sample::ShopRules(),
                    {2024y / May, 1},
                    {},
                    "2024/05/01 休業\n2024/05/03 休業\n2024/05/04 休業\n2024/05/05 休業\n"
                    "2024/05/06 休業\n2024/05/08 休業\n2024/05/10 休業\n2024/05/12 休業\n"
                    "2024/05/14 休業\n2024/05/15 休業\n2024/05/19 休業\n2024/05/22 休業\n"
                    "2024/05/26 臨時営業\n2024/05/28 休業\n2024/05/29 休業",
                    ""},
        ProfileCase{{"SixDaysInARowAreNoWarning"},
                    sample::ShopRules(),
                    {2024y / December, 1},
                    {},
                    "2024/12/01 休業\n2024/12/04 休業\n2024/12/08 休業\n2024/12/10 休業\n"
                    "2024/12/11 休業\n2024/12/15 休業\n2024/12/18 休業\n2024/12/22 休業\n"
                    "2024/12/24 休業\n2024/12/25 休業\n2024/12/29 休業\n2024/12/30 休業\n"
                    "2024/12/31 休業",
                    ""},
        ProfileCase{{"SevenDaysMeasuredPastTheMonthShown"},
                    ShopClosedOn28December(),
                    {2024y / December, 1},
                    {},
                    "2024/12/01 休業\n2024/12/04 休業\n2024/12/08 休業\n2024/12/10 休業\n"
                    "2024/12/11 休業\n2024/12/15 休業\n2024/12/18 休業\n2024/12/22 休業\n"
                    "2024/12/24 休業\n2024/12/25 休業\n2024/12/28 休業\n2024/12/29 休業\n"
                    "2024/12/30 休業\n2024/12/31 休業",
                    kSevenDays},
        ProfileCase{{"SevenDaysMeasuredBeforeTheMonthShown"},
                    ShopClosedOn28December(),
                    {2025y / January, 1},
                    {},
                    "2025/01/01 休業\n2025/01/02 休業\n2025/01/03 休業\n2025/01/05 休業\n"
                    "2025/01/08 休業\n2025/01/12 休業\n2025/01/13 休業\n2025/01/14 休業\n"
                    "2025/01/15 休業\n2025/01/19 休業\n2025/01/22 休業\n2025/01/26 休業\n"
                    "2025/01/28 休業\n2025/01/29 休業",
                    kSevenDays},
        ProfileCase{{"AClosureAcrossTwoMonthsShownWarnsOnce"},
                    ShopClosedOn28December(),
                    {2024y / December, 2},
                    {},
                    "2024/12/01 休業\n2024/12/04 休業\n2024/12/08 休業\n2024/12/10 休業\n"
                    "2024/12/11 休業\n2024/12/15 休業\n2024/12/18 休業\n2024/12/22 休業\n"
                    "2024/12/24 休業\n2024/12/25 休業\n2024/12/28 休業\n2024/12/29 休業\n"
                    "2024/12/30 休業\n2024/12/31 休業\n2025/01/01 休業\n2025/01/02 休業\n"
                    "2025/01/03 休業\n2025/01/05 休業\n2025/01/08 休業\n2025/01/12 休業\n"
                    "2025/01/13 休業\n2025/01/14 休業\n2025/01/15 休業\n2025/01/19 休業\n"
                    "2025/01/22 休業\n2025/01/26 休業\n2025/01/28 休業\n2025/01/29 休業",
                    kSevenDays},
        ProfileCase{{"AClinicInItsOwnWords"},
                    [] {
                      koyomi::BusinessRules rules;
                      // Indexed from Sunday as 0, so Thursday is 4; this yields the 2nd, 9th,
                      // 16th, 23rd and 30th.
                      rules.closedWeekdays[Thursday.c_encoding()] = true;
                      // 12 May 2024 is a Sunday, which these rules don't close, yet the special
                      // opening is still expected in the list.
                      rules.singleDays[2024y / May / 12] = {koyomi::SingleDayKind::kOpen, ""};
                      return rules;
                    }(),
                    {2024y / May, 1},
                    ClinicWords(),
                    "2024/05/02 休診\n2024/05/09 休診\n2024/05/12 臨時診療\n2024/05/16 休診\n"
                    "2024/05/23 休診\n2024/05/30 休診",
                    ""},
        ProfileCase{{"AnEmptyMonth"}, {}, {2024y / May, 1}, {}, "", ""}),
    CaseName());

}  // namespace
