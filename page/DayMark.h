// -----------------------------------------------------------------------------
// File: DayMark.h
// -----------------------------------------------------------------------------
//
// How a day or weekday cell is marked when the page marks the days, and the
// class and colour each mark gives the cell in both forms of the page.
// Internal to the page library.

#ifndef PAGE_DAYMARK_H_
#define PAGE_DAYMARK_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace page {

// A holiday on a Saturday or Sunday is a holiday.
enum class DayMark { kNone, kHoliday, kSunday, kSaturday };

struct MarkStyle {
  std::string_view className, colour;
};

// Each mark's class and inline colour, in DayMark order (the colours are at
// 4.5:1 or more on white, for WCAG AA).
inline constexpr std::array<MarkStyle, 4> kMarkStyles{{
    {"", ""},
    {"holiday", "#C00000"},
    {"sun", "#C00000"},
    {"sat", "#0033CC"},
}};

[[nodiscard]] constexpr MarkStyle StyleOf(DayMark mark) {
  return kMarkStyles[static_cast<std::size_t>(mark)];
}

}  // namespace page

#endif  // PAGE_DAYMARK_H_
