// -----------------------------------------------------------------------------
// File: Holidays.h
// -----------------------------------------------------------------------------
//
// Japan's national holidays (国民の祝日, 振替休日 and 国民の休日) under the law in
// force on each date, from the law of 20 July 1948 on.
//
// 春分の日 and 秋分の日 are set each February by the government's announcement
// for the next year only; for the years after the last announcement the days
// come from the usual formula and are forecasts, as is everything under a law
// that may still change.

#ifndef KOYOMI_HOLIDAYS_H_
#define KOYOMI_HOLIDAYS_H_

#include <chrono>
#include <optional>
#include <string>

namespace koyomi {

// Returns the name (UTF-8, every name also in Shift_JIS) of the national holiday
// on `date`, or nothing on an ordinary day, before 20 July 1948, or for a date
// that does not exist. Answers every date of the years 1 to 9999 without failing.
[[nodiscard]] std::optional<std::string> HolidayName(std::chrono::year_month_day date);

}  // namespace koyomi

#endif  // KOYOMI_HOLIDAYS_H_
