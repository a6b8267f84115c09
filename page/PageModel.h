// -----------------------------------------------------------------------------
// File: PageModel.h
// -----------------------------------------------------------------------------
//
// The page as a browser lays it out, rather than as bytes: its form, where it
// stands, the table's border as a browser reads the markup, and each month's
// heading and cells. The preview draws it, printing prints it, and screen
// readers can be given its table from it.

#ifndef PAGE_PAGEMODEL_H_
#define PAGE_PAGEMODEL_H_

#include <string_view>
#include <vector>

#include "page/MonthGrid.h"
#include "page/PageRequest.h"

namespace page {

struct PageModel {
  PageForm form = PageForm::kClassic;
  Alignment alignment = Alignment::kLeft;
  MonthLayout layout = MonthLayout::kVertical;  // 並べ方
  // The width in px of the table's own border: the classic table's border
  // attribute as a browser reads it (ClassicBorderWidth), the HTML5 table's
  // CSS border (BorderWidth in page/BorderWidth.h). 0: no lines at all.
  int tableBorder = 0;
  std::vector<MonthGrid> months;  // texts in UTF-8, as the page shows them

  friend bool operator==(const PageModel&, const PageModel&) = default;
};

// Returns the model of the page that MakePage makes of `request`, its texts
// in UTF-8 whatever the request's encoding. Throws as MakePage does.
[[nodiscard]] PageModel PageModelOf(const PageRequest& request);

// The classic border attribute's width as HTML's rules for non-negative
// integers read it: leading white space and a '+' skipped, digits up to the
// first other character. A value that gives no number (empty, a word, a minus
// sign, full-width digits, too large) draws a 1 px border all the same.
[[nodiscard]] int ClassicBorderWidth(std::string_view borderText);

// Runs of ASCII white space as one space, none at either end, as a browser
// shows a text in a paragraph or a cell.
[[nodiscard]] std::string CollapsedWhiteSpace(std::string_view text);

}  // namespace page

#endif  // PAGE_PAGEMODEL_H_
