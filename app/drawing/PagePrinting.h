// -----------------------------------------------------------------------------
// File: PagePrinting.h
// -----------------------------------------------------------------------------
//
// The page on paper, drawn as the preview draws it: one month per sheet, or a
// year of 12 months on one sheet, 3 across and 4 down.

#ifndef APP_DRAWING_PAGEPRINTING_H_
#define APP_DRAWING_PAGEPRINTING_H_

#include <cstddef>
#include <vector>

#include "page/PageModel.h"

class QPrinter;

// How the months share the sheets: each sheet's months (indexes into the
// page's months) and how many stand across and down on one sheet.
struct SheetPlan {
  int across = 1, down = 1;
  std::vector<std::vector<std::size_t>> sheets;
};

inline constexpr int kYearAcross = 3;
inline constexpr int kYearDown = 4;

// One month per sheet; 12 months, the year, on one sheet of 3 x 4.
[[nodiscard]] SheetPlan SheetsFor(std::size_t monthCount);

// Sets `printer` to what a print starts from: A4, portrait.
void UseDefaultSheet(QPrinter& printer);

// Prints `model` on `printer`, each month at the size a browser shows it (96
// px to the inch) where it fits, smaller where not. Throws std::runtime_error
// with the Japanese message when the printer cannot be opened.
void PrintPage(QPrinter& printer, const page::PageModel& model);

#endif  // APP_DRAWING_PAGEPRINTING_H_
