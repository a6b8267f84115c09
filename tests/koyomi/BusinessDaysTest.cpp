#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SampleRules.h"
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
  rules.closedWeekdays[w.c_encoding()] = true;
  return rules;
}

BusinessRules& CloseNth(BusinessRules& rules, const weekday w, const unsigned n) {
  rules.closedNthWeekdays[w.c_encoding()][n - 1] = true;
  return rules;
}

using sample::ShopRules;

BusinessRules WithHolidays(BusinessRules rules, const bool closed) {
  rules.holidaysClosed = closed;
  return rules;
}

BusinessRules OnlyNth(const weekday w, const unsigned n) {
  BusinessRules rules;
  return CloseNth(rules, w, n);
}

BusinessRules EveryTuesdayAndSecond() {
  BusinessRules rules;
  CloseWeekly(rules, Tuesday);
  return CloseNth(rules, Tuesday, 2);
}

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
  BusinessRules rules;
  year_month month;
  std::vector<unsigned> closed;
};

class ClosedDaysTest : public testing::TestWithParam<MonthCase> {};

TEST_P(ClosedDaysTest, ClosesExactlyTheseDays) {
  const MonthCase& c = GetParam();
  std::vector<unsigned> closed;
  for (day d{1}; (c.month / d).ok(); ++d) {
    if (koyomi::IsClosed(koyomi::StatusOf(c.rules, c.month / d).kind)) {
      closed.push_back(static_cast<unsigned>(d));
    }
  }
  EXPECT_EQ(closed, c.closed);
}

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
  BusinessRules rules;
  year_month_day date;
  DayKind kind;
  std::string title;
};

class DayStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(DayStatusTest, GivesKindAndTitle) {
  const StatusCase& c = GetParam();
  const DayStatus status = koyomi::StatusOf(c.rules, c.date);
  EXPECT_EQ(status.kind, c.kind);
  EXPECT_EQ(koyomi::DayTitle(status), c.title);
}

BusinessRules ShopWith(const year_month_day date, const SingleDay single) {
  BusinessRules rules = ShopRules();
  rules.singleDays[date] = single;
  return rules;
}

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
  const year first{c.intoNextYear ? 2025 : 2026};
  for (sys_days day{first / c.period.first}; closed <= 366; day += days{1}) {
    if (StatusOf(rules, year_month_day{day}).kind != DayKind::kPeriodClosing) break;
    ++closed;
  }
  if (c.period.first != February / 29) {
    EXPECT_EQ(closed, c.days);
  }
}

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
  std::string text;
  int line;
  std::string message;
};

class PeriodLineErrorTest : public testing::TestWithParam<PeriodErrorCase> {};

TEST_P(PeriodLineErrorTest, NamesTheLineAndTheFault) {
  const PeriodErrorCase& c = GetParam();
  try {
    static_cast<void>(koyomi::ParseClosurePeriods(c.text));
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
  EXPECT_NO_THROW(koyomi::CheckNote("一二三四五六七八九十一二三四五六七八九十"));
  EXPECT_THROW(koyomi::CheckNote("一二三四五六七八九十一二三四五六七八九十一"), BusinessDaysError);
  EXPECT_THROW(koyomi::CheckNote("午前\n午後"), BusinessDaysError);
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

// `text` cut into its lines at LF, each without its CR; a last line end ends
// the last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(RulesLinesTest, WritesTheShopAsTheIssueShows) {
  EXPECT_EQ(Joined(koyomi::WriteRulesLines(ShopRules())), kShopLines);
}

BusinessRules NthOutOfOrder() {
  BusinessRules rules;
  CloseNth(rules, Friday, 1);
  CloseNth(rules, Monday, 5);
  CloseNth(rules, Tuesday, 4);
  CloseNth(rules, Tuesday, 2);
  CloseNth(rules, Sunday, 3);
  return rules;
}

BusinessRules EveryWeekdayAndMore() {
  BusinessRules rules;
  for (unsigned w = 0; w < 7; ++w) CloseWeekly(rules, weekday{w});
  rules.periods = {{August / 13, August / 16, "夏季休業"}, {May / 19, May / 19, "創立記念日"}};
  rules.singleDays[2031y / March / 2] = {SingleDayKind::kOpen, "午前のみ"};
  rules.singleDays[2024y / May / 26] = {SingleDayKind::kClosed, ""};
  rules.singleDays[2023y / January / 9] = {SingleDayKind::kOpen, ""};
  return rules;
}

BusinessRules NamesWithMarks() {
  BusinessRules rules;
  rules.periods = {{February / 29, February / 29, "A&B-C--D -->"}};
  rules.singleDays[2024y / May / 10] = {SingleDayKind::kClosed, "&amp; <!-- x"};
  return rules;
}

struct LinesCase : NamedCase {
  BusinessRules rules;
  std::string lines;
};

class RulesLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(RulesLinesTest, WritesTheLinesAndReadsThemBack) {
  const LinesCase& c = GetParam();
  const std::vector<std::string> lines = koyomi::WriteRulesLines(c.rules);
  EXPECT_EQ(Joined(lines), c.lines);
  EXPECT_EQ(koyomi::ReadRulesLines(lines), koyomi::Normalized(c.rules));
}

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
  return "[" + std::string{text} + "]";
}

