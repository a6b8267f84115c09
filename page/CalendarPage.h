// -----------------------------------------------------------------------------
// File: CalendarPage.h
// -----------------------------------------------------------------------------
//
// The classic calendar page of one month from the window's six settings, as
// it was first made: a heading, a 7 x 7 table and CR LF line ends, every
// string Shift_JIS bytes. MakePage (page/MakePage.h) gives these same bytes
// when every choice is at its default; this is the reference it is held to.

#ifndef PAGE_CALENDARPAGE_H_
#define PAGE_CALENDARPAGE_H_

#include <string>

#include "page/MonthCells.h"
#include "page/PageRequest.h"

namespace page {

struct PageSettings {
  std::string yearText, monthText;   // Shift_JIS, as the boxes hold them
  int alignIndex;                    // the alignment group's ItemIndex: see AlignmentOfIndex
  std::string borderText, fillText;  // Shift_JIS
  bool fullWidth;
};

// Returns the whole page file: 68 lines, each ending in CR LF. Empty cells get
// the fill text; with `fullWidth` every cell goes through HenkanJ::HanToZen.
// Values are written byte for byte, unescaped.
[[nodiscard]] std::string FormatPage(const PageSettings& settings, const CellTexts& cells);

}  // namespace page

#endif  // PAGE_CALENDARPAGE_H_
