// Business-day rules drawn from a fuzzer's input: random weekdays, nth weekdays
// and their half days, periods and single days of every kind, whose dates may
// not exist, the business's words (a preset's, or the target's texts, too long
// ones among them) and its colours (a page's set or a name no set has, own
// colours the page's rule takes or refuses, and texts that are no colour).

#ifndef FUZZ_FUZZEDRULES_H_
#define FUZZ_FUZZEDRULES_H_

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "koyomi/BusinessDays.h"
#include "page/BusinessColours.h"

// The words left as they are, or a preset's (which the rules take), or each
// word the preset's or the target's text (any length, so too long or empty
// ones too).
template <typename TextFn>
void FuzzWords(FuzzedDataProvider& provider, TextFn text, koyomi::BusinessWords& words) {
  const int mode = provider.ConsumeIntegralInRange(0, 2);
  if (mode == 0) return;
  const koyomi::BusinessWords preset = koyomi::PresetWords(koyomi::kWordsPresets.at(
      provider.ConsumeIntegralInRange<std::size_t>(0, koyomi::kWordsPresets.size() - 1)));
  for (const auto field : koyomi::kWordFields) {
    words.*field = mode == 1 || provider.ConsumeBool() ? preset.*field : text(provider);
  }
}

// A set of the page's or none, now and then a name no set has; then own
// colours for some kinds: the set's own fill for the kind (which the page
// takes), any set's fill (which may clash with the others), any #RRGGBB in
// either case, or a text that is no colour.
inline void FuzzColours(FuzzedDataProvider& provider, koyomi::ColourChoice& colours) {
  switch (provider.ConsumeIntegralInRange(0, 3)) {
    case 0:
      break;
    case 1:
      colours.set =
          page::kColourSets
              .at(provider.ConsumeIntegralInRange<std::size_t>(0, page::kColourSets.size() - 1))
              .id;
      break;
    case 2:
      colours.set = provider.ConsumeRandomLengthString(20);
      break;
    default:
      return;
  }
  const page::BusinessFills own = page::FillsOfChoice({colours.set, {}});
  for (const koyomi::DayFill fill : koyomi::kDayFills) {
    // A half day's own colour is the closed fill's, which it draws with.
    const std::size_t slot = page::FillSlotOf(fill).value_or(0);
    switch (provider.ConsumeIntegralInRange(0, 5)) {
      case 0:
        colours.own[fill] = own[slot];
        break;
      case 1: {
        const page::ColourSet& set = page::kColourSets.at(
            provider.ConsumeIntegralInRange<std::size_t>(0, page::kColourSets.size() - 1));
        colours.own[fill] =
            set.fills.at(provider.ConsumeIntegralInRange<std::size_t>(0, page::kFillCount - 1));
        break;
      }
      case 2: {
        static constexpr char kHex[] = "0123456789ABCDEFabcdef";
        std::string code = "#";
        for (int i = 0; i < 6; ++i) code += kHex[provider.ConsumeIntegralInRange(0, 21)];
        colours.own[fill] = code;
        break;
      }
      case 3:
        colours.own[fill] = provider.ConsumeRandomLengthString(9);
        break;
      default:
        break;
    }
  }
}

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
  const auto halfWeekdays = provider.ConsumeIntegral<std::uint8_t>();
  const auto halfNths = provider.ConsumeIntegral<std::uint64_t>();
  const auto halves = provider.ConsumeIntegral<std::uint8_t>();
  for (std::size_t w = 0; w < 7; ++w) {
    rules.halfClosedWeekdays[w] = (halfWeekdays >> w & 1) != 0;
    for (std::size_t n = 0; n < 5; ++n) {
      rules.halfClosedNthWeekdays[w][n] = (halfNths >> (w * 5 + n) & 1) != 0;
    }
    rules.closedHalves[w] =
        (halves >> w & 1) != 0 ? koyomi::DayHalf::kAfternoon : koyomi::DayHalf::kMorning;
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
    constexpr std::array kKinds{koyomi::SingleDayKind::kClosed, koyomi::SingleDayKind::kOpen,
                                koyomi::SingleDayKind::kMorningClosed,
                                koyomi::SingleDayKind::kAfternoonClosed};
    const auto kind = kKinds[provider.ConsumeIntegralInRange<std::size_t>(0, kKinds.size() - 1)];
    rules.singleDays[std::chrono::year{provider.ConsumeIntegralInRange(1, 9999)} / day] = {
        kind, text(provider)};
  }
  FuzzWords(provider, text, rules.words);
  FuzzColours(provider, rules.colours);
  return rules;
}

#endif  // FUZZ_FUZZEDRULES_H_
