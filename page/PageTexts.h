// -----------------------------------------------------------------------------
// File: PageTexts.h
// -----------------------------------------------------------------------------
//
// A request's texts in the page's encoding, checked and converted once before
// any month is prepared (page/MonthGrid.h): the boxes, the weekday names and
// day numbers, and with business days the legend's words and the rules'
// comment. Internal to the page library.

#ifndef PAGE_PAGETEXTS_H_
#define PAGE_PAGETEXTS_H_

#include <array>
#include <string>
#include <string_view>

#include "page/BusinessColours.h"
#include "page/PageRequest.h"

namespace page {

// The marks after the heading's year and month (UTF-8): 2024年 5月.
inline constexpr std::string_view kYearMark = "年";
inline constexpr std::string_view kMonthMark = "月";

// The request's texts in the page's encoding, checked and converted once.
struct PageTexts {
  PageEncoding encoding = PageEncoding::kShiftJis;
  std::string yearText, monthText, fillText;  // the fill text full-width when chosen
  std::string borderText;
  std::string yearMark, monthMark;  // 年 and 月
  // [0] = Sunday; the short names as the cells show them, the full ones unconverted.
  std::array<std::string, 7> dayNames, fullDayNames;
  std::array<std::string, 31> dayNumbers;  // [0] = "1", as the cells show them
  // With business days: each mark's legend and cell words (BusinessMark order
  // from kClosed), its fills, and the rules' comment in the request's form,
  // the page's last lines; all empty without.
  std::array<std::string, kMarkCount> legendWords, cellWords;
  BusinessFills fills;
  std::string rulesComment;
};

// Returns the prepared texts of `request`. Throws BoxEncodingError for the
// first box whose text cannot be written, then with business days
// koyomi::BusinessDaysError for rules that cannot be written and
// RulesTextEncodingError for the first name or note the encoding cannot hold.
[[nodiscard]] PageTexts PrepareTexts(const PageRequest& request);

}  // namespace page

#endif  // PAGE_PAGETEXTS_H_
