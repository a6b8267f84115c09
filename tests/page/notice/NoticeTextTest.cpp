// page::NoticeText: the months' closures as the notice text, exact strings for
// a table of months and rules.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "CaseName.h"
#include "SampleRules.h"
#include "page/notice/NoticeText.h"

namespace {

using namespace std::chrono;
using koyomi::SingleDayKind;

koyomi::BusinessRules HolidaysClosed() {
  koyomi::BusinessRules rules;
  rules.holidaysClosed = true;
  return rules;
}

// closedWeekdays is indexed by c_encoding, where Sunday is 0, Friday 5 and Saturday 6. The weekend
// is therefore not a contiguous range of the array, though its days follow each other in the
// calendar.
koyomi::BusinessRules WeekendFromFriday() {
  koyomi::BusinessRules rules;
  rules.closedWeekdays[Friday.c_encoding()] = true;
  rules.closedWeekdays[Saturday.c_encoding()] = true;
  rules.closedWeekdays[Sunday.c_encoding()] = true;
  return rules;
}

// `rules` is taken by value, so the caller's set stays as it was. A date that already has a single
// day is overwritten, and of a date listed twice the last entry stays.
koyomi::BusinessRules WithDays(
    koyomi::BusinessRules rules,
    const std::vector<std::pair<year_month_day, koyomi::SingleDay>>& days) {
  for (const auto& [date, single] : days) rules.singleDays[date] = single;
  return rules;
}

// 23 May 2024 is itself a Thursday, so two rules close it. The expected text names it only as a
// special closing and leaves it out of the weekly days 2, 9, 16 and 30.
koyomi::BusinessRules ClinicRules() {
  koyomi::BusinessRules rules;
  rules.closedWeekdays[Thursday.c_encoding()] = true;
  rules.singleDays[2024y / May / 23] = {SingleDayKind::kClosed, "院長学会"};
  return rules;
}

// The period starts right after the holiday on Sunday 11 August 2024 and its substitute on the
// 12th, so the days touch but have different reasons. Its dates carry no year.
koyomi::BusinessRules SummerBreak() {
  koyomi::BusinessRules rules = HolidaysClosed();
  rules.periods = {{August / 13, August / 16, "夏季休業"}};
  return rules;
}

// Only these four words are replaced; the others keep what ClosureWords starts with.
page::ClosureWords ClinicWords() {
  page::ClosureWords words;
  words.closedDays = "休診日";
  words.closed = "休診";
  words.specialClosing = "臨時休診";
  words.specialOpening = "臨時診療";
  return words;
}

// An empty `words` in a case means the default words, those of a shop.
struct NoticeCase : NamedCase {
  koyomi::BusinessRules rules;
  page::ShownMonths months;
  page::ClosureWords words;
  std::string expected;
};

class NoticeTextTest : public testing::TestWithParam<NoticeCase> {};

// The whole string is compared, so separators, brackets and the line break between months are
// checked too.
TEST_P(NoticeTextTest, TellsTheMonthsClosures) {
  EXPECT_EQ(page::NoticeText(GetParam().rules, GetParam().months, GetParam().words),
            GetParam().expected);
}

// Three or more closed days in a row become a range, while two are listed singly: 3 to 6 May is
// 3日〜6日, but 21 and 22 September stay apart. A run past the month's end is told to its real end,
// 31 May to 2 June, and June lists its 1st and 2nd again. A month in another year than the one
// before gets its year in the heading. Periods and special closings form parts of their own after
// the regular days, and special closings with the same note share one part even when a week lies
// between them, as 10 and 17 May do.
INSTANTIATE_TEST_SUITE_P(
    Months, NoticeTextTest,
    testing::Values(
        NoticeCase{
            {"ShopInMayRunsHolidaysNotesAndAnOpening"},
            sample::ShopRules(),
            {2024y / May, 1},
            {},
            "【5月の休業日】1日(水)・3日(金・祝)〜6日(月・休)・8日(水)・12日(日)・14日(火)・"
            "15日(水)・19日(日)・22日(水)・28日(火)・29日(水) ／ 10日(金)は臨時休業（棚卸し） ／ "
            "26日(日)は臨時営業"},
        NoticeCase{{"HolidaysOnlyARunEndingOnASubstituteDay"},
                   HolidaysClosed(),
                   {2024y / May, 1},
                   {},
                   "【5月の休業日】3日(金・祝)〜6日(月・休)"},
        NoticeCase{
            {"TwoDaysInARowAreTwoDaysTheDayBetweenHolidaysIsADayOff"},
            WithDays(HolidaysClosed(), {{2026y / September / 23, {SingleDayKind::kOpen, ""}}}),
            {2026y / September, 1},
            {},
            "【9月の休業日】21日(月・祝)・22日(火・休) ／ 23日(水・祝)は臨時営業"},
        NoticeCase{
            {"AYearEndPeriodAcrossTwoMonthsAndTheYear"},
            sample::ShopRules(),
            {2024y / December, 2},
            {},
            "【12月の休業日】1日(日)・4日(水)・8日(日)・10日(火)・11日(水)・15日(日)・18日(水)・"
            "22日(日)・24日(火)・25日(水) ／ 29日(日)〜1月3日(金)は年末年始休業\n"
            "【2025年1月の休業日】5日(日)・8日(水)・12日(日)〜15日(水)・19日(日)・22日(水)・"
            "26日(日)・28日(火)・29日(水) ／ 1日(水・祝)〜3日(金)は年末年始休業"},
        NoticeCase{
            {"AWeekendRunAcrossTheMonthsEnd"},
            WeekendFromFriday(),
            {2024y / May, 2},
            {},
            "【5月の休業日】3日(金・祝)〜5日(日・祝)・10日(金)〜12日(日)・17日(金)〜19日(日)・"
            "24日(金)〜26日(日)・31日(金)〜6月2日(日)\n"
            "【6月の休業日】1日(土)・2日(日)・7日(金)〜9日(日)・14日(金)〜16日(日)・"
            "21日(金)〜23日(日)・28日(金)〜30日(日)"},
        NoticeCase{{"APeriodBesideHolidaysIsAPartOfItsOwn"},
                   SummerBreak(),
                   {2024y / August, 1},
                   {},
                   "【8月の休業日】11日(日・祝)・12日(月・休) ／ 13日(火)〜16日(金)は夏季休業"},
        NoticeCase{{"SpecialClosingsGroupedByTheirNotes"},
                   WithDays({}, {{2024y / May / 10, {SingleDayKind::kClosed, "棚卸し"}},
                                 {2024y / May / 17, {SingleDayKind::kClosed, "棚卸し"}},
                                 {2024y / May / 23, {SingleDayKind::kClosed, "院長学会"}},
                                 {2024y / May / 24, {SingleDayKind::kClosed, "院長学会"}},
                                 {2024y / May / 31, {SingleDayKind::kClosed, ""}}}),
                   {2024y / May, 1},
                   {},
                   "【5月の休業日】10日(金)・17日(金)は臨時休業（棚卸し） ／ "
                   "23日(木)・24日(金)は臨時休業（院長学会） ／ 31日(金)は臨時休業"},
        NoticeCase{{"AClinicInItsOwnWords"},
                   ClinicRules(),
                   {2024y / May, 1},
                   ClinicWords(),
                   "【5月の休診日】2日(木)・9日(木)・16日(木)・30日(木) ／ "
                   "23日(木)は臨時休診（院長学会）"},
        NoticeCase{{"HalfDaysOnTheirOwnInTheClinicsWords"},
                   sample::ClinicRules(),
                   {2024y / May, 1},
                   sample::ClinicRules().words,
                   "【5月の休診日】2日(木)〜6日(月・休)・12日(日)・16日(木)・19日(日)・26日(日)・"
                   "30日(木) ／ 8日(水)・22日(水)は午前休診 ／ 9日(木)は午前休診 ／ "
                   "11日(土)・18日(土)・25日(土)は午後休診 ／ 17日(金)は午後休診（13時まで） ／ "
                   "23日(木)は臨時休診（院長学会）"},
        NoticeCase{{"AnEmptyMonth"}, {}, {2024y / May, 1}, {}, "【5月の休業日】休業日はありません"},
        NoticeCase{{"AnEmptyMonthInTheClinicsWords"},
                   {},
                   {2024y / May, 1},
                   ClinicWords(),
                   "【5月の休診日】休診日はありません"},
        NoticeCase{{"AnOpeningAloneIsNoClosure"},
                   WithDays({}, {{2024y / May / 26, {SingleDayKind::kOpen, "午前のみ"}}}),
                   {2024y / May, 1},
                   {},
                   "【5月の休業日】休業日はありません ／ 26日(日)は臨時営業（午前のみ）"}),
    CaseName());

// 0 and 13 months lie just outside one to twelve. month{13} can be constructed without an error
// and is merely not ok(), so the refusal has to come from NoticeText. The casts to void drop a
// result that is not wanted here.
TEST(NoticeTextTest, NoMonthsNoNotice) {
  EXPECT_THROW((void)page::NoticeText({}, {2024y / May, 0}, {}), std::invalid_argument);
  EXPECT_THROW((void)page::NoticeText({}, {2024y / May, 13}, {}), std::invalid_argument);
  EXPECT_THROW((void)page::NoticeText({}, {2024y / month{13}, 1}, {}), std::invalid_argument);
}

// Rules that close every day: the month's one run is followed a year on, not for ever.
TEST(NoticeTextTest, ARunThatNeverEndsIsFollowedAYear) {
  koyomi::BusinessRules rules;
  // With all seven weekdays closed there is no open day at which a search for the run's end could
  // stop.
  rules.closedWeekdays.fill(true);
  // Only May 2024 is shown, yet the run is told up to 1 June 2025, a year after the first day
  // beyond that month. The end names its year because it differs from the year of the start.
  EXPECT_EQ(page::NoticeText(rules, {2024y / May, 1}, {}),
            "【5月の休業日】1日(水)〜2025年6月1日(日)");
}

}  // namespace
