// -----------------------------------------------------------------------------
// File: Era.h
// -----------------------------------------------------------------------------
//
// The Japanese era year (和暦) of a Gregorian date, from 1 January 1873, the day
// Japan took up the Gregorian calendar (明治6年).

#ifndef KOYOMI_ERA_H_
#define KOYOMI_ERA_H_

#include <chrono>
#include <optional>
#include <string>

namespace koyomi {

// The first year that has era years here: the Gregorian calendar's first.
inline constexpr int kFirstEraYear = 1873;

// Returns the era year of `date` in UTF-8 with ASCII digits: "令和6年", and
// "令和元年" for an era's first year. Nothing before 1873-01-01 or for a date
// that does not exist.
[[nodiscard]] std::optional<std::string> EraYearText(std::chrono::year_month_day date);

}  // namespace koyomi

#endif  // KOYOMI_ERA_H_
