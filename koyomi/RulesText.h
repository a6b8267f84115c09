// -----------------------------------------------------------------------------
// File: RulesText.h
// -----------------------------------------------------------------------------
//
// The texts of the 営業日 rules as koyomi reads and checks them: UTF-8
// characters, the spaces around a value, dates as the rules write them, and
// the checks of a period's name and a single day's note. Internal to koyomi.

#ifndef KOYOMI_RULESTEXT_H_
#define KOYOMI_RULESTEXT_H_

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "koyomi/BusinessRules.h"

namespace koyomi::rules_text {

// The code point at the start of `text` and its length in bytes; length 0 where
// no valid sequence starts (a stray byte, an overlong form, a surrogate).
struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;
};

[[nodiscard]] CodePoint DecodeFirst(std::string_view text);

// `text` cut after kLongestQuote characters, with "…" when it was longer.
[[nodiscard]] std::string Shortened(std::string_view text);

// `text` without the spaces around it: ASCII spaces, tabs and U+3000.
[[nodiscard]] std::string_view TrimSpaces(std::string_view text);

// "3行目: " for line 3; nothing for line 0.
[[nodiscard]] std::string LinePrefix(int line);

// "M/D", and "M/D-M/D" for a period of more than a day.
[[nodiscard]] std::string MonthDayText(std::chrono::month_day date);
[[nodiscard]] std::string PeriodDates(const ClosurePeriod& period);

// "YYYY-MM-DD".
[[nodiscard]] std::string IsoDate(std::chrono::year_month_day date);

// Throw BusinessDaysError, with LinePrefix(line), for a name that is empty,
// not UTF-8 or holds a line break, and for a note that is not UTF-8, holds a
// line break or is longer than kMaxNoteLength characters.
void CheckName(std::string_view name, int line);
void CheckNoteOn(std::string_view note, int line);

// Throws BusinessDaysError, with LinePrefix(line), for a short text of the
// rules (a word, a colour set's name) that is empty, has spaces around it, is
// not UTF-8, holds a line break or is longer than `maxLength` characters;
// `what` names it in the message (呼び名「休診日」).
void CheckShortText(std::string_view text, std::string_view what, std::size_t maxLength, int line);

}  // namespace koyomi::rules_text

#endif  // KOYOMI_RULESTEXT_H_
