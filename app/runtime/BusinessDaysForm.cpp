/*
 * Carries the business-day rules to the dialog's boxes and back, and works out what the dialog,
 * the day menu and the calendar show of them. FormOf fills the form, NthBoxOf and HalfBoxOf decide
 * how its boxes look while it is edited, and ChoiceOf checks it and builds the rules again. Single
 * days bypass the form: WithSingleDay changes them and ChoiceOf copies them over from the held
 * rules. The functions share no state and return new values, so one that throws leaves the
 * caller's rules as they were.
 */
#include "runtime/BusinessDaysForm.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/TextForPage.h"

namespace {

// Whose text a message names.
constexpr std::string_view kPeriodWords = "休業期間";

// Calls `check` with each line of the 休業期間 box and its number.
template <typename Check>
void EachLine(std::string_view lines, const Check& check) {
  for (int line = 1;; ++line) {
    const std::size_t end = lines.find('\n');
    check(lines.substr(0, end), line);
    if (end == std::string_view::npos) return;
    lines.remove_prefix(end + 1);
  }
}

// The page's rule of characters, before the lines are read: the dates hold
// none that it refuses, and a tab may stand for a space between them and the
// name, so it is left for the names' check below.
void CheckPeriodCharacters(std::string_view lines) {
  EachLine(lines, [](std::string_view text, int line) {
    std::string spaced(text);
    // Only this copy loses its tabs; the lines that are parsed later keep them.
    std::replace(spaced.begin(), spaced.end(), '\t', ' ');
    CheckTextForPage(spaced, kPeriodWords, line);
  });
}

// Every period's name meets the rule too, a tab in it included: each line is
// read again alone, which skips blank lines as the box does.
void CheckPeriodNames(std::string_view lines) {
  // Relies on ChoiceOf having parsed the whole box already, so that an unreadable line has thrown
  // there. Parsing line by line here gives each name the number of its line in the box.
  EachLine(lines, [](std::string_view text, int line) {
    for (const koyomi::ClosurePeriod& period : koyomi::ParseClosurePeriods(text)) {
      CheckTextForPage(period.name, kPeriodWords, line);
    }
  });
}

// kNormal has no kind of its own and would come out as kClosed; WithSingleDay returns before it
// gets here with that choice.
koyomi::SingleDayKind SingleDayKindOf(const SingleDayChoice choice) {
  switch (choice) {
    case SingleDayChoice::kOpen:
      return koyomi::SingleDayKind::kOpen;
    case SingleDayChoice::kMorningClosed:
      return koyomi::SingleDayKind::kMorningClosed;
    case SingleDayChoice::kAfternoonClosed:
      return koyomi::SingleDayKind::kAfternoonClosed;
    case SingleDayChoice::kNormal:
    case SingleDayChoice::kClosed:
      break;
  }
  return koyomi::SingleDayKind::kClosed;
}

}  // namespace

BusinessDaysForm FormOf(const BusinessDaysChoice& held) {
  // Normalized here and again in ChoiceOf, so the boxes start from the same form of the rules that
  // an OK produces. The period lines are written anew from the rules, not kept as they were typed.
  const koyomi::BusinessRules rules = koyomi::Normalized(held.rules);
  BusinessDaysForm form;
  form.shown = held.shown;
  form.weekly = rules.closedWeekdays;
  form.nth = rules.closedNthWeekdays;
  form.holidaysClosed = rules.holidaysClosed;
  form.periodLines = koyomi::ClosurePeriodLines(rules.periods);
  form.halfWeekly = rules.halfClosedWeekdays;
  form.halfNth = rules.halfClosedNthWeekdays;
  form.halves = rules.closedHalves;
  form.words = rules.words;
  form.colours = rules.colours;
  return form;
}

BusinessDaysChoice ChoiceOf(const BusinessDaysForm& form, const BusinessDaysChoice& held) {
  koyomi::BusinessRules rules;
  CheckPeriodCharacters(form.periodLines);  // first: these may throw
  rules.periods = koyomi::ParseClosurePeriods(form.periodLines);
  CheckPeriodNames(form.periodLines);
  rules.closedWeekdays = form.weekly;
  rules.closedNthWeekdays = form.nth;
  rules.holidaysClosed = form.holidaysClosed;
  rules.halfClosedWeekdays = form.halfWeekly;
  rules.halfClosedNthWeekdays = form.halfNth;
  rules.closedHalves = form.halves;
  koyomi::CheckWords(form.words);
  // 0 stands where a line number would go, as a word belongs to no line of the period box.
  for (const auto field : koyomi::kWordFields) CheckTextForPage(form.words.*field, "呼び名", 0);
  rules.words = form.words;
  // The form has no single days; without this line every OK in the dialog would drop them.
  rules.singleDays = held.rules.singleDays;
  koyomi::CheckColours(form.colours);
  rules.colours = form.colours;
  return {form.shown, koyomi::Normalized(std::move(rules))};
}

