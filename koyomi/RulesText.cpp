/*
 * Decodes and checks the UTF-8 texts of the rules and writes their dates and line prefixes.
 * CheckText walks a text with DecodeFirst, one character at a time, and the three public checks
 * turn the fault it returns into a BusinessDaysError. Lengths are counted in characters, not
 * bytes. The functions share no state, and the checks change nothing: they return quietly or
 * throw.
 */
#include "koyomi/RulesText.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "koyomi/BusinessDaysError.h"

namespace koyomi::rules_text {
namespace {

enum class TextFault { kNone, kNotUtf8, kLineBreak };

// Counts the characters of `text` and finds what the rules' one-line values
// cannot hold. Which characters a page may hold at all is the page's rule,
// not this one.
TextFault CheckText(const std::string_view text, std::size_t& characters) {
  // On a fault the count covers only the characters before it, so callers look at the fault before
  // they use the number.
  characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    const CodePoint c = DecodeFirst(text.substr(at));
    if (c.length == 0) return TextFault::kNotUtf8;
    if (c.value == U'\n' || c.value == U'\r') return TextFault::kLineBreak;
    at += c.length;
  }
  return TextFault::kNone;
}

}  // namespace

CodePoint DecodeFirst(const std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards would pass U+10FFFF, so they
  // fall through to length 0, as does a stray continuation byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: E3 80 80 starts as 3, becomes 0xC0, then 0x3000.
    value = (value << 6) | (b & 0x3F);
  }
  // Indexed by length, the least value that needs that many bytes. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {};
  }
  return {value, length};
}

std::string Shortened(const std::string_view text) {
  std::size_t at = 0;
  for (std::size_t characters = kLongestQuote; at < text.size() && characters > 0; --characters) {
    // An invalid byte has length 0 and counts as one character here; without the minimum of 1 the
    // cut would not move past it.
    at += std::max<std::size_t>(DecodeFirst(text.substr(at)).length, 1);
  }
  return std::string{text.substr(0, at)} + (at < text.size() ? "…" : "");
}

std::string_view TrimSpaces(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  // One space goes per pass, so mixed runs of all three kinds are removed. The result is a view
  // into the caller's text, empty when the text was all spaces.
  for (;;) {
    if (text.starts_with(' ') || text.starts_with('\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
    } else {
      return text;
    }
  }
}

std::string LinePrefix(const int line) {
  return line > 0 ? std::to_string(line) + "行目: " : std::string{};
}

std::string MonthDayText(const std::chrono::month_day date) {
  return std::to_string(static_cast<unsigned>(date.month())) + "/" +
         std::to_string(static_cast<unsigned>(date.day()));
}

std::string PeriodDates(const ClosurePeriod& period) {
  std::string dates = MonthDayText(period.first);
  // Only equality matters, not order, so a period over the new year keeps its form: 12/29-1/3.
  if (period.last != period.first) dates.append("-").append(MonthDayText(period.last));
  return dates;
}

std::string IsoDate(const std::chrono::year_month_day date) {
  // Even year -32767 takes 12 characters and the closing null, which fits.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

void CheckName(const std::string_view name, const int line) {
  // CheckText finds no fault in an empty text, so emptiness needs its own test.
  if (name.empty()) {
    throw BusinessDaysError(line, LinePrefix(line) + "休業期間の名前がありません。");
  }
  std::size_t characters = 0;
  const TextFault fault = CheckText(name, characters);
  if (fault != TextFault::kNone) {
    throw BusinessDaysError(line, LinePrefix(line) + "休業期間の名前" +
                                      (fault == TextFault::kNotUtf8 ? "が UTF-8 ではありません。"
                                                                    : "に改行があります。"));
  }
}

void CheckNoteOn(const std::string_view note, const int line) {
  std::size_t characters = 0;
  const TextFault fault = CheckText(note, characters);
  if (fault != TextFault::kNone) {
    throw BusinessDaysError(line, LinePrefix(line) + "メモ" +
                                      (fault == TextFault::kNotUtf8 ? "が UTF-8 ではありません。"
                                                                    : "に改行があります。"));
  }
  // An empty note passes. The count is complete here because any fault has already thrown.
  if (characters > kMaxNoteLength) {
    throw BusinessDaysError(line, LinePrefix(line) + "メモ" + QuotedText(note) + "は" +
                                      std::to_string(kMaxNoteLength) + "文字までです（" +
                                      std::to_string(characters) + "文字）。");
  }
}

void CheckShortText(const std::string_view text, const std::string_view what,
                    const std::size_t maxLength, const int line) {
  const std::string named = LinePrefix(line) + std::string{what};
  if (text.empty()) throw BusinessDaysError(line, named + "が空です。");
  std::size_t characters = 0;
  const TextFault fault = CheckText(text, characters);
  if (fault != TextFault::kNone) {
    throw BusinessDaysError(line,
                            named + (fault == TextFault::kNotUtf8 ? "が UTF-8 ではありません。"
                                                                  : "に改行があります。"));
  }
  // A text made only of spaces is not empty above, but it trims to nothing and is refused here.
  if (TrimSpaces(text) != text) {
    throw BusinessDaysError(line, named + QuotedText(text) + "の前後に空白があります。");
  }
  if (characters > maxLength) {
    throw BusinessDaysError(line, named + QuotedText(text) + "は" + std::to_string(maxLength) +
                                      "文字までです（" + std::to_string(characters) + "文字）。");
  }
}

}  // namespace koyomi::rules_text
