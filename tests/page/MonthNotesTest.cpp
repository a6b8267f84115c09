// A month's notes (page/MonthNotes.h): the days with words of their own that
// the page lists, and every marked day that the printed sheet lists, from one
// rule. The page tests check where each form puts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SampleRules.h"
#include "koyomi/MonthStatuses.h"
#include "page/MonthNotes.h"

namespace {

using namespace std::chrono;
using page::NoteScope;

struct NotesCase : NamedCase {
  // A function that makes the rules, not the rules themselves, so they are built when the test
  // runs and not while the cases are being registered. Named functions and lambdas both fit.
  std::function<koyomi::BusinessRules()> rules;
  year_month month;
  // kOwnWords lists single days and periods; kEveryReason adds the weekly closings, holidays and
  // other marked days.
  NoteScope scope;
  std::vector<std::string> lines;
};

class MonthNotesTest : public testing::TestWithParam<NotesCase> {};

// Lines are ordered by the first day they name, not the last: in the shop's May the 定休日 line leads
// because it starts on the 1st, though it runs to the 29th, past the line for the 26th.
TEST_P(MonthNotesTest, TellTheMarkedDaysInTheOrderOfTheirFirstDay) {
  const koyomi::BusinessRules rules = GetParam().rules();
  // The statuses must be made from the same rules and month as the notes, since MonthNotes takes
  // all three side by side.
  EXPECT_EQ(page::MonthNotes(rules, koyomi::MonthStatuses(rules, GetParam().month),
                             GetParam().month, GetParam().scope),
            GetParam().lines);
}

// The shop's rules, two more 臨時休業 without a note in May 2024.
koyomi::BusinessRules ShopWithTwoBareClosings() {
  // With the shop's own closing on 10 May this makes three 臨時休業 in one month. The 17th and 24th
  // get the same words, which shows whether equal single days are merged; the cases expect a line
  // for each.
  koyomi::BusinessRules rules = sample::ShopRules();
  rules.singleDays[2024y / May / 17] = {koyomi::SingleDayKind::kClosed, ""};
  rules.singleDays[2024y / May / 24] = {koyomi::SingleDayKind::kClosed, ""};
  return rules;
}

// Closed every 土, 日 and 月: three days in a row each week.
koyomi::BusinessRules LongWeekends() {
  koyomi::BusinessRules rules;
  for (const weekday closed : {Saturday, Sunday, Monday}) {
    // c_encoding counts from Sunday as 0, so this sets entries 6, 0 and 1. The three days are
    // neighbours in the calendar though not in the array. In June 2024 they fall on the 1st to 3rd
    // and so on, and the last run is cut at the month's end to the 29th and 30th.
    rules.closedWeekdays[closed.c_encoding()] = true;
  }
  return rules;
}

// A run of closed weekdays becomes a range from three days on: 14 and 15 May stay two days, 1 to 3
// June are joined. A period keeps its true end, with the month named when it lies in another, but
// starts no earlier than the month shown. A day goes to one line: Sunday 29 December is under the
// period, not 定休日. The clinic's 午前休診 on the 9th, a single day, stays apart from the same words for
// the 8th and 22nd. Without rules even May's holidays give no line.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthNotesTest,
    testing::Values(
        // The page: single days and periods only; the legend tells the rest.
        NotesCase{{"OwnWordsSingleDaysWithTheirNotes"},
                  sample::ShopRules,
                  2024y / May,
                  NoteScope::kOwnWords,
                  {"10日(金) 臨時休業：棚卸し", "26日(日) 臨時営業"}},
        NotesCase{{"OwnWordsPeriodRunsOnToItsEnd"},
                  sample::ShopRules,
                  2024y / December,
                  NoteScope::kOwnWords,
                  {"29日(日)〜1月3日(金) 年末年始休業"}},
        NotesCase{{"OwnWordsPeriodFromTheMonthsFirstDay"},
                  sample::ShopRules,
                  2025y / January,
                  NoteScope::kOwnWords,
                  {"1日(水)〜3日(金) 年末年始休業"}},
        NotesCase{
            {"OwnWordsHalfDaysInTheClinicsWords"},
            sample::ClinicRules,
            2024y / May,
            NoteScope::kOwnWords,
            {"9日(木) 午前休診", "17日(金) 午後休診：13時まで", "23日(木) 臨時休診：院長学会"}},
        NotesCase{{"OwnWordsSameReasonTwoDaysTwoLines"},
                  ShopWithTwoBareClosings,
                  2024y / May,
                  NoteScope::kOwnWords,
                  {"10日(金) 臨時休業：棚卸し", "17日(金) 臨時休業", "24日(金) 臨時休業",
                   "26日(日) 臨時営業"}},
        // The sheet: every marked day, each title once with its days.
        NotesCase{{"EveryReasonTwoDaysInARowAreTwoDays"},
                  sample::ShopRules,
                  2024y / May,
                  NoteScope::kEveryReason,
                  {"1日(水)・8日(水)・12日(日)・14日(火)・15日(水)・19日(日)・22日(水)"
                   "・28日(火)・29日(水) 定休日",
                   "3日(金) 憲法記念日", "4日(土) みどりの日", "5日(日) こどもの日",
                   "6日(月) 振替休日", "10日(金) 臨時休業：棚卸し", "26日(日) 臨時営業"}},
        NotesCase{{"EveryReasonThreeDaysInARowAreARange"},
                  LongWeekends,
                  2024y / June,
                  NoteScope::kEveryReason,
                  {"1日(土)〜3日(月)・8日(土)〜10日(月)・15日(土)〜17日(月)・22日(土)〜24日(月)"
                   "・29日(土)・30日(日) 定休日"}},
        NotesCase{{"EveryReasonPeriodAsThePagesRange"},
                  sample::ShopRules,
                  2024y / December,
                  NoteScope::kEveryReason,
                  {"1日(日)・4日(水)・8日(日)・10日(火)・11日(水)・15日(日)・18日(水)"
                   "・22日(日)・24日(火)・25日(水) 定休日",
                   "29日(日)〜1月3日(金) 年末年始休業"}},
        NotesCase{{"EveryReasonSingleDaysStayALineEach"},
                  ShopWithTwoBareClosings,
                  2024y / May,
                  NoteScope::kEveryReason,
                  {"1日(水)・8日(水)・12日(日)・14日(火)・15日(水)・19日(日)・22日(水)"
                   "・28日(火)・29日(水) 定休日",
                   "3日(金) 憲法記念日", "4日(土) みどりの日", "5日(日) こどもの日",
                   "6日(月) 振替休日", "10日(金) 臨時休業：棚卸し", "17日(金) 臨時休業",
                   "24日(金) 臨時休業", "26日(日) 臨時営業"}},
        NotesCase{{"EveryReasonHalfDayRulesAndSingleDays"},
                  sample::ClinicRules,
                  2024y / May,
                  NoteScope::kEveryReason,
                  {"2日(木)・12日(日)・16日(木)・19日(日)・26日(日)・30日(木) 休診日",
                   "3日(金) 憲法記念日", "4日(土) みどりの日", "5日(日) こどもの日",
                   "6日(月) 振替休日", "8日(水)・22日(水) 午前休診", "9日(木) 午前休診",
                   "11日(土)・18日(土)・25日(土) 午後休診", "17日(金) 午後休診：13時まで",
                   "23日(木) 臨時休診：院長学会"}},
        // Rules that close nothing mark no day.
        NotesCase{{"OwnWordsNoneWithoutRules"},
                  [] { return koyomi::BusinessRules{}; },
                  2024y / May,
                  NoteScope::kOwnWords,
                  {}},
        NotesCase{{"EveryReasonNoneWithoutRules"},
                  [] { return koyomi::BusinessRules{}; },
                  2024y / May,
                  NoteScope::kEveryReason,
                  {}}),
    CaseName());

}  // namespace
