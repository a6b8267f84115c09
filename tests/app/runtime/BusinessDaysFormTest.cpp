// The business days as the window holds them, without a window: the dialog's
// boxes and the rules, the nth boxes under a weekday closed every week, the
// day menu's single days and the calendar's words.
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "CaseName.h"
#include "SampleRules.h"
#include "runtime/BusinessDaysForm.h"
#include "runtime/TextForPage.h"

namespace {

using namespace std::chrono;

// c_encoding() counts from Sunday as 0, so Tuesday is 2 and Wednesday 3: the indices of the forms'
// and rules' weekday arrays.
constexpr unsigned kTuesday = Tuesday.c_encoding();
constexpr unsigned kWednesday = Wednesday.c_encoding();

// The shop as the dialog's boxes hold it.
BusinessDaysForm ShopForm() {
  // The nth boxes are indexed from 0, so [1] and [3] are the second and fourth Tuesday, 14 and 28
  // May in 2024. Many tests below start from this form and change one thing, so a new box here
  // changes what they expect.
  BusinessDaysForm form;
  form.shown = true;
  form.weekly[kWednesday] = true;
  form.weekly[Sunday.c_encoding()] = true;
  form.nth[kTuesday][1] = true;
  form.nth[kTuesday][3] = true;
  form.holidaysClosed = true;
  form.periodLines = "12/29-1/3 年末年始休業";
  return form;
}

// ChoiceOf merges two sources: what the form has boxes for comes from the form, the rest from the
// choice held before. The held choice gets one value of each sort to show which side wins.
TEST(BusinessDaysFormTest, OkTakesTheBoxesAndKeepsTheSingleDays) {
  BusinessDaysChoice held;
  held.rules.singleDays[2024y / May / 10] = {koyomi::SingleDayKind::kClosed, "棚卸し"};
  held.rules.closedWeekdays[Monday.c_encoding()] = true;  // the dialog's boxes replace it

  const BusinessDaysChoice chosen = ChoiceOf(ShopForm(), held);
  EXPECT_TRUE(chosen.shown);
  // The whole array is compared, so the Monday held before must be gone, not merely joined by
  // Wednesday and Sunday.
  std::array<bool, 7> weekly{};
  weekly[kWednesday] = weekly[Sunday.c_encoding()] = true;
  EXPECT_EQ(chosen.rules.closedWeekdays, weekly);
  EXPECT_TRUE(chosen.rules.closedNthWeekdays[kTuesday][1]);
  EXPECT_TRUE(chosen.rules.closedNthWeekdays[kTuesday][3]);
  EXPECT_TRUE(chosen.rules.holidaysClosed);
  ASSERT_EQ(chosen.rules.periods.size(), 1U);
  // The typed line has become two month-and-day values and a name. No year is kept, so the period
  // returns every year.
  EXPECT_EQ(chosen.rules.periods[0],
            (koyomi::ClosurePeriod{December / 29, January / 3, "年末年始休業"}));
  // The form carries no single days, so these can only have come from `held`.
  EXPECT_EQ(chosen.rules.singleDays, held.rules.singleDays);
  // 14 May 2024 is the second Tuesday. A closing on the nth weekday has the same status kind as
  // one every week.
  EXPECT_EQ(koyomi::StatusOf(chosen.rules, 2024y / May / 14).kind, koyomi::DayKind::kWeeklyClosing);

  // The dialog shows again what it was given, the periods as the core writes them.
  EXPECT_EQ(FormOf(chosen), ShopForm());
}

// A day closed every week is closed on each nth one as well, so ChoiceOf leaves the nth boxes out
// of the rules instead of storing both.
TEST(BusinessDaysFormTest, WeeklyBoxDropsItsNthBoxesFromTheRules) {
  BusinessDaysForm form = ShopForm();
  form.weekly[kTuesday] = true;
  const BusinessDaysChoice chosen = ChoiceOf(form, {});
  EXPECT_TRUE(chosen.rules.closedWeekdays[kTuesday]);
  // ShopForm ticks the second and fourth Tuesday; all five entries must come out false.
  EXPECT_EQ(chosen.rules.closedNthWeekdays[kTuesday], (std::array<bool, 5>{}));
  // The ticks are not remembered anywhere else: a form made from the chosen rules shows them
  // cleared.
  EXPECT_EQ(FormOf(chosen).nth[kTuesday], (std::array<bool, 5>{}));
}

// `lines` is the text of the whole box, and `line` is the place of the faulty line in it, counted
// from 1 with blank lines included.
struct PeriodFaultCase : NamedCase {
  const char* lines;
  const char* message;
  int line;
};

class PeriodFaultTest : public testing::TestWithParam<PeriodFaultCase> {};

// A fault in any line makes ChoiceOf throw, so no choice comes back with only the good lines in
// it. The error carries the line as a number as well as in its message.
TEST_P(PeriodFaultTest, UnreadableLineIsNamedAndNothingIsTaken) {
  BusinessDaysForm form = ShopForm();
  form.periodLines = GetParam().lines;
  try {
    static_cast<void>(ChoiceOf(form, {}));
    // FAIL() records the failure and returns from the test, so it doesn't reach the handler below.
    FAIL() << "the lines were taken";
  } catch (const koyomi::BusinessDaysError& error) {
    EXPECT_EQ(error.Line(), GetParam().line);
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PeriodFaultTest,
    testing::Values(PeriodFaultCase{{"NoSuchDayOnTheSecondLine"},
                                    "12/29-1/3 年末年始休業\n2/30 創立記念日",
                                    "2行目: 2月30日はありません。",
                                    2},
                    PeriodFaultCase{{"NoNameAfterBlankLines"},
                                    "\n\n8/13～8/16",
                                    "3行目: 休業期間の名前がありません。",
                                    3},
                    PeriodFaultCase{{"NoSuchMonth"}, "13/1 休み", "1行目: 13月はありません。", 1},
                    // The page's rule of characters, each named by its code point.
                    PeriodFaultCase{{"NextLineInANameAfterABlankLine"},
                                    "12/29-1/3 年末年始休業\n\n8/13 夏季\u0085休業",
                                    "3行目: 休業期間の制御文字 U+0085 はページに書き出せません。"
                                    "消してください。",
                                    3},
                    PeriodFaultCase{{"NoncharacterInAName"},
                                    "8/13-8/16 夏季休業\uFFFF",
                                    "1行目: 休業期間の U+FFFF は文字ではないので、ページに書き"
                                    "出せません。消してください。",
                                    1},
                    PeriodFaultCase{{"TabInAName"},
                                    "5/19\t創立\t記念日",
                                    "1行目: 休業期間の制御文字 U+0009 はページに書き出せません。"
                                    "消してください。",
                                    1},
                    PeriodFaultCase{{"LoneSurrogateInAName"},
                                    "5/19 創立\xED\xA0\x80記念日",
                                    "1行目: 休業期間の U+D800 は対のないサロゲートで文字ではない"
                                    "ので、ページに書き出せません。消してください。",
                                    1}),
    CaseName());

// No `expected` value means that the period is taken without asking.
struct LongPeriodCase : NamedCase {
  const char* lines;
  std::optional<PeriodQuestion> expected;
};

class LongPeriodTest : public testing::TestWithParam<LongPeriodCase> {};

// A period whose end comes before its start in the calendar runs into the next year, so swapped
// dates are valid input and can only be questioned, not refused.
TEST_P(LongPeriodTest, AsksOnlyOfALongPeriodIntoTheNextYear) {
  BusinessDaysForm form = ShopForm();
  form.periodLines = GetParam().lines;
  const std::optional<PeriodQuestion> question = LongYearEndPeriod(form);
  // Both sides must agree on whether there is a question before either optional is dereferenced.
  ASSERT_EQ(question.has_value(), GetParam().expected.has_value());
  if (!question) return;
  EXPECT_EQ(question->line, GetParam().expected->line);
  EXPECT_EQ(question->question, GetParam().expected->question);
}

// The first and last day both count. 12/1-1/31 is 31 + 31 = 62 days and passes; starting on 11/30
// makes it 63 and is asked about. 3/10-3/1 runs to 1 March of the next year, 357 days. 4/1-9/30 is
// 183 days long but stays within one year, so length alone raises no question. The question quotes
// the period as the rules write it: the "～" typed in the last case comes back as "-".
INSTANTIATE_TEST_SUITE_P(
    Lines, LongPeriodTest,
    testing::Values(
        LongPeriodCase{{"YearEndPasses"}, "12/29-1/3 年末年始休業", std::nullopt},
        LongPeriodCase{{"TwoMonthsIntoTheNextYearPass"}, "12/1-1/31 冬期休業", std::nullopt},
        LongPeriodCase{{"LongPeriodInOneYearPasses"}, "4/1-9/30 夏季休業", std::nullopt},
        LongPeriodCase{
            {"ReversedDatesAfterABlankLine"},
            "12/29-1/3 年末年始休業\n\n3/10-3/1 棚卸し",
            PeriodQuestion{3,
                           "3行目「3/10-3/1 棚卸し」は翌年の3月1日まで357日間の休業になります。"
                           "よろしいですか？"}},
        LongPeriodCase{{"JustOverTwoMonths"},
                       "11/30～1/31 冬期休業",
                       PeriodQuestion{1,
                                      "1行目「11/30-1/31 冬期休業」は翌年の1月31日まで63日間の"
                                      "休業になります。よろしいですか？"}}),
    CaseName());

// Tabs around the dates count as blanks, as in a line pasted from a table, while a tab within the
// name is a fault (see PeriodFaultTest).
TEST(PeriodLinesTest, ATabBeforeTheNameIsASpace) {
  BusinessDaysForm form = ShopForm();
  form.periodLines = "\t12/29-1/3\t年末年始休業";
  // ShopForm holds the same period typed with a plain space, so equal periods mean that the tabs
  // left no trace in the name.
  EXPECT_EQ(ChoiceOf(form, {}).rules.periods, ChoiceOf(ShopForm(), {}).rules.periods);
}

// A lone surrogate has to survive the conversion in its three-byte form. Were it replaced by a
// substitute character here, the rule that names a bad character by its code point would never see
// it.
TEST(TextForPageTest, KeepsALoneSurrogateForTheRuleToName) {
  EXPECT_EQ(TextForPage(QStringLiteral("棚") + QChar(0xDC00) + QStringLiteral("卸し")),
            "棚\xED\xB0\x80卸し");
  // QString holds this character as two surrogates; together they must become one character and
  // not two lone halves.
  EXPECT_EQ(TextForPage(QStringLiteral("\U0001F600x")), "\U0001F600x") << "a pair is a character";
}

// `weekly` and `own` are the states of the weekday's weekly box and of the nth box itself. In the
// expected look the second value is false where the weekly box decides.
struct NthLookCase : NamedCase {
  bool weekly, own;
  NthBoxLook expected;
};

class NthLookTest : public testing::TestWithParam<NthLookCase> {};

// NthBoxOf works out how an nth box looks from the form alone and leaves the stored tick as it is.
TEST_P(NthLookTest, WeeklyBoxWinsOverItsNthBoxes) {
  BusinessDaysForm form;
  form.weekly[kTuesday] = GetParam().weekly;
  form.nth[kTuesday][1] = GetParam().own;
  // NthBoxOf counts from 1 and the array from 0, so box 2 is nth[kTuesday][1].
  EXPECT_EQ(NthBoxOf(form, kTuesday, 2), GetParam().expected);
  // Guards against a weekly box that reaches beyond its own weekday.
  EXPECT_EQ(NthBoxOf(form, kWednesday, 2), (NthBoxLook{false, true})) << "another weekday";
}

// Both "WeeklyOver" cases expect the same look: under a ticked weekly box the nth box's own state
// makes no difference.
INSTANTIATE_TEST_SUITE_P(Boxes, NthLookTest,
                         testing::Values(NthLookCase{{"OwnOff"}, false, false, {false, true}},
                                         NthLookCase{{"OwnOn"}, false, true, {true, true}},
                                         NthLookCase{{"WeeklyOverOff"}, true, false, {true, false}},
                                         NthLookCase{{"WeeklyOverOn"}, true, true, {true, false}}),
                         CaseName());

// `choice` and `note` go in; the `shown` values are what must be read back, which differs from the
// input when the note is dropped.
struct SingleDayCase : NamedCase {
  SingleDayChoice choice;
  const char* note;
  SingleDayChoice shown;  // what the menu checks afterwards
  const char* shownNote;
  koyomi::DayKind status;  // 10 May 2024, a Friday, under 毎週金曜 closed
};

class SingleDayTest : public testing::TestWithParam<SingleDayCase> {};

// WithSingleDay returns a changed copy of the rules. The result is read back through the menu's
// own functions and through StatusOf, so both what is stored and what it means for the day are
// checked.
TEST_P(SingleDayTest, MenuChoiceSetsTheDayAlone) {
  koyomi::BusinessRules rules;
  // Gives 10 May a rule to fall back on: once its single day is removed, the Friday closing must
  // show again.
  rules.closedWeekdays[Friday.c_encoding()] = true;
  rules.singleDays[2024y / June / 1] = {koyomi::SingleDayKind::kOpen, "午前のみ"};
  // The day already has an entry, so each case replaces one. Neither the opening nor the old note
  // may shine through.
  rules.singleDays[2024y / May / 10] = {koyomi::SingleDayKind::kOpen, "前のメモ"};
  const koyomi::BusinessRules set =
      WithSingleDay(rules, 2024y / May / 10, GetParam().choice, GetParam().note);
  EXPECT_EQ(SingleDayChoiceOf(set, 2024y / May / 10), GetParam().shown);
  EXPECT_EQ(SingleDayNote(set, 2024y / May / 10), GetParam().shownNote);
  EXPECT_EQ(koyomi::StatusOf(set, 2024y / May / 10).kind, GetParam().status);
  // A second entry, in another month, must come through unchanged.
  EXPECT_EQ(set.singleDays.at(2024y / June / 1), rules.singleDays.at(2024y / June / 1))
      << "other months' days stay";
}

// kNormal removes the entry, so a note passed with it is discarded and the status falls back to
// the weekly closing. An opening without a note is still an entry of its own, which is why that
// Friday becomes a special opening. The last note has 20 characters, 60 bytes in UTF-8, so the
// limit counts characters and not bytes.
INSTANTIATE_TEST_SUITE_P(Choices, SingleDayTest,
                         testing::Values(SingleDayCase{{"ClosedWithANote"},
                                                       SingleDayChoice::kClosed,
                                                       "棚卸し",
                                                       SingleDayChoice::kClosed,
                                                       "棚卸し",
                                                       koyomi::DayKind::kSpecialClosing},
                                         SingleDayCase{{"OpenOnAClosedWeekday"},
                                                       SingleDayChoice::kOpen,
                                                       "",
                                                       SingleDayChoice::kOpen,
                                                       "",
                                                       koyomi::DayKind::kSpecialOpening},
                                         SingleDayCase{{"NormalDropsTheDayAndItsNote"},
                                                       SingleDayChoice::kNormal,
                                                       "無視される",
                                                       SingleDayChoice::kNormal,
                                                       "",
                                                       koyomi::DayKind::kWeeklyClosing},
                                         SingleDayCase{{"MorningWithATime"},
                                                       SingleDayChoice::kMorningClosed,
                                                       "13時から",
                                                       SingleDayChoice::kMorningClosed,
                                                       "13時から",
                                                       koyomi::DayKind::kSpecialMorningClosing},
                                         SingleDayCase{{"AfternoonWithATime"},
                                                       SingleDayChoice::kAfternoonClosed,
                                                       "13時まで",
                                                       SingleDayChoice::kAfternoonClosed,
                                                       "13時まで",
                                                       koyomi::DayKind::kSpecialAfternoonClosing},
                                         SingleDayCase{{"TwentyCharactersFit"},
                                                       SingleDayChoice::kClosed,
                                                       "一二三四五六七八九十一二三四五六七八九十",
                                                       SingleDayChoice::kClosed,
                                                       "一二三四五六七八九十一二三四五六七八九十",
                                                       koyomi::DayKind::kSpecialClosing}),
                         CaseName());

TEST(SingleDayTest, NoteThatCannotBeKeptChangesNothing) {
  koyomi::BusinessRules rules;
  // The first note has 21 characters, one more than the longest that fits in the cases above; the
  // second breaks the line.
  for (const char* note : {"一二三四五六七八九十一二三四五六七八九十一", "改\n行"}) {
    EXPECT_THROW(
        static_cast<void>(WithSingleDay(rules, 2024y / May / 10, SingleDayChoice::kClosed, note)),
        koyomi::BusinessDaysError)
        << note;
  }
  // 2023 has no 29 February. The chrono expression builds such a date without complaint, so it is
  // WithSingleDay that has to refuse it.
  EXPECT_THROW(
      static_cast<void>(WithSingleDay(rules, 2023y / February / 29, SingleDayChoice::kOpen, "")),
      koyomi::BusinessDaysError);
  // After three refusals the rules passed in must still be without single days.
  EXPECT_TRUE(rules.singleDays.empty());
}

// `message` is the full text of the error. Unlike those of the period lines it has no line number,
// as a note is a single line.
struct NoteFaultCase : NamedCase {
  const char* note;
  const char* message;
};

class NoteFaultTest : public testing::TestWithParam<NoteFaultCase> {};

// Follows the same pattern as PeriodFaultTest: the call must throw, and the message must name the
// character by its code point.
TEST_P(NoteFaultTest, CharacterNoPageHoldsIsNamedAndNothingChanges) {
  const koyomi::BusinessRules rules;
  try {
    static_cast<void>(
        WithSingleDay(rules, 2024y / May / 10, SingleDayChoice::kClosed, GetParam().note));
    FAIL() << "the note was taken";
  } catch (const koyomi::BusinessDaysError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// The same character rule as for period names, worded for a note. The lone surrogate here is a low
// one, U+DC00, where the period case has a high one, U+D800, so both halves of a pair are tried
// alone.
INSTANTIATE_TEST_SUITE_P(
    Notes, NoteFaultTest,
    testing::Values(
        NoteFaultCase{{"Tab"},
                      "午前\tのみ",
                      "メモの制御文字 U+0009 はページに書き出せません。消してください。"},
        NoteFaultCase{{"Noncharacter"},
                      "\uFDD0",
                      "メモの U+FDD0 は文字ではないので、ページに書き出せません。消してください。"},
        NoteFaultCase{
            {"LoneSurrogate"},
            "\xED\xB0\x80",
            "メモの U+DC00 は対のないサロゲートで文字ではないので、ページに書き出せません。"
            "消してください。"}),
    CaseName());

// Shared by the shop's and the clinic's tests. Empty `words` stand for a day about which the
// calendar has nothing to say.
struct WordsCase : NamedCase {
  year_month_day date;
  const char* words;
};

class StatusWordsTest : public testing::TestWithParam<WordsCase> {};

// The shop's rules, and 5 May closed for a 臨時休業 without a note.
TEST_P(StatusWordsTest, CalendarSaysWhy) {
  // Single days are laid over the shop's rules one at a time, each call working on the result of
  // the one before, so all four are in force for every case.
  BusinessDaysChoice shop = ChoiceOf(ShopForm(), {});
  shop.rules = WithSingleDay(shop.rules, 2024y / May / 10, SingleDayChoice::kClosed, "棚卸し");
  // 26 May 2024 is a Sunday, closed every week in the shop's rules; the opening overrides that.
  shop.rules = WithSingleDay(shop.rules, 2024y / May / 26, SingleDayChoice::kOpen, "");
  // 27 May is a Monday, which the shop's rules leave open anyway. The entry still shows as a
  // special opening, and its note follows the word.
  shop.rules = WithSingleDay(shop.rules, 2024y / May / 27, SingleDayChoice::kOpen, "午前のみ");
  // 3 May is a holiday and closed as such already. The special closing takes the place of the
  // holiday closing's word, but the holiday's name stays in front.
  shop.rules = WithSingleDay(shop.rules, 2024y / May / 3, SingleDayChoice::kClosed, "");
  EXPECT_EQ(StatusWords(koyomi::StatusOf(shop.rules, GetParam().date)), GetParam().words);
}

// The order of the words is holiday name, status, note, with a space between those present. A
// period shows its own name instead of a general word. 30 December 2024 and 3 January 2025 are a
// Monday and a Friday, so nothing but the period closes them, on either side of the new year. 16
// May is a Thursday that no rule touches and gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Days, StatusWordsTest,
    testing::Values(WordsCase{{"WeeklyClosing"}, 2024y / May / 15, "定休日"},
                    WordsCase{{"NthClosing"}, 2024y / May / 14, "定休日"},
                    WordsCase{{"SpecialClosingWithNote"}, 2024y / May / 10, "臨時休業 棚卸し"},
                    WordsCase{{"SpecialClosingOnAHoliday"}, 2024y / May / 3, "憲法記念日 臨時休業"},
                    WordsCase{{"SpecialOpening"}, 2024y / May / 26, "臨時営業"},
                    WordsCase{{"SpecialOpeningWithNote"}, 2024y / May / 27, "臨時営業 午前のみ"},
                    WordsCase{{"Period"}, 2024y / December / 30, "年末年始休業"},
                    WordsCase{{"PeriodIntoTheNewYear"}, 2025y / January / 3, "年末年始休業"},
                    WordsCase{{"HolidayUnderClosedHolidays"}, 2024y / May / 6, "振替休日 休業日"},
                    WordsCase{{"OpenDay"}, 2024y / May / 16, ""}),
    CaseName());

// The clinic's rules in its own words, as the calendar's tooltip says them.
class ClinicWordsTest : public testing::TestWithParam<WordsCase> {};

// StatusOf finds the kind of day and StatusWords puts it into words. The second argument replaces
// the default words, so a closed day reads 休診日 here and 定休日 in the shop's test.
TEST_P(ClinicWordsTest, CalendarSaysWhyInTheBusinesssWords) {
  const koyomi::BusinessRules clinic = sample::ClinicRules();
  EXPECT_EQ(StatusWords(koyomi::StatusOf(clinic, GetParam().date), clinic.words), GetParam().words);
}

// 18 May 2024 is a Saturday and 8 May the second Wednesday, so these two come from the half-day
// rules. 4 May is a Saturday too, but also a holiday: the whole-day closing wins over the
// afternoon one, and 午後休診 must not appear.
INSTANTIATE_TEST_SUITE_P(
    Days, ClinicWordsTest,
    testing::Values(WordsCase{{"AfternoonEverySaturday"}, 2024y / May / 18, "午後休診"},
                    WordsCase{{"MorningOnTheSecondWednesday"}, 2024y / May / 8, "午前休診"},
                    WordsCase{{"SingleAfternoonWithATime"}, 2024y / May / 17, "午後休診 13時まで"},
                    WordsCase{{"SpecialClosing"}, 2024y / May / 23, "臨時休診 院長学会"},
                    WordsCase{{"ClosedWeekday"}, 2024y / May / 16, "休診日"},
                    WordsCase{
                        {"HolidayUnderClosedHolidays"}, 2024y / May / 4, "みどりの日 休診日"}),
    CaseName());

// The dialog shows the clinic's half-day rules and words, and its OK gives
// them back with the colours and single days it has no boxes for.
TEST(BusinessDaysFormTest, OkKeepsHalfDaysWordsAndColours) {
  // The form goes back unedited, so whatever differs at the end was lost or altered on the way
  // through FormOf or ChoiceOf.
  const BusinessDaysChoice held{true, sample::ClinicRules()};
  const BusinessDaysForm form = FormOf(held);
  EXPECT_TRUE(form.halfWeekly[Saturday.c_encoding()]);
  EXPECT_EQ(form.halves[Saturday.c_encoding()], koyomi::DayHalf::kAfternoon);
  // Index 1 is the second Wednesday, the rule behind 8 May in ClinicWordsTest.
  EXPECT_TRUE(form.halfNth[kWednesday][1]);
  EXPECT_EQ(form.words.afternoonClosing, "午後休診");
  // Compares the whole choice, so a rule that none of the lines above looks at is covered as well.
  EXPECT_EQ(ChoiceOf(form, held), held);
}

// The 色 page's choice is the rules' after OK; a colour the rules cannot keep is refused.
TEST(BusinessDaysFormTest, OkTakesTheFormsColours) {
  const BusinessDaysChoice held{true, sample::ClinicRules()};
  BusinessDaysForm form = FormOf(held);
  // A named colour set together with one colour of the business's own laid over it for special
  // closings.
  form.colours = {.set = "blue", .own = {{koyomi::DayFill::kSpecialClosing, "#D9E6F4"}}};
  EXPECT_EQ(ChoiceOf(form, held).rules.colours, form.colours);
  // Five hex digits instead of six. The valid colour for special closings stays in the map, so one
  // bad entry is enough to have the whole form refused.
  form.colours.own[koyomi::DayFill::kClosed] = "#D9E6F";
  EXPECT_THROW(static_cast<void>(ChoiceOf(form, held)), koyomi::BusinessDaysError);
}

// The words are checked when ChoiceOf takes the form, so the window can hold an unfinished word
// while it is being typed.
TEST(BusinessDaysFormTest, WordsTheRulesCannotKeepAreRefused) {
  const BusinessDaysChoice held{true, sample::ClinicRules()};
  // An empty word, one of nine characters and one with a tab inside.
  for (const char* word : {"", "一二三四五六七八九", "午後	休"}) {
    // A fresh form for each word, so that the refusal can only be due to that word.
    BusinessDaysForm form = FormOf(held);
    form.words.specialClosing = word;
    EXPECT_THROW(static_cast<void>(ChoiceOf(form, held)), koyomi::BusinessDaysError) << word;
  }
}

// `set` ticks boxes on an otherwise empty form, and `n` picks the half-day box to look at.
struct HalfLookCase : NamedCase {
  std::function<void(BusinessDaysForm&)> set;  // on Tuesday's boxes
  int n;                                       // 0: every week; 1-5: nth
  NthBoxLook look;
};

class HalfLookTest : public testing::TestWithParam<HalfLookCase> {};

// HalfBoxOf derives a half-day box's look from up to four boxes of the weekday: whole or half day,
// each weekly or nth. A whole-day closing comes first, then the weekly half, then the box's own
// state.
TEST_P(HalfLookTest, WholeDayBoxesWinOverHalfDayOnes) {
  BusinessDaysForm form;
  GetParam().set(form);
  EXPECT_EQ(HalfBoxOf(form, kTuesday, GetParam().n), GetParam().look);
}

// `n` counts from 1 where the arrays count from 0, so 2 looks at index 1. {false, false} is a box
// emptied by a whole-day closing even though its own tick is set in the form. {true, false} is one
// filled in by the weekly half: the fourth Tuesday has no tick of its own, yet shows one. A
// whole-day closing on the second Tuesday alone leaves the third as it was, {false, true}.
INSTANTIATE_TEST_SUITE_P(
    Boxes, HalfLookTest,
    testing::Values(HalfLookCase{{"OwnStateEveryWeek"},
                                 [](BusinessDaysForm& f) { f.halfWeekly[kTuesday] = true; },
                                 0,
                                 {true, true}},
                    HalfLookCase{{"OwnStateNth"},
                                 [](BusinessDaysForm& f) { f.halfNth[kTuesday][1] = true; },
                                 2,
                                 {true, true}},
                    HalfLookCase{{"ClosedEveryWeekEmptiesTheWeeklyHalf"},
                                 [](BusinessDaysForm& f) {
                                   // The whole-day box every week outranks the weekly half,
                                   // although both are ticked.
                                   f.weekly[kTuesday] = true;
                                   f.halfWeekly[kTuesday] = true;
                                 },
                                 0,
                                 {false, false}},
                    HalfLookCase{{"ClosedEveryWeekEmptiesTheNthHalf"},
                                 [](BusinessDaysForm& f) {
                                   // A weekly whole-day closing reaches down to each nth half as
                                   // well.
                                   f.weekly[kTuesday] = true;
                                   f.halfNth[kTuesday][1] = true;
                                 },
                                 2,
                                 {false, false}},
                    HalfLookCase{{"NthClosedAllDayEmptiesItsHalf"},
                                 [](BusinessDaysForm& f) {
                                   // Here the whole-day box is itself an nth one, so it empties
                                   // the half of the same n only; the next case looks at another
                                   // n.
                                   f.nth[kTuesday][1] = true;
                                   f.halfNth[kTuesday][1] = true;
                                 },
                                 2,
                                 {false, false}},
                    HalfLookCase{{"NthClosedAllDayLeavesTheOthers"},
                                 [](BusinessDaysForm& f) { f.nth[kTuesday][1] = true; },
                                 3,
                                 {false, true}},
                    HalfLookCase{{"HalfEveryWeekChecksTheNth"},
                                 [](BusinessDaysForm& f) { f.halfWeekly[kTuesday] = true; },
                                 4,
                                 {true, false}}),
    CaseName());

// Default rules close nothing, so no status word follows the holiday's name. Compare 6 May in the
// shop's cases, where closed holidays add 休業日 after it.
TEST(StatusWordsTest, OpenHolidayIsItsName) {
  const koyomi::BusinessRules rules;  // 祝日: 営業
  EXPECT_EQ(StatusWords(koyomi::StatusOf(rules, 2024y / May / 3)), "憲法記念日");
}

}  // namespace
