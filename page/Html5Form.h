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

// Appends one month's table, each line ending in CR LF, and a legend line
// after it when its cells have business marks; `borderText` as the border box
// holds it.
void AppendHtml5Month(std::string& page, const MonthGrid& grid, Alignment alignment,
                      std::string_view borderText);

}  // namespace page

#endif  // PAGE_HTML5FORM_H_
