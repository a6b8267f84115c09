// -----------------------------------------------------------------------------
// File: CalendarPage.h
// -----------------------------------------------------------------------------
//
// The calendar page: the 7 x 7 cell texts of a month and the HTML fragment
// written for it. All strings are Shift_JIS bytes.

#ifndef PAGE_CALENDARPAGE_H_
#define PAGE_CALENDARPAGE_H_

#include <array>
#include <string>

namespace page {

using CellTexts = std::array<std::array<std::string, 7>, 7>;  // [row][column], Shift_JIS bytes

// Returns the cells of a month grid: row 0 holds `dayNames` starting with
// weekday `startOfWeek` (0 = Sunday, taken modulo 7), rows 1-6 the day numbers
// in their weekday columns, every other cell empty. `dayNames[0]` is Sunday.
// Throws std::out_of_range for a month outside 1-12.
[[nodiscard]] CellTexts MonthCells(int year, int month, int startOfWeek,
                                   const std::array<std::string, 7>& dayNames);

struct PageSettings {
  std::string yearText, monthText;   // Shift_JIS, as the boxes hold them
  int alignIndex;                    // 0 left, 1 centre, 2 right, anything else: none
  std::string borderText, fillText;  // Shift_JIS
  bool fullWidth;
};

// Returns the whole page file: 68 lines, each ending in CR LF. Empty cells get
// the fill text; with `fullWidth` every cell goes through HenkanJ::HanToZen.
// Values are written byte for byte, unescaped.
[[nodiscard]] std::string FormatPage(const PageSettings& settings, const CellTexts& cells);

}  // namespace page

#endif  // PAGE_CALENDARPAGE_H_
