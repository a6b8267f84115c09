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

// The HTML5 form's fixed markup, as the writer writes it and the reader
// (page/PageReader.h) and the mark comparer (page/RulesMarkup.h) find it.
// A month's table, its style and ">" after; its end, a line of its own.
inline constexpr std::string_view kHtml5Table = "<table lang=\"ja\" class=\"sorvane-calendar\"";
inline constexpr std::string_view kHtml5TableEnd = "</table>";
// The table's border declaration in its style: a width in px follows.
inline constexpr std::string_view kHtml5TableBorder = "border: ";
// The block that holds the months side by side, the page's first line then.
inline constexpr std::string_view kHtml5Row = "<div class=\"sorvane-months\"";
// The caption's line around the month's heading.
inline constexpr std::string_view kHtml5Caption = "  <caption>";
inline constexpr std::string_view kHtml5CaptionEnd = "</caption>";
// A cell's line: attributes and ">" follow, then its content and the end.
inline constexpr std::string_view kHtml5Cell = "      <td";
inline constexpr std::string_view kHtml5HeaderCell = "      <th scope=\"col\"";
inline constexpr std::string_view kHtml5CellEnd = "</td>";
// What screen readers skip: a fill text, a legend's square.
inline constexpr std::string_view kAriaHidden = "aria-hidden=\"true\"";
inline constexpr std::string_view kSpanEnd = "</span>";
// The reason after a marked date that only screen readers read.
inline constexpr std::string_view kHtml5HiddenReason = "<span class=\"sorvane-hidden\"";
// A legend's line, and the notes' line after it (a list, its items on it).
inline constexpr std::string_view kHtml5Legend = "<p lang=\"ja\" class=\"sorvane-legend\"";
inline constexpr std::string_view kHtml5Notes = "<ul lang=\"ja\" class=\"sorvane-notes\"";
// A marked day's word after its <time> and a space, then kSpanEnd.
inline constexpr std::string_view kHtml5MarkWord =
    "<span class=\"sorvane-mark\" aria-hidden=\"true\">";
// With business days, every cell's room around its text.
inline constexpr std::string_view kHtml5CellPadding = "padding: 4px 6px";

// Appends one table per month, each line ending in CR LF, with a legend line
// after it when its cells have business marks: with kVertical one below
// another, each placed as `alignment` says; with kHorizontal each month in a
// block floated side by side, wrapping where the width ends, in a block placed
// so, that a clearing element closes. `borderText` as the border box holds it.
void AppendHtml5Months(std::string& page, std::span<const MonthGrid> grids, Alignment alignment,
                       std::string_view borderText, MonthLayout layout);

}  // namespace page

#endif  // PAGE_HTML5FORM_H_
