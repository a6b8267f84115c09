/*
 * Decides what kind of day a date is under the rules, then turns that status into a fill, a word,
 * a reason or a title. StatusOf does the deciding; the other functions read only the status and
 * the words given to them, so they need no rules. DayTitle builds on DayReason, which builds on
 * KindWord.
 */
#include "koyomi/DayStatus.h"

#include "koyomi/Holidays.h"

namespace koyomi {
namespace {

using namespace std::chrono;

bool InPeriod(const month_day date, const ClosurePeriod& period) {
  if (period.first <= period.last) return period.first <= date && date <= period.last;
  // With 12/29-1/3, 12/30 passes the first test and 1/2 the second, while 6/1 passes neither.
  return date >= period.first || date <= period.last;  // into the next year
}

DayKind SingleDayKindOf(const SingleDayKind kind) {
  switch (kind) {
    case SingleDayKind::kClosed:
      return DayKind::kSpecialClosing;
    case SingleDayKind::kOpen:
      return DayKind::kSpecialOpening;
    case SingleDayKind::kMorningClosed:
      return DayKind::kSpecialMorningClosing;
    case SingleDayKind::kAfternoonClosed:
      return DayKind::kSpecialAfternoonClosing;
  }
  return DayKind::kSpecialClosing;
}

}  // namespace

// The first rule that matches wins: single day, period, closed holiday, then the weekday rules,
// full closing before half day. Moving a block changes which rule beats which.
DayStatus StatusOf(const BusinessRules& rules, const year_month_day date) {
  DayStatus status;
  if (!date.ok()) return status;
  // Set before any rule is tried, so a date closed or opened by another rule still carries its
  // holiday name for DayTitle.
  status.holiday = HolidayName(date);
  if (const auto single = rules.singleDays.find(date); single != rules.singleDays.end()) {
    status.kind = SingleDayKindOf(single->second.kind);
    status.note = single->second.note;
    return status;
  }
  const month_day monthDay{date.month(), date.day()};
  // Where periods overlap, the one listed first gives the name.
  for (const ClosurePeriod& period : rules.periods) {
    if (InPeriod(monthDay, period)) {
      status.kind = DayKind::kPeriodClosing;
      status.name = period.name;
      return status;
    }
  }
  if (rules.holidaysClosed && status.holiday) {
    status.kind = DayKind::kHolidayClosing;
    return status;
  }
  const unsigned w = weekday{sys_days{date}}.c_encoding();
  // Day 15 gives 14 / 7 = 2, the third such weekday of its month. Days 29 to 31 give 4, the last
  // of the five boxes.
  const unsigned nth = (static_cast<unsigned>(date.day()) - 1) / 7;  // 0: the first
  // The full closing is tested before the half day, so rules that were never normalized give the
  // same status.
  if (rules.closedWeekdays[w] || rules.closedNthWeekdays[w][nth]) {
    status.kind = DayKind::kWeeklyClosing;
  } else if (rules.halfClosedWeekdays[w] || rules.halfClosedNthWeekdays[w][nth]) {
    status.kind = rules.closedHalves[w] == DayHalf::kMorning ? DayKind::kMorningClosing
                                                             : DayKind::kAfternoonClosing;
  }
  return status;
}

DayFill FillOf(const DayKind kind) {
  switch (kind) {
    // An open day gets the same value as a closed one, so the fill alone cannot tell them apart;
    // the kind can.
    case DayKind::kOpen:
    case DayKind::kWeeklyClosing:
    case DayKind::kPeriodClosing:
    case DayKind::kHolidayClosing:
      return DayFill::kClosed;
    case DayKind::kSpecialClosing:
      return DayFill::kSpecialClosing;
    case DayKind::kSpecialOpening:
      return DayFill::kSpecialOpening;
    case DayKind::kMorningClosing:
    case DayKind::kSpecialMorningClosing:
      return DayFill::kMorningClosing;
    case DayKind::kAfternoonClosing:
    case DayKind::kSpecialAfternoonClosing:
      return DayFill::kAfternoonClosing;
  }
  return DayFill::kClosed;
}

std::string KindWord(const DayStatus& status, const BusinessWords& words) {
  switch (status.kind) {
    case DayKind::kOpen:
      return {};
    case DayKind::kWeeklyClosing:
      return words.weeklyClosing;
    case DayKind::kPeriodClosing:
      // A period and a holiday are called by their own names, which come from the status, so the
      // business's words do not change them.
      return status.name;
    case DayKind::kHolidayClosing:
      return status.holiday.value_or("");
    case DayKind::kSpecialClosing:
      return words.specialClosing;
    case DayKind::kSpecialOpening:
      return words.specialOpening;
    case DayKind::kMorningClosing:
    case DayKind::kSpecialMorningClosing:
      return words.morningClosing;
    case DayKind::kAfternoonClosing:
    case DayKind::kSpecialAfternoonClosing:
      return words.afternoonClosing;
  }
  return {};
}

std::string DayReason(const DayStatus& status, const std::string_view noteSeparator) {
  // Without words given, the shop's defaults apply.
  return DayReason(status, BusinessWords{}, noteSeparator);
}

std::string DayReason(const DayStatus& status, const BusinessWords& words,
                      const std::string_view noteSeparator) {
  std::string reason = KindWord(status, words);
  // The separator is added only together with a note, so a single day without one reads as the
  // bare word.
  if (IsSingleDay(status.kind) && !status.note.empty()) {
    reason.append(noteSeparator).append(status.note);
  }
  return reason;
}

std::string DayTitle(const DayStatus& status, const std::string_view noteSeparator) {
  return DayTitle(status, BusinessWords{}, noteSeparator);
}

std::string DayTitle(const DayStatus& status, const BusinessWords& words,
                     const std::string_view noteSeparator) {
  if (!status.holiday) return DayReason(status, words, noteSeparator);
  // An open day has no reason to add, and a holiday closing's reason is the holiday's name itself,
  // which would otherwise appear twice.
  if (status.kind == DayKind::kOpen || status.kind == DayKind::kHolidayClosing) {
    return *status.holiday;
  }
  // A holiday that falls on a weekly closing day reads as its name, "・" and 定休日.
  return *status.holiday + "・" + DayReason(status, words, noteSeparator);
}

}  // namespace koyomi
