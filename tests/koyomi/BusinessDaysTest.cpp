/*
 * Checks the rules for a business's open and closed days from three sides: the status and title
 * they give a date, the period lines a user types, and the versioned text lines in which the rules
 * are kept. Small builders make `BusinessRules` values, which parameterized cases pass to
 * `StatusOf`, the parsers and the writer. What is written is read back and compared with the
 * normalized rules, so `Normalized` must keep each status while it drops boxes without effect.
 * Failing input must raise `BusinessDaysError` with the exact message and, for reading, the line
 * number.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SampleRules.h"
#include "TextLines.h"
#include "koyomi/BusinessDays.h"

namespace {

using namespace std::chrono;
using koyomi::BusinessDaysError;
using koyomi::BusinessRules;
using koyomi::ClosurePeriod;
using koyomi::DayKind;
using koyomi::DayStatus;
using koyomi::SingleDay;
using koyomi::SingleDayKind;

// ---- rules the cases share ----

BusinessRules& CloseWeekly(BusinessRules& rules, const weekday w) {
  // `c_encoding` numbers the weekdays from 0 for Sunday to 6 for Saturday; every weekday array of
  // the rules is indexed this way.
  rules.closedWeekdays[w.c_encoding()] = true;
  return rules;
}

// `n` counts from 1 as in 第1, while the array counts from 0, so `n` must be 1 to 5. Like
// `CloseWeekly`, it changes the rules passed in and returns them for further use.
BusinessRules& CloseNth(BusinessRules& rules, const weekday w, const unsigned n) {
  rules.closedNthWeekdays[w.c_encoding()][n - 1] = true;
  return rules;
}

using sample::ClinicRules;
using sample::kClinicLines;
using sample::NamesWithMarks;
using sample::ShopRules;

// The rules come in by value, so a case can change the holiday setting without touching the set it
// started from.
BusinessRules WithHolidays(BusinessRules rules, const bool closed) {
  rules.holidaysClosed = closed;
  return rules;
}

BusinessRules OnlyNth(const weekday w, const unsigned n) {
  BusinessRules rules;
  return CloseNth(rules, w, n);
}

// Sets both the weekly box and the second box of the same weekday. The second says nothing new, so
// it must neither change a status nor survive normalization.
BusinessRules EveryTuesdayAndSecond() {
  BusinessRules rules;
  CloseWeekly(rules, Tuesday);
  return CloseNth(rules, Tuesday, 2);
}

// Stores the periods unchecked. The write error cases need that, as they pass a period without a
// name and one that starts on 30 February.
BusinessRules OnlyPeriods(std::vector<ClosurePeriod> periods) {
  BusinessRules rules;
  rules.periods = std::move(periods);
  return rules;
}

BusinessRules OnlyHolidays(const bool closed) {
  return WithHolidays(BusinessRules{}, closed);
}

// ---- which days of a month close ----

struct MonthCase : NamedCase {
  // `closed` lists the days of `month` in ascending order; the test compares the whole list, so a
  // day too many fails as surely as a missing one.
  BusinessRules rules;
  year_month month;
  std::vector<unsigned> closed;
};

class ClosedDaysTest : public testing::TestWithParam<MonthCase> {};

TEST_P(ClosedDaysTest, ClosesExactlyTheseDays) {
  const MonthCase& c = GetParam();
  std::vector<unsigned> closed;
  // The loop ends at the first day the month does not have: for February 2023 `ok()` fails at 29,
  // so 28 days are asked.
  for (day d{1}; (c.month / d).ok(); ++d) {
    // `IsClosed` is true only for days closed from morning to evening, so half-closed days and
    // special openings do not enter the list.
    if (koyomi::IsClosed(koyomi::StatusOf(c.rules, c.month / d).kind)) {
      closed.push_back(static_cast<unsigned>(d));
    }
  }
  EXPECT_EQ(closed, c.closed);
}

// Where the result is least obvious: with holidays open, 5 May 2024 stays closed because it is a
// Sunday, while 3, 4 and 6 May open. The year-end period closes 30 and 31 December although they
// are a Monday and a Tuesday. A period ending on 29 February ends on the 28th in a year without
// that day, and one that consists of it alone closes nothing then. Single days belong to one year:
// 10 May 2025 is not closed.
INSTANTIATE_TEST_SUITE_P(
    Months, ClosedDaysTest,
    testing::Values(
        // 3-6 May holidays; 14 and 28 May the second and fourth Tuesdays; 26 May opened.
        MonthCase{{"ShopMay2024"},
                  ShopRules(),
                  2024y / May,
                  {1, 3, 4, 5, 6, 8, 10, 12, 14, 15, 19, 22, 28, 29}},
        MonthCase{{"ShopDecember2024IntoThePeriod"},
                  ShopRules(),
                  2024y / December,
                  {1, 4, 8, 10, 11, 15, 18, 22, 24, 25, 29, 30, 31}},
        MonthCase{{"ShopJanuary2025OutOfThePeriod"},
                  ShopRules(),
                  2025y / January,
                  {1, 2, 3, 5, 8, 12, 13, 14, 15, 19, 22, 26, 28, 29}},
        MonthCase{{"FifthFridayOfAMonthWithFive"}, OnlyNth(Friday, 5), 2024y / May, {31}},
        MonthCase{{"FifthFridayOfAMonthWithFour"}, OnlyNth(Friday, 5), 2024y / June, {}},
        MonthCase{{"FirstMondayOnTheFirst"}, OnlyNth(Monday, 1), 2024y / July, {1}},
        MonthCase{{"FirstMondayOnTheSeventh"}, OnlyNth(Monday, 1), 2024y / October, {7}},
        MonthCase{
            {"WeekdayBoxWinsOverItsNth"}, EveryTuesdayAndSecond(), 2024y / May, {7, 14, 21, 28}},
        MonthCase{{"HolidaysClosed"}, OnlyHolidays(true), 2024y / May, {3, 4, 5, 6}},
        MonthCase{{"HolidaysOpen"}, OnlyHolidays(false), 2024y / May, {}},
        MonthCase{{"HolidaysOpenFollowTheWeekdays"},
                  WithHolidays(ShopRules(), false),
                  2024y / May,
                  {1, 5, 8, 10, 12, 14, 15, 19, 22, 28, 29}},
        MonthCase{{"LeapDayPeriodInALeapYear"},
                  OnlyPeriods({{February / 29, February / 29, "閏日"}}),
                  2024y / February,
                  {29}},
        MonthCase{{"LeapDayPeriodInAnotherYear"},
                  OnlyPeriods({{February / 29, February / 29, "閏日"}}),
                  2023y / February,
                  {}},
        MonthCase{{"PeriodOverTheLeapDay"},
                  OnlyPeriods({{February / 28, March / 1, "棚卸し"}}),
                  2024y / February,
                  {28, 29}},
        MonthCase{{"PeriodOverTheLeapDayInAnotherYear"},
                  OnlyPeriods({{February / 28, March / 1, "棚卸し"}}),
                  2023y / March,
                  {1}},
        MonthCase{{"PeriodEndingOnTheLeapDayInAnotherYear"},
                  OnlyPeriods({{February / 27, February / 29, "休業"}}),
                  2023y / February,
                  {27, 28}},
        MonthCase{{"PeriodsRecurEveryYear"},
                  OnlyPeriods({{August / 13, August / 16, "夏季休業"},
                               {August / 30, August / 30, "記念日"}}),
                  2031y / August,
                  {13, 14, 15, 16, 30}},
        MonthCase{{"SingleDaysOfOtherMonthsStayThere"},
                  ShopRules(),
                  2025y / May,
                  {3, 4, 5, 6, 7, 11, 13, 14, 18, 21, 25, 27, 28}}),
    CaseName{});

// ---- why a date is open or closed ----

struct StatusCase : NamedCase {
  // `date` may be one that does not exist; `title` is the complete text expected for the day,
  // empty when there is nothing to say.
  BusinessRules rules;
  year_month_day date;
  DayKind kind;
  std::string title;  // in the rules' own words
};

class DayStatusTest : public testing::TestWithParam<StatusCase> {};

// The title is built from the status and the words of the same rules, because the status alone
// does not settle whether a clinic or a shop is speaking.
TEST_P(DayStatusTest, GivesKindAndTitle) {
  const StatusCase& c = GetParam();
  const DayStatus status = koyomi::StatusOf(c.rules, c.date);
  EXPECT_EQ(status.kind, c.kind);
  EXPECT_EQ(koyomi::DayTitle(status, c.rules.words), c.title);
  // Without words, the defaults: a shop's rules read as before.
  if (c.rules.words == koyomi::BusinessWords{}) {
    EXPECT_EQ(koyomi::DayTitle(status), c.title);
  }
}

// Works on a fresh copy of the shop's rules; an entry already set for that date is replaced.
BusinessRules ShopWith(const year_month_day date, const SingleDay single) {
  BusinessRules rules = ShopRules();
  rules.singleDays[date] = single;
  return rules;
}

// The cases fix which rule wins: a single day before a period, a period before a closed holiday, a
// closed holiday before the weekday. A holiday's name stays in front even when another rule
// decides, as in 元日・年末年始休業. When the holiday itself is the reason, it stands alone: 5 May 2024 is
// also a Sunday, yet 定休日 is added only once holidays are open. A date that does not exist gives an
// open day without a title and raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Days, DayStatusTest,
    testing::Values(
        StatusCase{
            {"WeeklyClosing"}, ShopRules(), 2024y / May / 15, DayKind::kWeeklyClosing, "定休日"},
        StatusCase{
            {"NthClosing"}, ShopRules(), 2024y / May / 14, DayKind::kWeeklyClosing, "定休日"},
        StatusCase{{"OpenDay"}, ShopRules(), 2024y / May / 16, DayKind::kOpen, ""},
        StatusCase{{"HolidayClosedByItself"},
                   ShopRules(),
                   2024y / May / 5,
                   DayKind::kHolidayClosing,
                   "こどもの日"},
        StatusCase{{"OpenHolidaysOnAClosedWeekday"},
                   WithHolidays(ShopRules(), false),
                   2024y / May / 5,
                   DayKind::kWeeklyClosing,
                   "こどもの日・定休日"},
        StatusCase{{"OpenHoliday"},
                   WithHolidays(ShopRules(), false),
                   2024y / May / 3,
                   DayKind::kOpen,
                   "憲法記念日"},
        StatusCase{{"SpecialClosingWithNote"},
                   ShopRules(),
                   2024y / May / 10,
                   DayKind::kSpecialClosing,
                   "臨時休業：棚卸し"},
        StatusCase{{"SpecialOpeningOnAClosedSunday"},
                   ShopRules(),
                   2024y / May / 26,
                   DayKind::kSpecialOpening,
                   "臨時営業"},
        StatusCase{{"SpecialOpeningOnAClosedHoliday"},
                   ShopWith(2024y / May / 3, {SingleDayKind::kOpen, "午前のみ"}),
                   2024y / May / 3,
                   DayKind::kSpecialOpening,
                   "憲法記念日・臨時営業：午前のみ"},
        StatusCase{{"SpecialOpeningInAPeriod"},
                   ShopWith(2024y / December / 30, {SingleDayKind::kOpen, ""}),
                   2024y / December / 30,
                   DayKind::kSpecialOpening,
                   "臨時営業"},
        StatusCase{{"SpecialClosingOnAnOpenDay"},
                   ShopWith(2024y / May / 16, {SingleDayKind::kClosed, ""}),
                   2024y / May / 16,
                   DayKind::kSpecialClosing,
                   "臨時休業"},
        StatusCase{{"PeriodOnASunday"},
                   ShopRules(),
                   2024y / December / 29,
                   DayKind::kPeriodClosing,
                   "年末年始休業"},
        StatusCase{{"PeriodOnAHoliday"},
                   ShopRules(),
                   2025y / January / 1,
                   DayKind::kPeriodClosing,
                   "元日・年末年始休業"},
        StatusCase{{"NoSuchDate"}, ShopRules(), 2023y / February / 29, DayKind::kOpen, ""}),
    CaseName{});

// ---- half days: which rule names a day ----

BusinessRules ClinicWith(const year_month_day date, const SingleDay single) {
  // The counterpart of `ShopWith` for the clinic: a copy with one date set or replaced.
  BusinessRules rules = ClinicRules();
  rules.singleDays[date] = single;
  return rules;
}

BusinessRules ClinicHolidaysOpen() {
  BusinessRules rules = ClinicRules();
  rules.holidaysClosed = false;
  return rules;
}

// Empties the words back to their defaults and keeps every other rule, so the same Saturday reads
// 午後休 where the clinic says 午後休診.
BusinessRules ClinicInShopWords() {
  BusinessRules rules = ClinicRules();
  rules.words = {};
  return rules;
}

// 毎週土曜 午後 with 第2土曜 closed all day.
BusinessRules SaturdayAfternoonsButTheSecond() {
  // A half-day rule has two parts: the box that says when it applies and the half that is closed.
  // The half is kept once per weekday and serves the weekly and the nth boxes alike.
  BusinessRules rules;
  rules.halfClosedWeekdays[Saturday.c_encoding()] = true;
  rules.closedHalves[Saturday.c_encoding()] = koyomi::DayHalf::kAfternoon;
  return CloseNth(rules, Saturday, 2);
}

// Every Wednesday closed, and its 第2 half-closed too (the dialog cannot say
// it, a hand-edited comment can).
BusinessRules WednesdaysAndASecondHalf() {
  // `2 - 1` keeps the ordinal readable: the second Wednesday at index 1. `closedHalves` is left at
  // its default.
  BusinessRules rules;
  CloseWeekly(rules, Wednesday);
  rules.halfClosedNthWeekdays[Wednesday.c_encoding()][2 - 1] = true;
  return rules;
}

// A whole-day closing beats a half day whichever of the two is weekly and which is nth: on 11 May
// 2024, the second Saturday, 定休日 wins over the afternoon rule. Periods and closed holidays beat
// half days as well. A single day beats them all, even when it opens more than the rule did: the
// half day set for Thursday 9 May leaves the afternoon of a closed weekday open.
INSTANTIATE_TEST_SUITE_P(
    HalfDays, DayStatusTest,
    testing::Values(
        StatusCase{{"AfternoonEverySaturday"},
                   ClinicRules(),
                   2024y / May / 18,
                   DayKind::kAfternoonClosing,
                   "午後休診"},
        StatusCase{{"AfternoonInShopWords"},
                   ClinicInShopWords(),
                   2024y / May / 25,
                   DayKind::kAfternoonClosing,
                   "午後休"},
        StatusCase{{"MorningOnTheSecondWednesday"},
                   ClinicRules(),
                   2024y / May / 8,
                   DayKind::kMorningClosing,
                   "午前休診"},
        StatusCase{{"FourthWednesdayMorning"},
                   ClinicRules(),
                   2024y / May / 22,
                   DayKind::kMorningClosing,
                   "午前休診"},
        StatusCase{{"ThirdWednesdayOpen"}, ClinicRules(), 2024y / May / 15, DayKind::kOpen, ""},
        StatusCase{{"ClosedWeekdayInTheClinicsWord"},
                   ClinicRules(),
                   2024y / May / 16,
                   DayKind::kWeeklyClosing,
                   "休診日"},
        StatusCase{{"ClosedHolidayBeatsTheHalfDay"},
                   ClinicRules(),
                   2024y / May / 4,
                   DayKind::kHolidayClosing,
                   "みどりの日"},
        StatusCase{{"OpenHolidayFollowsTheHalfDay"},
                   ClinicHolidaysOpen(),
                   2024y / May / 4,
                   DayKind::kAfternoonClosing,
                   "みどりの日・午後休診"},
        StatusCase{{"PeriodBeatsTheHalfDay"},
                   ClinicRules(),
                   2024y / August / 10,
                   DayKind::kPeriodClosing,
                   "夏季休診"},
        StatusCase{{"NthClosedAllDayBeatsTheWeeklyHalf"},
                   SaturdayAfternoonsButTheSecond(),
                   2024y / May / 11,
                   DayKind::kWeeklyClosing,
                   "定休日"},
        StatusCase{{"WeeklyHalfOnTheOtherSaturdays"},
                   SaturdayAfternoonsButTheSecond(),
                   2024y / May / 4,
                   DayKind::kAfternoonClosing,
                   "みどりの日・午後休"},
        StatusCase{{"WeekdayClosedAllDayBeatsItsNthHalf"},
                   WednesdaysAndASecondHalf(),
                   2024y / May / 8,
                   DayKind::kWeeklyClosing,
                   "定休日"},
        StatusCase{{"SpecialClosingInTheClinicsWord"},
                   ClinicRules(),
                   2024y / May / 23,
                   DayKind::kSpecialClosing,
                   "臨時休診：院長学会"},
        StatusCase{{"SingleAfternoonWithATime"},
                   ClinicRules(),
                   2024y / May / 17,
                   DayKind::kSpecialAfternoonClosing,
                   "午後休診：13時まで"},
        StatusCase{{"SingleMorningOpensAClosedThursday"},
                   ClinicRules(),
                   2024y / May / 9,
                   DayKind::kSpecialMorningClosing,
                   "午前休診"},
        StatusCase{{"SingleMorningInAPeriod"},
                   ClinicWith(2024y / August / 13, {SingleDayKind::kMorningClosed, "午後のみ"}),
                   2024y / August / 13,
                   DayKind::kSpecialMorningClosing,
                   "午前休診：午後のみ"},
        StatusCase{{"SingleAfternoonOnAClosedHoliday"},
                   ClinicWith(2024y / May / 3, {SingleDayKind::kAfternoonClosed, ""}),
                   2024y / May / 3,
                   DayKind::kSpecialAfternoonClosing,
                   "憲法記念日・午後休診"},
        StatusCase{{"SpecialOpeningBeatsTheHalfDay"},
                   ClinicWith(2024y / May / 25, {SingleDayKind::kOpen, "終日診療"}),
                   2024y / May / 25,
                   DayKind::kSpecialOpening,
                   "臨時診療：終日診療"},
        StatusCase{{"SpecialClosingBeatsTheHalfDay"},
                   ClinicWith(2024y / May / 11, {SingleDayKind::kClosed, ""}),
                   2024y / May / 11,
                   DayKind::kSpecialClosing,
                   "臨時休診"}),
    CaseName{});

// What each kind of day is: closed all day, for half of it (which half), set
// by hand, and the fill a page gives it.
struct KindCase : NamedCase {
  // `half` counts only when `halfClosed` is set, and `fill` only when the kind is not `kOpen`. The
  // `{}` entries elsewhere are placeholders and expect nothing.
  DayKind kind;
  bool closed, halfClosed, single;
  koyomi::DayHalf half;
  koyomi::DayFill fill;
};

class DayKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(DayKindTest, SaysWhatItIs) {
  const KindCase& c = GetParam();
  EXPECT_EQ(koyomi::IsClosed(c.kind), c.closed);
  EXPECT_EQ(koyomi::IsHalfClosed(c.kind), c.halfClosed);
  EXPECT_EQ(koyomi::IsSingleDay(c.kind), c.single);
  // A half is asked for only where the kind has one; the table gives no expected half for the
  // other kinds.
  if (c.halfClosed) {
    EXPECT_EQ(koyomi::ClosedHalfOf(c.kind), c.half);
  }
  // An open day has no fill to compare, so `FillOf` is not asked about it.
  if (c.kind != DayKind::kOpen) {
    EXPECT_EQ(koyomi::FillOf(c.kind), c.fill);
  }
}

using koyomi::DayFill;
using koyomi::DayHalf;

// A half day set by hand shares its fill with the half day that follows from a rule; only
// `IsSingleDay` tells the two apart. The two whole-day single kinds have fills of their own, while
// the weekly, period and holiday closings share `kClosed`.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DayKindTest,
    testing::Values(
        KindCase{{"Open"}, DayKind::kOpen, false, false, false, {}, {}},
        KindCase{{"Weekly"}, DayKind::kWeeklyClosing, true, false, false, {}, DayFill::kClosed},
        KindCase{{"Period"}, DayKind::kPeriodClosing, true, false, false, {}, DayFill::kClosed},
        KindCase{{"Holiday"}, DayKind::kHolidayClosing, true, false, false, {}, DayFill::kClosed},
        KindCase{{"SpecialClosing"},
                 DayKind::kSpecialClosing,
                 true,
                 false,
                 true,
                 {},
                 DayFill::kSpecialClosing},
        KindCase{{"SpecialOpening"},
                 DayKind::kSpecialOpening,
                 false,
                 false,
                 true,
                 {},
                 DayFill::kSpecialOpening},
        KindCase{{"MorningByRule"},
                 DayKind::kMorningClosing,
                 false,
                 true,
                 false,
                 DayHalf::kMorning,
                 DayFill::kMorningClosing},
        KindCase{{"AfternoonByRule"},
                 DayKind::kAfternoonClosing,
                 false,
                 true,
                 false,
                 DayHalf::kAfternoon,
                 DayFill::kAfternoonClosing},
        KindCase{{"SingleMorning"},
                 DayKind::kSpecialMorningClosing,
                 false,
                 true,
                 true,
                 DayHalf::kMorning,
                 DayFill::kMorningClosing},
        KindCase{{"SingleAfternoon"},
                 DayKind::kSpecialAfternoonClosing,
                 false,
                 true,
                 true,
                 DayHalf::kAfternoon,
                 DayFill::kAfternoonClosing}),
    CaseName{});

// Normalized rules give every date of two years the status the rules gave.
struct NormalizedCase : NamedCase {
  BusinessRules rules;
};

class NormalizedTest : public testing::TestWithParam<NormalizedCase> {};

// Normalizing may change how the rules are stored but not what they mean, so whole statuses are
// compared and not only their kinds.
TEST_P(NormalizedTest, KeepsEveryStatus) {
  const BusinessRules& rules = GetParam().rules;
  const BusinessRules normalized = koyomi::Normalized(rules);
  // A second pass must find nothing left to drop; comparisons of read rules with `Normalized`
  // rules rest on there being one final form.
  EXPECT_EQ(koyomi::Normalized(normalized), normalized);
  // Covers 366 days of 2024 and 365 of 2025, so 29 February and a year without it are both
  // included. The end date itself is left out.
  for (sys_days day{2024y / January / 1}; day < sys_days{2026y / January / 1}; day += days{1}) {
    EXPECT_EQ(koyomi::StatusOf(normalized, year_month_day{day}),
              koyomi::StatusOf(rules, year_month_day{day}))
        << (day - sys_days{2024y / January / 1}).count() << " days after 2024-01-01";
  }
}

// Every half-day box beside whole-day ones, both halves among the weekdays,
// and a half chosen for a weekday without half-day rules.
BusinessRules HalvesEverywhere() {
  // Starts with Wednesday closed every week. The second-Wednesday half box set there is
  // overwritten by the loop, which gives each weekday its first, third and fifth boxes.
  BusinessRules rules = WednesdaysAndASecondHalf();
  for (unsigned w = 0; w < 7; ++w) {
    rules.halfClosedNthWeekdays[w] = {true, false, true, false, true};
    // Even indexes (Sunday, Tuesday, Thursday, Saturday) get the afternoon and odd ones the
    // morning, so both halves occur among the weekdays.
    rules.closedHalves[w] = w % 2 == 0 ? DayHalf::kAfternoon : DayHalf::kMorning;
  }
  rules.halfClosedWeekdays[Friday.c_encoding()] = true;
  CloseNth(rules, Monday, 3);
  CloseNth(rules, Monday, 1);
  // Must come after the loop, which would fill these boxes again. It leaves Thursday with a chosen
  // half, the afternoon, but no rule that uses it.
  rules.halfClosedNthWeekdays[Thursday.c_encoding()] = {};
  return rules;
}

INSTANTIATE_TEST_SUITE_P(Rules, NormalizedTest,
                         testing::Values(NormalizedCase{{"Clinic"}, ClinicRules()},
                                         NormalizedCase{{"Shop"}, ShopRules()},
                                         NormalizedCase{{"HalvesEverywhere"}, HalvesEverywhere()},
                                         NormalizedCase{{"SaturdayAfternoonsButTheSecond"},
                                                        SaturdayAfternoonsButTheSecond()}),
                         CaseName{});

// Looks at the stored boxes themselves, because `KeepsEveryStatus` would also pass if nothing were
// dropped.
TEST(NormalizedTest, DropsTheHalfDayBoxesThatMeanNothing) {
  const BusinessRules normalized = koyomi::Normalized(HalvesEverywhere());
  // Wednesday is closed every week: no half-day rule of it stays.
  EXPECT_EQ(normalized.halfClosedNthWeekdays[Wednesday.c_encoding()], (std::array<bool, 5>{}));
  // Friday is half-closed every week: its nth half-day boxes say it again.
  EXPECT_EQ(normalized.halfClosedNthWeekdays[Friday.c_encoding()], (std::array<bool, 5>{}));
  // The weekly box must stay when the nth boxes go, or Friday would lose its half day altogether.
  EXPECT_TRUE(normalized.halfClosedWeekdays[Friday.c_encoding()]);
  // The first Monday is closed all day; the fifth stays half-closed.
  EXPECT_EQ(normalized.halfClosedNthWeekdays[Monday.c_encoding()],
            (std::array<bool, 5>{false, false, false, false, true}));
  // Thursday has no half-day rule: its half is the default again.
  EXPECT_EQ(normalized.closedHalves[Thursday.c_encoding()], DayHalf{});
  // Tuesday keeps its half-day boxes, so its chosen half still means something and must not fall
  // back to the default.
  EXPECT_EQ(normalized.closedHalves[Tuesday.c_encoding()], DayHalf::kAfternoon);
}

// `DayTitle` puts the holiday's name in front of the reason, while `DayReason` leaves it out
// unless the holiday is the reason itself, as on 5 May. The optional separator replaces only the ：
// before the note; the ・ after the holiday's name stays.
TEST(DayStatusTest, GivesThePartsOfTheReason) {
  const DayStatus period = koyomi::StatusOf(ShopRules(), 2025y / January / 1);
  EXPECT_EQ(period.name, "年末年始休業");
  EXPECT_EQ(period.holiday, "元日");
  EXPECT_EQ(koyomi::DayReason(period), "年末年始休業");
  const DayStatus special = koyomi::StatusOf(ShopRules(), 2024y / May / 10);
  EXPECT_EQ(special.note, "棚卸し");
  EXPECT_EQ(special.holiday, std::nullopt);
  EXPECT_EQ(koyomi::DayReason(special), "臨時休業：棚卸し");
  EXPECT_EQ(koyomi::DayReason(special, " "), "臨時休業 棚卸し");
  const DayStatus onHoliday = koyomi::StatusOf(
      ShopWith(2024y / May / 3, {SingleDayKind::kOpen, "午前のみ"}), 2024y / May / 3);
  EXPECT_EQ(koyomi::DayTitle(onHoliday, " "), "憲法記念日・臨時営業 午前のみ");
  EXPECT_EQ(koyomi::DayReason(koyomi::StatusOf(ShopRules(), 2024y / May / 5)), "こどもの日");
}

// ---- the period lines the user types ----

struct PeriodLinesCase : NamedCase {
  // The periods are expected in the order of their lines; a line with one date gives a period
  // whose first and last day are equal.
  std::string text;
  std::vector<ClosurePeriod> periods;
};

class PeriodLinesTest : public testing::TestWithParam<PeriodLinesCase> {};

TEST_P(PeriodLinesTest, ReadsThePeriods) {
  const PeriodLinesCase& c = GetParam();
  const std::vector<ClosurePeriod> periods = koyomi::ParseClosurePeriods(c.text);
  EXPECT_EQ(periods, c.periods);
  // What the box shows again reads back the same.
  EXPECT_EQ(koyomi::ParseClosurePeriods(koyomi::ClosurePeriodLines(periods)), periods);
}

// Digits, slash, dash and spaces may be full-width, and ～ or 〜 may stand for the dash. Space
// around the name is cut off but space inside it stays: 夏季 休業 keeps its gap. Blank lines add no
// period.
INSTANTIATE_TEST_SUITE_P(
    Lines, PeriodLinesTest,
    testing::Values(
        PeriodLinesCase{{"IntoTheNextYear"},
                        "12/29-1/3 年末年始休業",
                        {{December / 29, January / 3, "年末年始休業"}}},
        PeriodLinesCase{{"FullWidthDigitsAndTilde"},
                        "８/１３～８/１６ 夏季休業",
                        {{August / 13, August / 16, "夏季休業"}}},
        PeriodLinesCase{
            {"WaveDash"}, "8/13〜8/16 夏季休業", {{August / 13, August / 16, "夏季休業"}}},
        PeriodLinesCase{{"OneDay"}, "5/19 創立記念日", {{May / 19, May / 19, "創立記念日"}}},
        PeriodLinesCase{{"FullWidthSlashAndSpaces"},
                        "　２／２９　閏日　",
                        {{February / 29, February / 29, "閏日"}}},
        PeriodLinesCase{{"SpacesAroundTheDashAndInTheName"},
                        "8/13 － 8/16  夏季 休業 ",
                        {{August / 13, August / 16, "夏季 休業"}}},
        PeriodLinesCase{
            {"NoSpaceBeforeTheName"}, "5/19創立記念日", {{May / 19, May / 19, "創立記念日"}}},
        PeriodLinesCase{
            {"SeveralLinesWithBlankOnes"},
            "12/29-1/3 年末年始休業\r\n\r\n  \n8/13～8/16 夏季休業\n",
            {{December / 29, January / 3, "年末年始休業"}, {August / 13, August / 16, "夏季休業"}}},
        PeriodLinesCase{{"Empty"}, "", {}}),
    CaseName{});

struct PeriodLengthCase : NamedCase {
  // `days` counts both ends, and `intoNextYear` is true when the last day comes before the first
  // in the calendar.
  ClosurePeriod period;
  int days;
  bool intoNextYear;
};

class PeriodLengthTest : public testing::TestWithParam<PeriodLengthCase> {};

// The length agrees with the days StatusOf closes in a year and the next
// without 29 February (2025-2026).
TEST_P(PeriodLengthTest, CountsTheDaysItCloses) {
  const PeriodLengthCase& c = GetParam();
  EXPECT_EQ(koyomi::PeriodDays(c.period), c.days);
  EXPECT_EQ(koyomi::RunsIntoNextYear(c.period), c.intoNextYear);
  BusinessRules rules;
  rules.periods = {c.period};
  int closed = 0;
  // Both starting years avoid 29 February: a period that crosses New Year runs from 2025 into
  // 2026, and any other stays in 2026.
  const year first{c.intoNextYear ? 2025 : 2026};
  // Counts forward from the first day until `StatusOf` gives something else. The limit on `closed`
  // stops the loop even if the period were to close every day of the year.
  for (sys_days day{first / c.period.first}; closed <= 366; day += days{1}) {
    if (StatusOf(rules, year_month_day{day}).kind != DayKind::kPeriodClosing) break;
    ++closed;
  }
  // In 2026 the date 29 February converts to 1 March, a day this period does not close, so the
  // count would be 0 against a length of 1.
  if (c.period.first != February / 29) {
    EXPECT_EQ(closed, c.days);
  }
}

// 29 December to 3 January is three days in each year, so 6. With its ends reversed, 10 March to 1
// March is taken to run into the next year and leaves out only 2 to 9 March: 365 - 8 = 357. From 1
// March to 27 February only the 28th stays open, so 364.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodLengthTest,
    testing::Values(
        PeriodLengthCase{{"YearEnd"}, {December / 29, January / 3, "年末年始休業"}, 6, true},
        PeriodLengthCase{{"ReversedByMistake"}, {March / 10, March / 1, "棚卸し"}, 357, true},
        PeriodLengthCase{{"InOneYear"}, {March / 1, March / 10, "棚卸し"}, 10, false},
        PeriodLengthCase{{"OneDay"}, {May / 19, May / 19, "創立記念日"}, 1, false},
        PeriodLengthCase{{"LeapDayAlone"}, {February / 29, February / 29, "閏日"}, 1, false},
        PeriodLengthCase{{"AllButADay"}, {March / 1, February / 27, "休業"}, 364, true}),
    CaseName{});

struct PeriodErrorCase : NamedCase {
  // `line` counts from 1 and includes blank lines; `message` is the complete text, beginning with
  // that same number.
  std::string text;
  int line;
  std::string message;
};

class PeriodLineErrorTest : public testing::TestWithParam<PeriodErrorCase> {};

TEST_P(PeriodLineErrorTest, NamesTheLineAndTheFault) {
  const PeriodErrorCase& c = GetParam();
  // The error is caught by hand because its line and text are compared, which `EXPECT_THROW` would
  // not do.
  try {
    static_cast<void>(koyomi::ParseClosurePeriods(c.text));
    // Reached only when parsing raised nothing; without it, accepted input would pass the test
    // silently.
    ADD_FAILURE() << "no error";
  } catch (const BusinessDaysError& error) {
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(std::string{error.what()}, c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PeriodLineErrorTest,
    testing::Values(
        PeriodErrorCase{{"NoDate"},
                        "夏季休業 8/13",
                        1,
                        "1行目: 日付が読めません。「12/29-1/3 年末年始休業」や「5/19 "
                        "創立記念日」のように書いてください。"},
        PeriodErrorCase{{"NoSuchDayOnTheSecondLine"},
                        "12/29-1/3 年末年始休業\n2/30 棚卸し",
                        2,
                        "2行目: 2月30日はありません。"},
        PeriodErrorCase{
            {"NoSuchMonthAfterBlankLines"}, "\r\n\r\n13/1 棚卸し", 3, "3行目: 13月はありません。"},
        PeriodErrorCase{
            {"YearBeforeTheDate"}, "2024/5/10 棚卸し", 1, "1行目: 2024月はありません。"},
        PeriodErrorCase{{"NoSuchEndDay"}, "8/13～8/32 夏季休業", 1, "1行目: 8月32日はありません。"},
        PeriodErrorCase{{"NoEndDate"},
                        "12/29- 年末年始休業",
                        1,
                        "1行目: 終わりの日付が読めません。「12/29-1/3 "
                        "年末年始休業」のように書いてください。"},
        PeriodErrorCase{{"NoName"}, "5/19", 1, "1行目: 休業期間の名前がありません。"},
        PeriodErrorCase{
            {"NoNameButSpaces"}, "8/13-8/16　 ", 1, "1行目: 休業期間の名前がありません。"}),
    CaseName{});

// ---- notes ----

TEST(NoteTest, TakesTwentyCharactersAtMost) {
  EXPECT_NO_THROW(koyomi::CheckNote(""));
  EXPECT_NO_THROW(koyomi::CheckNote("午前のみ"));
  // Twenty characters are allowed although they take 60 bytes in UTF-8: the limit counts
  // characters.
  EXPECT_NO_THROW(koyomi::CheckNote("一二三四五六七八九十一二三四五六七八九十"));
  EXPECT_THROW(koyomi::CheckNote("一二三四五六七八九十一二三四五六七八九十一"), BusinessDaysError);
  // A note is written on one line of the rules, so a line break inside it would start a line that
  // cannot be read back.
  EXPECT_THROW(koyomi::CheckNote("午前\n午後"), BusinessDaysError);
  // The first two bytes of a character that needs three, hence not valid UTF-8.
  EXPECT_THROW(koyomi::CheckNote("\xE5\x8D"), BusinessDaysError);  // cut short
}

// ---- the rules' lines ----

// The lines, each ending in CR LF here so that a case reads as one text.
constexpr const char* kShopLines =
    "makesorvane 営業日 1\r\n"
    "定休日: 水 日\r\n"
    "第n定休日: 第2火 第4火\r\n"
    "祝日: 休み\r\n"
    "休業期間: 12/29-1/3 年末年始休業\r\n"
    "臨時休業: 2024-05-10 棚卸し\r\n"
    "臨時営業: 2024-05-26\r\n";

// Ends the last line with CR LF as well, so the result has the same form as `kShopLines`.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(RulesLinesTest, WritesTheShopAsTheIssueShows) {
  EXPECT_EQ(Joined(koyomi::WriteRulesLines(ShopRules())), kShopLines);
}

BusinessRules NthOutOfOrder() {
  // Sets the boxes in mixed order to show that the lines do not follow it: they go by weekday from
  // Monday, then by n. Sunday has index 0 but is written last.
  BusinessRules rules;
  CloseNth(rules, Friday, 1);
  CloseNth(rules, Monday, 5);
  CloseNth(rules, Tuesday, 4);
  CloseNth(rules, Tuesday, 2);
  CloseNth(rules, Sunday, 3);
  return rules;
}

BusinessRules EveryWeekdayAndMore() {
  // The periods stand with August before May and the single days out of date order, with openings
  // and a closing mixed. In the lines the periods must keep their order, while the single days are
  // sorted by date, closings before openings.
  BusinessRules rules;
  for (unsigned w = 0; w < 7; ++w) CloseWeekly(rules, weekday{w});
  rules.periods = {{August / 13, August / 16, "夏季休業"}, {May / 19, May / 19, "創立記念日"}};
  rules.singleDays[2031y / March / 2] = {SingleDayKind::kOpen, "午前のみ"};
  rules.singleDays[2024y / May / 26] = {SingleDayKind::kClosed, ""};
  rules.singleDays[2023y / January / 9] = {SingleDayKind::kOpen, ""};
  return rules;
}

struct LinesCase : NamedCase {
  // `lines` is the exact text the writer must give, with CR LF after each line.
  BusinessRules rules;
  std::string lines;
};

class RulesLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(RulesLinesTest, WritesTheLinesAndReadsThemBack) {
  const LinesCase& c = GetParam();
  const std::vector<std::string> lines = koyomi::WriteRulesLines(c.rules);
  EXPECT_EQ(Joined(lines), c.lines);
  // Compared with the normalized rules because the writer leaves out boxes without effect: every
  // Tuesday plus the second one is written as 火 alone and reads back without the second box.
  EXPECT_EQ(koyomi::ReadRulesLines(lines), koyomi::Normalized(c.rules));
}

// The 祝日 line is written even when there are no rules, whereas keys without a value are left out.
// Marks such as `-->` and `&amp;` pass through unchanged here, since no coding function is given.
INSTANTIATE_TEST_SUITE_P(
    Lines, RulesLinesTest,
    testing::Values(LinesCase{{"Shop"}, ShopRules(), kShopLines},
                    LinesCase{
                        {"NoRules"}, BusinessRules{}, "makesorvane 営業日 1\r\n祝日: 営業\r\n"},
                    LinesCase{{"NthByWeekdayThenN"},
                              NthOutOfOrder(),
                              "makesorvane 営業日 1\r\n第n定休日: 第5月 第2火 第4火 第1金 第3日\r\n"
                              "祝日: 営業\r\n"},
                    LinesCase{{"WeeklyBoxDropsItsNth"},
                              EveryTuesdayAndSecond(),
                              "makesorvane 営業日 1\r\n定休日: 火\r\n祝日: 営業\r\n"},
                    LinesCase{{"EveryWeekdayPeriodsInTheirOrderDaysInDateOrder"},
                              EveryWeekdayAndMore(),
                              "makesorvane 営業日 1\r\n"
                              "定休日: 月 火 水 木 金 土 日\r\n"
                              "祝日: 営業\r\n"
                              "休業期間: 8/13-8/16 夏季休業\r\n"
                              "休業期間: 5/19 創立記念日\r\n"
                              "臨時休業: 2024-05-26\r\n"
                              "臨時営業: 2023-01-09\r\n"
                              "臨時営業: 2031-03-02 午前のみ\r\n"},
                    LinesCase{{"NamesAndNotesAsTheyAre"},
                              NamesWithMarks(),
                              "makesorvane 営業日 1\r\n"
                              "祝日: 営業\r\n"
                              "休業期間: 2/29 A&B-C--D -->\r\n"
                              "臨時休業: 2024-05-10 &amp; <!-- x\r\n"}),
    CaseName{});

// What holds the lines writes their free texts its own way, and only those:
// the dates and keys stay as they are.
std::string Bracketed(const std::string_view text) {
  // Makes the coding visible in the output: a bracketed text has passed through it exactly once.
  return "[" + std::string{text} + "]";
}

std::string Unbracketed(const std::string_view text) {
  // A text without brackets comes back altered, so a name or note that missed the coding when
  // written, or a date that was wrongly sent through the decoding, makes the comparison fail.
  return text.starts_with('[') && text.ends_with(']') ? std::string{text.substr(1, text.size() - 2)}
                                                      : "unbracketed " + std::string{text};
}

TEST(RulesLinesTest, FreeTextsGoThroughTheirCodingBothWays) {
  BusinessRules rules = NamesWithMarks();
  // Adds a day with an empty note: its line ends after the date, without a pair of brackets, so an
  // empty note is not coded at all.
  rules.singleDays[2024y / May / 26] = {SingleDayKind::kOpen, ""};
  const std::vector<std::string> lines = koyomi::WriteRulesLines(rules, Bracketed);
  EXPECT_EQ(Joined(lines),
            "makesorvane 営業日 1\r\n"
            "祝日: 営業\r\n"
            "休業期間: 2/29 [A&B-C--D -->]\r\n"
            "臨時休業: 2024-05-10 [&amp; <!-- x]\r\n"
            "臨時営業: 2024-05-26\r\n");
  EXPECT_EQ(koyomi::ReadRulesLines(lines, Unbracketed), rules);
}

// Pads each line first and then adds empty or blank lines at the start, in the middle and at the
// end. The header is then no longer the first element, and reading must still find it.
TEST(RulesLinesTest, ReadsBlankLinesAndSpaceAroundThem) {
  std::vector<std::string> lines = TextLines(kShopLines);
  for (std::string& line : lines) line = "  " + line + "\t";
  lines.insert(lines.begin(), "");
  lines.insert(lines.begin() + 3, " ");
  lines.push_back("");
  EXPECT_EQ(koyomi::ReadRulesLines(lines), ShopRules());
}

struct WriteErrorCase : NamedCase {
  BusinessRules rules;
};

class RulesLinesWriteErrorTest : public testing::TestWithParam<WriteErrorCase> {};

TEST_P(RulesLinesWriteErrorTest, RefusesWhatCannotBeReadBack) {
  // Only the type of the error is checked here; the exact messages of the writer are compared in
  // `SecondVersionWriteErrorTest`.
  EXPECT_THROW(static_cast<void>(koyomi::WriteRulesLines(GetParam().rules)), BusinessDaysError);
}

// Puts the note straight into the map without `CheckNote`, so that the writer has to notice a bad
// one itself.
BusinessRules WithNote(const std::string& note) {
  BusinessRules rules;
  rules.singleDays[2024y / May / 10] = {SingleDayKind::kClosed, note};
  return rules;
}

// Each of these would give a line that fails or changes its meaning on reading: the line break
// would split a note in two, and a period without a name or with 30 February is refused by the
// reader.
INSTANTIATE_TEST_SUITE_P(
    Lines, RulesLinesWriteErrorTest,
    testing::Values(
        WriteErrorCase{{"NoteTooLong"}, WithNote("一二三四五六七八九十一二三四五六七八九十一")},
        WriteErrorCase{{"NoteWithALineBreak"}, WithNote("午前\r\n-->")},
        WriteErrorCase{{"PeriodWithoutAName"}, OnlyPeriods({{May / 19, May / 19, ""}})},
        WriteErrorCase{{"PeriodOfNoDate"}, OnlyPeriods({{February / 30, March / 1, "x"}})}),
    CaseName{});

struct DamagedCase : NamedCase {
  // `line` is 0 when the fault belongs to no line, as for a text of blanks only; the message then
  // names no line either.
  std::string comment;
  int line;
  std::string message;
};

class DamagedLinesTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLinesTest, NamesTheLineAndTheFault) {
  const DamagedCase& c = GetParam();
  try {
    static_cast<void>(koyomi::ReadRulesLines(TextLines(c.comment)));
    ADD_FAILURE() << "no error";
  } catch (const BusinessDaysError& error) {
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(std::string{error.what()}, c.message);
  }
}

// `base`'s lines with its line `line` (1: the first) put in place of what
// was there, or put before it with `insert`.
std::string LinesWith(const char* base, const std::size_t line, const std::string& text,
                      bool insert) {
  // `line` counts from 1. Replacing needs a line that exists, while inserting may also go one past
  // the end: the shop has seven lines, so inserting at 8 puts the text after the last one.
  std::vector<std::string> lines = TextLines(base);
  if (insert) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line - 1), text);
  } else {
    lines[line - 1] = text;
  }
  return Joined(lines);
}

// The shop's lines so.
std::string ShopLinesWith(const std::size_t line, const std::string& text, bool insert = false) {
  // Passes the number on unchanged, so the `line` given here is in most cases also the one the
  // error must name.
  return LinesWith(kShopLines, line, text, insert);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedLinesTest,
    testing::Values(
        DamagedCase{{"UnknownKey"},
                    ShopLinesWith(3, "色: 赤"),
                    3,
                    "営業日の注記の3行目: 「色」という項目はありません。"},
        DamagedCase{{"NoSuchSingleDay"},
                    ShopLinesWith(6, "臨時休業: 2023-02-29 棚卸し"),
                    6,
                    "営業日の注記の6行目: 「2023-02-29」という日はありません。"},
        DamagedCase{{"UnreadableSingleDay"},
                    ShopLinesWith(7, "臨時営業: 2024/05/26"),
                    7,
                    "営業日の注記の7行目: 日付「2024/05/26」が読めません（YYYY-MM-DD）。"},
        DamagedCase{{"NoSuchPeriodDay"},
                    ShopLinesWith(5, "休業期間: 12/29-1/32 年末年始休業"),
                    5,
                    "営業日の注記の5行目: 「1/32」という日はありません。"},
        DamagedCase{{"UnreadablePeriod"},
                    ShopLinesWith(5, "休業期間: 年末年始休業"),
                    5,
                    "営業日の注記の5行目: 休業期間「年末年始休業」が読めません。"},
        DamagedCase{{"PeriodWithoutAName"},
                    ShopLinesWith(5, "休業期間: 12/29-1/3"),
                    5,
                    "営業日の注記の5行目: 休業期間の名前がありません。"},
        DamagedCase{
            {"NoKey"},
            ShopLinesWith(2, "水 日"),
            2,
            "営業日の注記の2行目: 「水 日」が読めません（「項目: 値」の形ではありません）。"},
        DamagedCase{{"NoWeekday"},
                    ShopLinesWith(2, "定休日: 水 祝"),
                    2,
                    "営業日の注記の2行目: 「祝」は曜日ではありません。"},
        DamagedCase{{"SixthTuesday"},
                    ShopLinesWith(3, "第n定休日: 第2火 第6火"),
                    3,
                    "営業日の注記の3行目: 「第6火」が読めません（第1月 から 第5日 まで）。"},
        DamagedCase{{"HolidaysNeither"},
                    ShopLinesWith(4, "祝日: 半日"),
                    4,
                    "営業日の注記の4行目: 祝日は「休み」か「営業」です（「半日」）。"},
        DamagedCase{
            {"NoteTooLong"},
            ShopLinesWith(6, "臨時休業: 2024-05-10 一二三四五六七八九十一二三四五六七八九十一"),
            6,
            "営業日の注記の6行目: メモ「一二三四五六七八九十一二三四五六七八九十一」は20文字までで"
            "す（21文字）。"},
        DamagedCase{{"DayTwice"},
                    ShopLinesWith(7, "臨時営業: 2024-05-10", true),
                    7,
                    "営業日の注記の7行目: 2024-05-10 が二度書かれています。"},
        DamagedCase{{"OtherVersion"},
                    ShopLinesWith(1, "makesorvane 営業日 3"),
                    1,
                    "営業日の注記の1行目: この版（3）の営業日の注記は読めません。"},
        DamagedCase{{"HalfDayKeyUnderVersionOne"},
                    ShopLinesWith(3, "午後休: 土", true),
                    3,
                    "営業日の注記の3行目: 「午後休」という項目はありません。"},
        DamagedCase{{"HalfSingleDayUnderVersionOne"},
                    ShopLinesWith(7, "臨時午後休: 2024-05-18"),
                    7,
                    "営業日の注記の7行目: 「臨時午後休」という項目はありません。"},
        DamagedCase{{"WordUnderVersionOne"},
                    ShopLinesWith(8, "呼び名 休業日: 休診日", true),
                    8,
                    "営業日の注記の8行目: 「呼び名 休業日」という項目はありません。"},
        DamagedCase{{"NoHeader"},
                    ShopLinesWith(1, "営業日"),
                    1,
                    "営業日の注記の1行目: 営業日の注記ではありません（「makesorvane 営業日 "
                    "1」で始まりません）。"},
        DamagedCase{{"HeaderAfterBlankLines"},
                    "\r\n \r\n" + ShopLinesWith(1, "makesorvane 営業日"),
                    3,
                    "営業日の注記の3行目: 営業日の注記ではありません（「makesorvane 営業日 "
                    "1」で始まりません）。"},
        DamagedCase{{"Nothing"}, " \r\n", 0, "営業日の注記がありません。"},
        DamagedCase{{"HolidaysTwice"},
                    ShopLinesWith(5, "祝日: 営業", true),
                    5,
                    "営業日の注記の5行目: 「祝日」が二度書かれています。"},
        DamagedCase{{"WeekdaysTwice"},
                    ShopLinesWith(3, "定休日: 月", true),
                    3,
                    "営業日の注記の3行目: 「定休日」が二度書かれています。"},
        DamagedCase{{"PeriodNamedBySpacesAlone"},
                    ShopLinesWith(5, "休業期間: 12/29-1/3 　 "),
                    5,
                    "営業日の注記の5行目: 休業期間の名前がありません。"},
        DamagedCase{{"LongLineQuotedCut"},
                    ShopLinesWith(2, std::string(100000, 'x')),
                    2,
                    "営業日の注記の2行目: 「" + std::string(koyomi::kLongestQuote, 'x') +
                        "…」が読めません（「項目: 値」の形ではありません）。"},
        DamagedCase{{"LongWeekdayQuotedCutAtACharacter"},
                    ShopLinesWith(
                        2, "定休日: 水 " +
                               [] {
                                 std::string many;
                                 // Each 月 takes three bytes in UTF-8, so a quote cut by bytes
                                 // could end inside a character.
                                 for (int i = 0; i < 5000; ++i) many += "月";
                                 return many;
                               }()),
                    2,
                    "営業日の注記の2行目: 「" +
                        [] {
                          std::string quoted;
                          // Counts characters and not bytes, which is the measure the cut has to
                          // follow.
                          for (std::size_t i = 0; i < koyomi::kLongestQuote; ++i) quoted += "月";
                          return quoted;
                        }() +
                        "…」は曜日ではありません。"}),
    CaseName{});

// What an editor's hand may leave around the lines means nothing:
// each of these reads as the comment it was.
struct HandEditCase : NamedCase {
  std::string comment;
};

class HandEditedLinesTest : public testing::TestWithParam<HandEditCase> {};

TEST_P(HandEditedLinesTest, ReadsAsTheLinesTheyWere) {
  // `EachShopLine` and `ShopLinesWith` both start from the shop's lines, so one expected value
  // serves every case.
  EXPECT_EQ(koyomi::ReadRulesLines(TextLines(GetParam().comment)), ShopRules());
}

std::string EachShopLine(const std::string& before, const std::string& after) {
  std::string comment = kShopLines, out;
  // Steps from one CR LF to the next and jumps over its two bytes. Text after the last CR LF would
  // be left out; `kShopLines` ends each line with one, so nothing is lost.
  for (std::size_t start = 0, end; (end = comment.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    out += before + comment.substr(start, end - start) + after + "\r\n";
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HandEditedLinesTest,
    testing::Values(HandEditCase{{"IndentedBySpaces"}, EachShopLine("  ", "")},
                    HandEditCase{{"IndentedByTabs"}, EachShopLine("\t", "")},
                    HandEditCase{{"SpacesAfterEachValue"}, EachShopLine("", "  ")},
                    HandEditCase{{"IdeographicSpaceAfterTheHolidays"},
                                 ShopLinesWith(4, "祝日: 休み\u3000")},
                    HandEditCase{{"SpacesBeforeAPeriodsName"},
                                 ShopLinesWith(5, "休業期間: 12/29-1/3   年末年始休業")}),
    CaseName{});

// ---- the rules' lines of version 2: half days, words, colours ----

BusinessRules OneSingleAfternoon() {
  // Holds a single half day and nothing else, to show that this alone moves the text to version 2.
  BusinessRules rules;
  rules.singleDays[2024y / May / 18] = {SingleDayKind::kAfternoonClosed, ""};
  return rules;
}

BusinessRules MuseumsClosedDay() {
  BusinessRules rules;
  // Only one word differs from its default, so only that one may be written.
  rules.words.closedDays = "休館日";
  return rules;
}

BusinessRules ColourSetAndAllOwn() {
  BusinessRules rules;
  rules.colours.set = "くっきり";
  // Listed out of order on purpose, as the lines must follow a fixed order of kinds starting with
  // 休業日. The colour in small letters must come out as it was given.
  rules.colours.own = {{koyomi::DayFill::kAfternoonClosing, "#ffd08a"},
                       {koyomi::DayFill::kClosed, "#C00000"},
                       {koyomi::DayFill::kSpecialOpening, "#00A000"},
                       {koyomi::DayFill::kSpecialClosing, "#800080"},
                       {koyomi::DayFill::kMorningClosing, "#0000FF"}};
  return rules;
}

BusinessRules BothHalvesOverTheWeek() {
  // Monday, Tuesday and Sunday do not choose a half and come out under 午前休, the default. Friday's
  // fifth box is set before its third, yet the line must give 第3金 first.
  BusinessRules rules;
  rules.halfClosedWeekdays[Saturday.c_encoding()] = true;
  rules.closedHalves[Saturday.c_encoding()] = koyomi::DayHalf::kAfternoon;
  rules.halfClosedWeekdays[Monday.c_encoding()] = true;
  rules.halfClosedNthWeekdays[Tuesday.c_encoding()][1 - 1] = true;
  rules.halfClosedNthWeekdays[Friday.c_encoding()][5 - 1] = true;
  rules.halfClosedNthWeekdays[Friday.c_encoding()][3 - 1] = true;
  rules.closedHalves[Friday.c_encoding()] = koyomi::DayHalf::kAfternoon;
  rules.halfClosedNthWeekdays[Sunday.c_encoding()][2 - 1] = true;
  return rules;
}

BusinessRules HalfWithoutItsRules() {
  BusinessRules rules;
  // Chooses a half for Saturday but ticks no box that uses it, so no line may mention it and the
  // text stays at version 1.
  rules.closedHalves[Saturday.c_encoding()] = koyomi::DayHalf::kAfternoon;
  return rules;
}

// Runs the same test as the version 1 cases, so each of these is also read back. The writer takes
// version 2 only when something needs it: one half day, one word or one colour is enough, but a
// half-day box hidden behind a whole-day closing is dropped first and does not count.
INSTANTIATE_TEST_SUITE_P(
    SecondVersion, RulesLinesTest,
    testing::Values(LinesCase{{"Clinic"}, ClinicRules(), kClinicLines},
                    LinesCase{{"OneSingleAfternoonIsEnough"},
                              OneSingleAfternoon(),
                              "makesorvane 営業日 2\r\n祝日: 営業\r\n臨時午後休: 2024-05-18\r\n"},
                    LinesCase{{"OneWordIsEnough"},
                              MuseumsClosedDay(),
                              "makesorvane 営業日 2\r\n祝日: 営業\r\n呼び名 休業日: 休館日\r\n"},
                    LinesCase{
                        {"ColourSetThenOwnColoursByKind"},
                        ColourSetAndAllOwn(),
                        "makesorvane 営業日 2\r\n祝日: 営業\r\n色: くっきり\r\n"
                        "色 休業日: #C00000\r\n色 臨時休業: #800080\r\n色 臨時営業: #00A000\r\n"
                        "色 午前休: #0000FF\r\n色 午後休: #ffd08a\r\n"},
                    LinesCase{{"BothHalvesWeeklyThenNth"},
                              BothHalvesOverTheWeek(),
                              "makesorvane 営業日 2\r\n午前休: 月\r\n午後休: 土\r\n"
                              "第n午前休: 第1火 第2日\r\n第n午後休: 第3金 第5金\r\n祝日: 営業\r\n"},
                    // Nothing that version 1 cannot hold: older copies of the program read it.
                    LinesCase{{"HalfOfAWeekdayClosedAllDayKeepsVersionOne"},
                              WednesdaysAndASecondHalf(),
                              "makesorvane 営業日 1\r\n定休日: 水\r\n祝日: 営業\r\n"},
                    LinesCase{{"HalfWithoutItsRulesKeepsVersionOne"},
                              HalfWithoutItsRules(),
                              "makesorvane 営業日 1\r\n祝日: 営業\r\n"}),
    CaseName{});

// Words and the name of the colour set are free texts and come out bracketed. The colours
// themselves have a fixed form and, like keys and dates, stay as they are.
TEST(RulesLinesTest, WordsAndSetNamesGoThroughTheirCoding) {
  BusinessRules rules;
  rules.words.specialClosing = "臨時-休";
  rules.colours.set = "A&B";
  rules.colours.own[koyomi::DayFill::kClosed] = "#C00000";
  const std::vector<std::string> lines = koyomi::WriteRulesLines(rules, Bracketed);
  EXPECT_EQ(Joined(lines),
            "makesorvane 営業日 2\r\n"
            "祝日: 営業\r\n"
            "呼び名 臨時休業: [臨時-休]\r\n"
            "色: [A&B]\r\n"
            "色 休業日: #C00000\r\n");
  EXPECT_EQ(koyomi::ReadRulesLines(lines, Unbracketed), rules);
}

TEST(RulesLinesTest, VersionTwoReadsVersionOnesLines) {
  std::vector<std::string> lines = TextLines(kShopLines);
  // Only the header changes; the remaining lines mean the same under version 2.
  lines[0] = "makesorvane 営業日 2";
  EXPECT_EQ(koyomi::ReadRulesLines(lines), ShopRules());
}

// The clinic's lines so.
std::string ClinicLinesWith(const std::size_t line, const std::string& text, bool insert = false) {
  // The line numbers of the cases below refer to `kClinicLines`, so a line added to or taken from
  // that text shifts them all.
  return LinesWith(kClinicLines, line, text, insert);
}

// A weekday has room for one closed half, so it may not appear under both 午前休 and 午後休, not even
// when one is weekly and the other nth. The error names the later line, where the contradiction
// shows. Lengths are counted in characters: 8 for a word and 16 for the name of a colour set, each
// tried here with one too many. A half day on 2024-05-23 fails because the clinic already closes
// on that date.
INSTANTIATE_TEST_SUITE_P(
    SecondVersion, DamagedLinesTest,
    testing::Values(
        DamagedCase{{"BothHalvesOfAWeekday"},
                    ClinicLinesWith(4, "午前休: 月 土", true),
                    4,
                    "営業日の注記の4行目: 「土」の半日休が午前にも午後にも書かれています。"},
        DamagedCase{{"BothHalvesWeeklyAndNth"},
                    ClinicLinesWith(4, "第n午前休: 第2水 第1土"),
                    4,
                    "営業日の注記の4行目: 「土」の半日休が午前にも午後にも書かれています。"},
        DamagedCase{{"HalfDayKeyTwice"},
                    ClinicLinesWith(4, "午後休: 金", true),
                    4,
                    "営業日の注記の4行目: 「午後休」が二度書かれています。"},
        DamagedCase{{"NoWeekdayInAHalfDay"},
                    ClinicLinesWith(3, "午後休: 土曜"),
                    3,
                    "営業日の注記の3行目: 「土曜」は曜日ではありません。"},
        DamagedCase{{"NoSuchSingleHalfDay"},
                    ClinicLinesWith(9, "臨時午後休: 2024-02-30 13時まで"),
                    9,
                    "営業日の注記の9行目: 「2024-02-30」という日はありません。"},
        DamagedCase{{"SingleHalfDayOnADayTakenAlready"},
                    ClinicLinesWith(9, "臨時午後休: 2024-05-23"),
                    9,
                    "営業日の注記の9行目: 2024-05-23 が二度書かれています。"},
        DamagedCase{{"WordTooLong"},
                    ClinicLinesWith(10, "呼び名 休業日: 一二三四五六七八九"),
                    10,
                    "営業日の注記の10行目: 呼び名「一二三四五六七八九」は8文字までです（9文字）。"},
        DamagedCase{{"WordOfNoKind"},
                    ClinicLinesWith(10, "呼び名 休日: 休診日"),
                    10,
                    "営業日の注記の10行目: 「呼び名 休日」という項目はありません。"},
        DamagedCase{{"WordTwice"},
                    ClinicLinesWith(11, "呼び名 休業日: 休館日", true),
                    11,
                    "営業日の注記の11行目: 「呼び名 休業日」が二度書かれています。"},
        DamagedCase{{"NoColour"},
                    ClinicLinesWith(17, "色 午後休: #FFD08"),
                    17,
                    "営業日の注記の17行目: 色「#FFD08」は #RRGGBB の形ではありません。"},
        DamagedCase{{"ColourOfNoKind"},
                    ClinicLinesWith(17, "色 祝日: #FFD08A"),
                    17,
                    "営業日の注記の17行目: 「色 祝日」という項目はありません。"},
        DamagedCase{
            {"ColourSetTooLong"},
            ClinicLinesWith(17, "色: 一二三四五六七八九十一二三四五六七", true),
            17,
            "営業日の注記の17行目: 色の組「一二三四五六七八九十一二三四五六七」は16文字までで"
            "す（17文字）。"}),
    CaseName{});

struct SecondWriteErrorCase : NamedCase {
  // There is no line number, since nothing has been read: the writer's messages begin with the
  // fault itself.
  BusinessRules rules;
  std::string message;
};

class SecondVersionWriteErrorTest : public testing::TestWithParam<SecondWriteErrorCase> {};

// Writing must fail as a whole and not leave the bad value out, or rules would be lost without a
// word to the user.
TEST_P(SecondVersionWriteErrorTest, RefusesWhatCannotBeReadBack) {
  try {
    static_cast<void>(koyomi::WriteRulesLines(GetParam().rules));
    ADD_FAILURE() << "no error";
  } catch (const BusinessDaysError& error) {
    EXPECT_EQ(std::string{error.what()}, GetParam().message);
  }
}

BusinessRules WithWord(std::string word) {
  // Sets the word as given, without any check, and leaves the other words at their defaults.
  BusinessRules rules;
  rules.words.afternoonClosing = std::move(word);
  return rules;
}

BusinessRules WithOwnColour(std::string colour) {
  BusinessRules rules;
  // One colour of its own is enough, as the writer has to check the form of every colour it
  // writes.
  rules.colours.own[koyomi::DayFill::kClosed] = std::move(colour);
  return rules;
}

// An empty word is refused here, not taken as a wish for the default. `FFD08A0` has the right
// length of seven but lacks the #, and `#red000` has the # and six characters after it, of which r
// is no hexadecimal digit; so neither the length nor the # alone is enough. A space in front of a
// word would be lost on reading, because space around a value means nothing there.
INSTANTIATE_TEST_SUITE_P(
    SecondVersion, SecondVersionWriteErrorTest,
    testing::Values(SecondWriteErrorCase{{"EmptyWord"}, WithWord(""), "呼び名が空です。"},
                    SecondWriteErrorCase{
                        {"WordTooLong"},
                        WithWord("午後は休みです本日は"),
                        "呼び名「午後は休みです本日は」は8文字までです（10文字）。"},
                    SecondWriteErrorCase{{"WordWithSpaceAround"},
                                         WithWord(" 午後休"),
                                         "呼び名「 午後休」の前後に空白があります。"},
                    SecondWriteErrorCase{
                        {"WordWithALineBreak"}, WithWord("午後\n-->"), "呼び名に改行があります。"},
                    SecondWriteErrorCase{
                        {"WordNotUtf8"}, WithWord("\xE5\x8D"), "呼び名が UTF-8 ではありません。"},
                    SecondWriteErrorCase{{"ColourWithoutHash"},
                                         WithOwnColour("FFD08A0"),
                                         "色「FFD08A0」は #RRGGBB の形ではありません。"},
                    SecondWriteErrorCase{{"ColourByName"},
                                         WithOwnColour("#red000"),
                                         "色「#red000」は #RRGGBB の形ではありません。"}),
    CaseName{});

}  // namespace
