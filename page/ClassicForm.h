// -----------------------------------------------------------------------------
// File: ClassicForm.h
// -----------------------------------------------------------------------------
//
// The classic form of the page: a heading paragraph, the lines around the
// table and a 7 x 7 table of upper-case tags, every value written byte for
// byte. Internal to the page library.

#ifndef PAGE_CLASSICFORM_H_
#define PAGE_CLASSICFORM_H_

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "page/MonthGrid.h"

namespace page {

// The classic form's fixed markup, as the writer writes it and the reader
// (page/PageReader.h) and the mark comparer (page/RulesMarkup.h) find it.
// A heading's or legend's paragraph: its alignment word, "\">" and its text.
inline constexpr std::string_view kClassicParagraph = "<P align=\"";
inline constexpr std::string_view kClassicParagraphEnd = "</P>";
// A month's table: its border text, "\">"; its end, a line of its own.
inline constexpr std::string_view kClassicTable = "<TABLE border=\"";
inline constexpr std::string_view kClassicTableEnd = "</TABLE>";
// A cell, its line's start: a mark's attributes or ">" follow, then its text.
inline constexpr std::string_view kClassicCell = "    <TD align=\"center\"";
inline constexpr std::string_view kClassicCellEnd = "</TD>";
// The legend's first square, after its paragraph's "\">", and its frame's
// declarations after its fill.
inline constexpr std::string_view kClassicLegendSquare = "<SPAN style=\"background-color:";
inline constexpr std::string_view kLegendSquareFrame = "border:1px solid #808080; padding:0 2px";
// The legend's entries, one a line, so that it is no wider than its widest.
inline constexpr std::string_view kClassicLegendBreak = "<BR>";
// The notes' paragraph's text, after its "\">": the notes, <BR> between.
inline constexpr std::string_view kClassicNotes = "<SPAN class=\"sorvane-notes\">";
// A marked day's word on its own line under its number, then kClassicSpanEnd:
// a cell is no wider than its word, so that months side by side fit a phone.
inline constexpr std::string_view kClassicMarkWord = "<BR><SPAN class=\"sorvane-mark\">";
inline constexpr std::string_view kClassicSpanEnd = "</SPAN>";

// Appends a cell's tag and text; the table writer closes it. `attributes`
// follow align="center": empty, or the attributes of a mark.
void AppendClassicCell(std::string& page, std::string_view attributes, std::string_view text);

// Appends the cell at `row` and `column` with AppendClassicCell.
using ClassicCellWriter =
    std::function<void(std::string& page, std::size_t row, std::size_t column)>;

// Appends one month's page, 68 lines each ending in CR LF. `heading` is the
// paragraph's text.
void AppendClassicPage(std::string& page, std::string_view heading, Alignment alignment,
                       std::string_view borderText, const ClassicCellWriter& appendCell);

// Appends the classic page of prepared months, their marks as attributes,
// each month's legend line after its table when its cells have business
// marks: with kVertical each month's page one after another; with kHorizontal
// one outer table row whose cells hold each month's heading, table and legend,
// the lines of the alignment around the outer table.
void AppendClassicMonths(std::string& page, std::span<const MonthGrid> grids, Alignment alignment,
                         std::string_view borderText, MonthLayout layout);

}  // namespace page

#endif  // PAGE_CLASSICFORM_H_
