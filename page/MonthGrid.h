// -----------------------------------------------------------------------------
// File: MonthGrid.h
// -----------------------------------------------------------------------------
//
// One month of the page, prepared for either form: its heading and its 7 x 7
// cells with their texts in the page's encoding (page/PageTexts.h), their
// dates and their marks.
// Internal to the page library, but for the page's model (page/PageModel.h).

#ifndef PAGE_MONTHGRID_H_
#define PAGE_MONTHGRID_H_

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "page/BusinessMark.h"
#include "page/DayMark.h"
#include "page/PageRequest.h"
#include "page/PageTexts.h"

namespace page {

enum class CellKind { kWeekday, kDay, kFill };

struct GridCell {
  CellKind kind = CellKind::kFill;
  // The text the cell shows, full-width when chosen: a weekday's short name, a
  // day's number or the fill text.
  std::string text;
  std::string fullName;                // weekday cells: the full name, unconverted
  std::chrono::year_month_day date{};  // day cells
  DayMark mark = DayMark::kNone;       // only when the page marks the days
  std::string holidayName;             // marked holidays
  // Only when the page shows business days: a closed day or a special
  // opening, its reason as the cell's title (こどもの日・定休日), the word
  // the cell shows after its number (休), and its reason beside the month's
  // notes, without a note or a period's name (ReasonBesideNotes).
  BusinessMark business = BusinessMark::kNone;
  std::string businessTitle;
  std::string businessWord;
  std::string businessReading;

  friend bool operator==(const GridCell&, const GridCell&) = default;
};

struct LegendEntry {
  BusinessMark mark = BusinessMark::kNone;
  std::string cellWord, word;

  friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};

struct MonthGrid {
  std::string heading;  // e.g. 2024年 5月 or 令和6年 5月, never full-width
  std::array<std::array<GridCell, 7>, 7> cells;
  // The legend: the marks this month's cells have, in kLegendOrder, each
  // with its cell word and its legend word ("休" 休業日); empty without.
  std::vector<LegendEntry> legend;
  // The notes below the legend (page/MonthNotes.h): the page's, of the days
  // that have words of their own (NoteScope::kOwnWords), and the printed
  // sheet's, of every marked day (NoteScope::kEveryReason).
  std::vector<std::string> notes;
  std::vector<std::string> paperNotes;
  BusinessFills fills;  // with business days, the fills the marks take

  friend bool operator==(const MonthGrid&, const MonthGrid&) = default;
};

// Returns the grid of the `index`-th month of `request` (0 = the chosen one).
// The first heading holds the boxes' texts; later ones their own numbers.
[[nodiscard]] MonthGrid MonthGridOf(const PageRequest& request, const PageTexts& texts, int index);

}  // namespace page

#endif  // PAGE_MONTHGRID_H_
