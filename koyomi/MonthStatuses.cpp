/*
 * Builds a month's day statuses by asking StatusOf for each date from the 1st to the month's last
 * day, after turning away a month that does not exist.
 */
#include "koyomi/MonthStatuses.h"

namespace koyomi {

std::vector<DayStatus> MonthStatuses(const BusinessRules& rules,
                                     const std::chrono::year_month month) {
  using namespace std::chrono;
  std::vector<DayStatus> statuses;
  if (!month.ok()) return statuses;
  const unsigned days = static_cast<unsigned>(year_month_day_last{month / last}.day());
  statuses.reserve(days);
  for (unsigned d = 1; d <= days; ++d) statuses.push_back(StatusOf(rules, month / day{d}));
  return statuses;
}

}  // namespace koyomi
