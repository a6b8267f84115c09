// -----------------------------------------------------------------------------
// File: MonthStatuses.h
// -----------------------------------------------------------------------------
//
// A whole month's business-day statuses in one call, for whoever shows the
// month (the page's cells): each day's status and holiday found once.
//
// Example:
//
//   const auto days = koyomi::MonthStatuses(rules, 2024y / May);
//   days[4].holiday;  // "こどもの日", 5 May
//   days[14].kind;    // DayKind::kWeeklyClosing with 水 closed

#ifndef KOYOMI_MONTHSTATUSES_H_
#define KOYOMI_MONTHSTATUSES_H_

#include <chrono>
#include <vector>

#include "koyomi/DayStatus.h"

namespace koyomi {

// StatusOf(rules, day) of every day of `month`, [0] the 1st, as many as the
// month has days; empty for a month that does not exist.
[[nodiscard]] std::vector<DayStatus> MonthStatuses(const BusinessRules& rules,
                                                   std::chrono::year_month month);

}  // namespace koyomi

#endif  // KOYOMI_MONTHSTATUSES_H_