std::string Unbracketed(const std::string_view text) {
  return text.starts_with('[') && text.ends_with(']') ? std::string{text.substr(1, text.size() - 2)}
                                                      : "unbracketed " + std::string{text};
}

TEST(RulesLinesTest, FreeTextsGoThroughTheirCodingBothWays) {
  BusinessRules rules = NamesWithMarks();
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

TEST(RulesLinesTest, ReadsBlankLinesAndSpaceAroundThem) {
  std::vector<std::string> lines = Lines(kShopLines);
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
  EXPECT_THROW(static_cast<void>(koyomi::WriteRulesLines(GetParam().rules)), BusinessDaysError);
}

BusinessRules WithNote(const std::string& note) {
  BusinessRules rules;
  rules.singleDays[2024y / May / 10] = {SingleDayKind::kClosed, note};
  return rules;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RulesLinesWriteErrorTest,
    testing::Values(
        WriteErrorCase{{"NoteTooLong"}, WithNote("一二三四五六七八九十一二三四五六七八九十一")},
        WriteErrorCase{{"NoteWithALineBreak"}, WithNote("午前\r\n-->")},
        WriteErrorCase{{"PeriodWithoutAName"}, OnlyPeriods({{May / 19, May / 19, ""}})},
        WriteErrorCase{{"PeriodOfNoDate"}, OnlyPeriods({{February / 30, March / 1, "x"}})}),
    CaseName{});

struct DamagedCase : NamedCase {
  std::string comment;
  int line;
  std::string message;
};

class DamagedLinesTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLinesTest, NamesTheLineAndTheFault) {
  const DamagedCase& c = GetParam();
  try {
    static_cast<void>(koyomi::ReadRulesLines(Lines(c.comment)));
    ADD_FAILURE() << "no error";
  } catch (const BusinessDaysError& error) {
    EXPECT_EQ(error.Line(), c.line);
    EXPECT_EQ(std::string{error.what()}, c.message);
  }
}

// The shop's lines with its line `line` (1: the first) put in place of what
// was there, or put before it with `insert`.
std::string ShopLinesWith(const std::size_t line, const std::string& text, bool insert = false) {
  std::vector<std::string> lines = Lines(kShopLines);
  if (insert) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line - 1), text);
  } else {
    lines[line - 1] = text;
  }
  return Joined(lines);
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
                    ShopLinesWith(1, "makesorvane 営業日 2"),
                    1,
                    "営業日の注記の1行目: この版（2）の営業日の注記は読めません。"},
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
                                 for (int i = 0; i < 5000; ++i) many += "月";
                                 return many;
                               }()),
                    2,
                    "営業日の注記の2行目: 「" +
                        [] {
                          std::string quoted;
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
  EXPECT_EQ(koyomi::ReadRulesLines(Lines(GetParam().comment)), ShopRules());
}

std::string EachShopLine(const std::string& before, const std::string& after) {
  std::string comment = kShopLines, out;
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

}  // namespace
