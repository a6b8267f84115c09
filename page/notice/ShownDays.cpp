/*
 * Lists the months and days to show and finds where a run of days ends. MonthList checks the
 * months for ShownDays, which gives every day in date order without gaps, so that neighbours in
 * the list are neighbours in the calendar. RunFirst and RunLast ask the rules day by day and are
 * not held to the months shown.
 */
#include "page/notice/ShownDays.h"

#include <stdexcept>

#include "koyomi/MonthStatuses.h"

namespace page {
namespace {

using namespace std::chrono;

// The run's end in one direction: `step` is +1 or -1 day.
year_month_day RunEnd(const koyomi::BusinessRules& rules, const year_month_day from,
                      const RunTest& continues, const days step) {
  sys_days end{from};
  // The limit ends the walk even when the rules close every day. `from` itself is not tested; with
  // no matching neighbour it is returned as it is.
  for (int followed = 0; followed < kLongestFollowedRun; ++followed) {
    const sys_days next = end + step;
    if (!continues(koyomi::StatusOf(rules, year_month_day{next}))) break;
    end = next;
  }
  return year_month_day{end};
}

}  // namespace

ShownMonths WholeYear(const year y) {
  return {y / January, kMostShownMonths};
}

std::vector<year_month> MonthList(const ShownMonths months) {
  if (!months.first.ok()) throw std::invalid_argument("no such first month");
  if (months.count < 1 || months.count > kMostShownMonths) {
    throw std::invalid_argument("a count of months outside 1-12");
  }
  std::vector<year_month> list;
  // Adding months carries into the next year: December 2024 plus 2 is February 2025.
  for (int i = 0; i < months.count; ++i) list.push_back(months.first + std::chrono::months{i});
  return list;
}

std::vector<ShownDay> ShownDays(const koyomi::BusinessRules& rules, const ShownMonths months) {
  std::vector<ShownDay> shown;
  for (const year_month month : MonthList(months)) {
    const std::vector<koyomi::DayStatus> statuses = koyomi::MonthStatuses(rules, month);
    for (unsigned d = 1; d <= statuses.size(); ++d) {
      // The statuses start with the 1st at index 0.
      shown.push_back({month / day{d}, statuses[d - 1]});
    }
  }
  return shown;
}

year_month_day RunLast(const koyomi::BusinessRules& rules, const year_month_day from,
                       const RunTest& continues) {
  return RunEnd(rules, from, continues, days{1});
}

year_month_day RunFirst(const koyomi::BusinessRules& rules, const year_month_day from,
                        const RunTest& continues) {
  return RunEnd(rules, from, continues, days{-1});
}

}  // namespace page
