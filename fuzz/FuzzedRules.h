// Business-day rules drawn from a fuzzer's input: random weekdays, nth weekdays,
// periods and single days, whose dates may not exist.

#ifndef FUZZ_FUZZEDRULES_H_
#define FUZZ_FUZZEDRULES_H_

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "koyomi/BusinessDays.h"

// `text(provider)` gives each period's name and each single day's note, so a target
// can keep them to what a box holds or let them be any bytes.
template <typename TextFn>
koyomi::BusinessRules FuzzedRules(FuzzedDataProvider& provider, TextFn text) {
  koyomi::BusinessRules rules;
  const auto weekdays = provider.ConsumeIntegral<std::uint8_t>();
  const auto nths = provider.ConsumeIntegral<std::uint64_t>();
  for (std::size_t w = 0; w < 7; ++w) {
    rules.closedWeekdays[w] = (weekdays >> w & 1) != 0;
    for (std::size_t n = 0; n < 5; ++n) {
      rules.closedNthWeekdays[w][n] = (nths >> (w * 5 + n) & 1) != 0;
    }
  }
  rules.holidaysClosed = provider.ConsumeBool();
  const auto monthDay = [&provider] {
    return std::chrono::month{provider.ConsumeIntegralInRange(1u, 12u)} /
           std::chrono::day{provider.ConsumeIntegralInRange(1u, 31u)};
  };
  for (int i = provider.ConsumeIntegralInRange(0, 2); i > 0; --i) {
    // One day in two is a period of a single day, as typed 「5/19 創立記念日」.
    const std::chrono::month_day first = monthDay();
    const std::chrono::month_day last = provider.ConsumeBool() ? first : monthDay();
    rules.periods.push_back({first, last, text(provider)});
  }
  for (int i = provider.ConsumeIntegralInRange(0, 3); i > 0; --i) {
    const std::chrono::month_day day = monthDay();
    const auto kind =
        provider.ConsumeBool() ? koyomi::SingleDayKind::kClosed : koyomi::SingleDayKind::kOpen;
    rules.singleDays[std::chrono::year{provider.ConsumeIntegralInRange(1, 9999)} / day] = {
        kind, text(provider)};
  }
  return rules;
}

#endif  // FUZZ_FUZZEDRULES_H_
