// -----------------------------------------------------------------------------
// File: NoticeDates.h
// -----------------------------------------------------------------------------
//
// Dates as the notice text and the date list write them: 「3日(金・祝)」,
// 「6日(月・休)」, 「1月3日(金)」, 「5月」, 「2024/05/03」.

#ifndef PAGE_NOTICE_NOTICEDATES_H_
#define PAGE_NOTICE_NOTICEDATES_H_

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace page {

// 日 月 火 水 木 金 土.
[[nodiscard]] std::string_view WeekdayLetter(std::chrono::weekday weekday);

// The holiday's mark after the weekday, as Japanese calendars print it: 休 for
// 振替休日 and 国民の休日 (days off under the holiday law that are no 祝日
// themselves), 祝 for every other national holiday; empty on other days.
[[nodiscard]] std::string_view HolidayMark(const std::optional<std::string>& holiday);

// "3日(金・祝)" for a day of `month`. A day of another month names its month
// ("1月3日(金)"), and of another year its year too ("2025年3月1日(土)"), but for
// a January to November of the year after a later month of `month`'s year,
// which reads right without it (29日(日)〜1月3日(金)).
[[nodiscard]] std::string DayText(std::chrono::year_month_day date,
                                  const std::optional<std::string>& holiday,
                                  std::chrono::year_month month);

// "5月"; "2025年1月" when its year is not `knownYear`.
[[nodiscard]] std::string MonthText(std::chrono::year_month month, std::chrono::year knownYear);

// "2024/05/03".
[[nodiscard]] std::string SlashDate(std::chrono::year_month_day date);

}  // namespace page

#endif  // PAGE_NOTICE_NOTICEDATES_H_
