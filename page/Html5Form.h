// -----------------------------------------------------------------------------
// File: Html5Form.h
// -----------------------------------------------------------------------------
//
// The HTML5 form of the page: one accessible <table> per month, with a
// caption, header cells, dates in <time> and CSS instead of obsolete
// attributes. Every text from the boxes is escaped. Internal to the page
// library.

#ifndef PAGE_HTML5FORM_H_
#define PAGE_HTML5FORM_H_

#include <span>
#include <string>
#include <string_view>

#include "page/MonthGrid.h"

namespace page {

// Returns `text` with & < > " as character references. Works on the bytes of
// Shift_JIS as of UTF-8: none of the four is ever a trail byte.
[[nodiscard]] std::string EscapeHtml(std::string_view text);

// Returns the border width in px that `borderText` names: ASCII digits only,
// as the HTML border attribute takes them; 0 when it names none.
[[nodiscard]] int BorderWidth(std::string_view borderText);

// Appends one table per month, each line ending in CR LF, with a legend line
// after it when its cells have business marks: with kVertical one below
// another, each placed as `alignment` says; with kHorizontal each month in a
// block floated side by side, wrapping where the width ends, in a block placed
// so, that a clearing element closes. `borderText` as the border box holds it.
void AppendHtml5Months(std::string& page, std::span<const MonthGrid> grids, Alignment alignment,
                       std::string_view borderText, MonthLayout layout);

}  // namespace page

#endif  // PAGE_HTML5FORM_H_
