#include "koyomi/BusinessRules.h"

#include <algorithm>

#include "koyomi/RulesText.h"

namespace koyomi {

using namespace std::chrono;

BusinessRules Normalized(BusinessRules rules) {
  for (std::size_t w = 0; w < rules.closedWeekdays.size(); ++w) {
    if (rules.closedWeekdays[w]) rules.closedNthWeekdays[w] = {};
  }
  return rules;
}

int PeriodDays(const ClosurePeriod& period) {
  // Day numbers in a year without 29 February, which counts as the 28th.
  const auto dayOfYear = [](const month_day date) {
    const month_day common = date == February / 29 ? February / 28 : date;
    return (sys_days{year{2001} / common} - sys_days{year{2001} / January / 1}).count();
  };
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
