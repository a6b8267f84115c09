// -----------------------------------------------------------------------------
// File: PageOutline.h
// -----------------------------------------------------------------------------
//
// What the page holds, month by month, as a reader takes it in rather than as
// it is drawn: each month's heading, its weekday columns by their full names
// and its week rows of days, in UTF-8. The preview gives it to screen
// readers, so that they read the page as a table and not as a run of cells.
//
// Example:
//
//   const std::vector<MonthOutline> months = OutlinePage(request);  // May 2024
//   months[0].heading;           // "2024年 5月", as the page's heading
//   months[0].columns[0];        // "日曜日"
//   months[0].weeks[0][3].day;   // 1, a Wednesday
//   months[0].notes;             // with 営業日: {"10日(金) 臨時休業：棚卸し", …}

#ifndef PAGE_PAGEOUTLINE_H_
#define PAGE_PAGEOUTLINE_H_

#include <array>
#include <string>
#include <vector>

#include "page/PageRequest.h"

namespace page {

struct OutlineCell {
  int day = 0;              // the day of the month; 0 for a cell the fill text fills
  std::string weekday;      // the column's full weekday name
  std::string holidayName;  // where the page names the holiday (土日・祝日に色, 営業日)
  // 営業日: the kind of day the mark is (定休日, 臨時休業, 午後休, 休業日), without
  // the words the month's notes give it (a note, a period's name).
  std::string reason;
};

struct MonthOutline {
  std::string heading;                              // the page's heading
  std::array<std::string, 7> columns;               // full weekday names, first column first
  std::array<std::array<OutlineCell, 7>, 6> weeks;  // the six week rows
  // 営業日: the notes below the month's legend, as the page lists them.
  std::vector<std::string> notes;
};

// The months of the page `request` makes (its encoding aside), in order.
// Throws as MakePage (page/MakePage.h) does.
[[nodiscard]] std::vector<MonthOutline> OutlinePage(const PageRequest& request);

}  // namespace page

#endif  // PAGE_PAGEOUTLINE_H_