std::optional<PeriodQuestion> LongYearEndPeriod(const BusinessDaysForm& form) {
  int line = 0;
  std::string_view rest = form.periodLines;
  while (!rest.empty() || line == 0) {
    ++line;
    const std::size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    for (const koyomi::ClosurePeriod& period : koyomi::ParseClosurePeriods(text)) {
      const int days = koyomi::PeriodDays(period);
      // Both conditions must hold: a long period within one year raises no question, nor does a
      // year-end period of up to kLongestYearEndPeriod days.
      if (!koyomi::RunsIntoNextYear(period) || days <= koyomi::kLongestYearEndPeriod) continue;
      return PeriodQuestion{
          line, std::to_string(line) + "行目「" + koyomi::ClosurePeriodLines({period}) +
                    "」は翌年の" + std::to_string(static_cast<unsigned>(period.last.month())) +
                    "月" + std::to_string(static_cast<unsigned>(period.last.day())) + "日まで" +
                    std::to_string(days) + "日間の休業になります。よろしいですか？"};
    }
  }
  return std::nullopt;
}

NthBoxLook NthBoxOf(const BusinessDaysForm& form, const unsigned weekday, const int n) {
  if (form.weekly.at(weekday)) return {true, false};
  // `n` counts from 1 and the array from 0: the 3rd weekday is at index 2. at() throws for an `n`
  // outside 1-5.
  return {form.nth.at(weekday).at(static_cast<std::size_t>(n - 1)), true};
}

NthBoxLook HalfBoxOf(const BusinessDaysForm& form, const unsigned weekday, const int n) {
  // The order of the tests sets which box wins. With a weekday half-closed every week and its 2nd
  // closed whole, `n` 2 shows empty, while 1, 3, 4 and 5 show checked; all five are disabled.
  if (form.weekly.at(weekday)) return {false, false};
  // Has to return before the index is worked out: 0 - 1 would become a huge std::size_t and at()
  // would throw.
  if (n == 0) return {form.halfWeekly.at(weekday), true};
  const auto index = static_cast<std::size_t>(n - 1);
  if (form.nth.at(weekday).at(index)) return {false, false};
  if (form.halfWeekly.at(weekday)) return {true, false};
  return {form.halfNth.at(weekday).at(index), true};
}

SingleDayChoice SingleDayChoiceOf(const koyomi::BusinessRules& rules,
                                  const std::chrono::year_month_day date) {
  const auto found = rules.singleDays.find(date);
  if (found == rules.singleDays.end()) return SingleDayChoice::kNormal;
  switch (found->second.kind) {
    case koyomi::SingleDayKind::kClosed:
      return SingleDayChoice::kClosed;
    case koyomi::SingleDayKind::kOpen:
      return SingleDayChoice::kOpen;
    case koyomi::SingleDayKind::kMorningClosed:
      return SingleDayChoice::kMorningClosed;
    case koyomi::SingleDayKind::kAfternoonClosed:
      return SingleDayChoice::kAfternoonClosed;
  }
  return SingleDayChoice::kNormal;
}

std::string SingleDayNote(const koyomi::BusinessRules& rules,
                          const std::chrono::year_month_day date) {
  const auto found = rules.singleDays.find(date);
  return found == rules.singleDays.end() ? std::string{} : found->second.note;
}

koyomi::BusinessRules WithSingleDay(koyomi::BusinessRules rules,
                                    const std::chrono::year_month_day date,
                                    const SingleDayChoice choice, const std::string& note) {
  // Tested before the choice, so a date such as 30 February throws even for kNormal.
  if (!date.ok()) throw koyomi::BusinessDaysError(0, "その日付はありません。");
  if (choice == SingleDayChoice::kNormal) {
    // Erasing a date that has no entry changes nothing, so kNormal may be set repeatedly.
    rules.singleDays.erase(date);
    return rules;
  }
  CheckTextForPage(note, "メモ", 0);
  koyomi::CheckNote(note);
  // Replaces the kind and the note of an earlier entry together. `rules` is the function's own
  // copy, and the checks that may throw come before this.
  rules.singleDays[date] = {SingleDayKindOf(choice), note};
  return rules;
}

std::string ReasonWords(const koyomi::DayStatus& status, const koyomi::BusinessWords& words) {
  // The core names a holiday closed under 祝日: 休み by the holiday alone, which
  // the window's words give apart.
  return status.kind == koyomi::DayKind::kHolidayClosing ? words.closedDays
                                                         : koyomi::DayReason(status, words, " ");
}

std::string StatusWords(const koyomi::DayStatus& status, const koyomi::BusinessWords& words) {
  const std::string reason = ReasonWords(status, words);
  const std::string holiday = status.holiday.value_or(std::string{});
  // With either part empty, joining them gives the other alone, or nothing, and no stray space.
  if (holiday.empty() || reason.empty()) return holiday + reason;
  return holiday + " " + reason;
}
