// -----------------------------------------------------------------------------
// File: MonthCells.h
// -----------------------------------------------------------------------------
//
// The 7 x 7 cell texts of a month as the window's calendar shows them: the
// weekday row, then six week rows with the day numbers in their weekday
// columns.

#ifndef PAGE_MONTHCELLS_H_
#define PAGE_MONTHCELLS_H_

#include <array>
#include <string>

namespace page {

using CellTexts = std::array<std::array<std::string, 7>, 7>;  // [row][column]

// Returns the cells of a month grid: row 0 holds `dayNames` starting with
// weekday `startOfWeek` (0 = Sunday, taken modulo 7), rows 1-6 the day numbers
// in their weekday columns, every other cell empty. `dayNames[0]` is Sunday;
// the names are copied as they are, in whatever encoding they come.
// Throws std::out_of_range for a month outside 1-12.
[[nodiscard]] CellTexts MonthCells(int year, int month, int startOfWeek,
                                   const std::array<std::string, 7>& dayNames);

}  // namespace page

#endif  // PAGE_MONTHCELLS_H_
