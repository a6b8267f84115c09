// -----------------------------------------------------------------------------
// File: ShownDays.h
// -----------------------------------------------------------------------------
//
// The months a notice or a calendar file tells (the page's months: the first
// and how many, or a whole year), their days with their statuses, and how far
// a run of days goes on past them.
//
// Example:
//
//   const page::ShownMonths months{2024y / May, 3};
//   for (const page::ShownDay& day : page::ShownDays(rules, months)) ...

#ifndef PAGE_NOTICE_SHOWNDAYS_H_
#define PAGE_NOTICE_SHOWNDAYS_H_

#include <chrono>
#include <functional>
#include <vector>

#include "koyomi/BusinessDays.h"

namespace page {

// The most months a notice tells: as many as a page shows, or a year.
inline constexpr int kMostShownMonths = 12;

struct ShownMonths {
  std::chrono::year_month first{};
  int count = 1;  // 1 to kMostShownMonths
};

// January to December of `year`.
[[nodiscard]] ShownMonths WholeYear(std::chrono::year year);

// The months in order. Throws std::invalid_argument for a first month that
// does not exist or a count outside 1 to kMostShownMonths.
[[nodiscard]] std::vector<std::chrono::year_month> MonthList(ShownMonths months);

struct ShownDay {
  std::chrono::year_month_day date;
  koyomi::DayStatus status;
};

// Every day of the months, in order, with its status under `rules`.
[[nodiscard]] std::vector<ShownDay> ShownDays(const koyomi::BusinessRules& rules,
                                              ShownMonths months);

// The most days a run is followed past the days shown: a year. Rules that close
// every day would have it go on for ever.
inline constexpr int kLongestFollowedRun = 366;

// Whether a day continues a run.
using RunTest = std::function<bool(const koyomi::DayStatus&)>;

// The run's last day: `from`, or the last of the days after it that `continues`
// accepts one after another (at most kLongestFollowedRun of them).
[[nodiscard]] std::chrono::year_month_day RunLast(const koyomi::BusinessRules& rules,
                                                  std::chrono::year_month_day from,
                                                  const RunTest& continues);

// The run's first day: `from`, or the first of the days before it that
// `continues` accepts one after another (at most kLongestFollowedRun of them).
[[nodiscard]] std::chrono::year_month_day RunFirst(const koyomi::BusinessRules& rules,
                                                   std::chrono::year_month_day from,
                                                   const RunTest& continues);

}  // namespace page

#endif  // PAGE_NOTICE_SHOWNDAYS_H_
