/*
 * Works on the closing rules as plain data: brings them to one canonical form, tells whether they
 * use half days, words or colours, and measures periods. The half-day test runs on the normalized
 * copy, so a half-day box that a full closing beats does not count. Nothing here keeps state.
 */
#include "koyomi/BusinessRules.h"

#include <algorithm>
#include <functional>

#include "koyomi/RulesText.h"

namespace koyomi {

using namespace std::chrono;

BusinessRules Normalized(BusinessRules rules) {
  for (std::size_t w = 0; w < rules.closedWeekdays.size(); ++w) {
    if (rules.closedWeekdays[w]) {
      rules.closedNthWeekdays[w] = {};
      rules.halfClosedWeekdays[w] = false;
      rules.halfClosedNthWeekdays[w] = {};
    }
    // The order of these steps matters: full closings clear half days first, and the half is reset
    // only once it is known that no half-day rule is left.
    if (rules.halfClosedWeekdays[w]) rules.halfClosedNthWeekdays[w] = {};
    for (std::size_t n = 0; n < rules.closedNthWeekdays[w].size(); ++n) {
      if (rules.closedNthWeekdays[w][n]) rules.halfClosedNthWeekdays[w][n] = false;
    }
    if (!rules.halfClosedWeekdays[w] &&
        std::ranges::none_of(rules.halfClosedNthWeekdays[w], std::identity{})) {
      rules.closedHalves[w] = {};
    }
  }
  return rules;
}

bool UsesHalfDaysWordsOrColours(const BusinessRules& given) {
  const BusinessRules rules = Normalized(given);
  const auto halfDay = [](const auto& entry) {
    return entry.second.kind == SingleDayKind::kMorningClosed ||
           entry.second.kind == SingleDayKind::kAfternoonClosed;
  };
  const auto anyNth = [](const std::array<bool, 5>& boxes) {
    return std::ranges::any_of(boxes, std::identity{});
  };
  return std::ranges::any_of(rules.halfClosedWeekdays, std::identity{}) ||
         std::ranges::any_of(rules.halfClosedNthWeekdays, anyNth) ||
         std::ranges::any_of(rules.singleDays, halfDay) || rules.words != BusinessWords{} ||
         rules.colours != ColourChoice{};
}

int PeriodDays(const ClosurePeriod& period) {
  // Day numbers in a year without 29 February, which counts as the 28th.
  const auto dayOfYear = [](const month_day date) {
    const month_day common = date == February / 29 ? February / 28 : date;
    return (sys_days{year{2001} / common} - sys_days{year{2001} / January / 1}).count();
  };
  // For 12/29-1/3 the day numbers are 362 and 2, so this gives -359, and adding 365 gives 6. For
  // 2/29-2/28 both ends count as 28 February, which gives 1 + 365 = 366, hence the cap at 365.
  const auto days = dayOfYear(period.last) - dayOfYear(period.first) + 1;
  return static_cast<int>(RunsIntoNextYear(period) ? std::min<decltype(days)>(days + 365, 365)
                                                   : days);
}

bool RunsIntoNextYear(const ClosurePeriod& period) {
  return period.last < period.first;
}

void CheckNote(const std::string_view note) {
  rules_text::CheckNoteOn(note, 0);
}

}  // namespace koyomi
