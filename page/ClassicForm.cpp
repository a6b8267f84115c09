#include "page/ClassicForm.h"

#include <utility>

#include "page/HtmlText.h"
#include "page/PageLines.h"

namespace page {
namespace {

struct AlignmentTexts {
  std::string_view word, opening, closing;
};

// The heading attribute and the lines around the table, in Alignment order.
// <RIGHT> is no HTML element, so right alignment uses a DIV.
constexpr AlignmentTexts kAlignmentTexts[] = {
    {"left", "", ""},
    {"center", "<CENTER>", "</CENTER>"},
    {"right", "<DIV align=\"right\">", "</DIV>"},
    {"", "", ""},
};

const AlignmentTexts& TextsOf(Alignment alignment) {
  return kAlignmentTexts[static_cast<int>(alignment)];
}

// The attributes a marked cell gets: class and colour, and a holiday's name;
// with a business mark its class and fill join them, and its reason is the
// title.
std::string MarkAttributes(const GridCell& cell, const BusinessFills& fills) {
  const bool marked = cell.mark != DayMark::kNone;
  const bool business = cell.business != BusinessMark::kNone;
  if (!marked && !business) return {};
  const MarkStyle style = StyleOf(cell.mark);
  const BusinessStyle businessStyle = StyleOf(cell.business);
  std::string attributes;
  attributes.append(" class=\"").append(style.className);
  if (marked && business) attributes.append(" ");
  attributes.append(businessStyle.className).append("\"");
  attributes.append(" style=\"");
  if (marked) attributes.append("color:").append(style.colour);
  if (marked && business) attributes.append("; ");
  if (business) {
    const FillDeclaration fill = FillDeclarationOf(fills, cell.business);
    attributes.append(fill.property).append(":").append(fill.value);
  }
  attributes.append("\"");
  if (business) {
    attributes.append(" title=\"").append(EscapeHtml(cell.businessTitle)).append("\"");
  } else if (cell.mark == DayMark::kHoliday) {
    attributes.append(" title=\"").append(cell.holidayName).append("\"");
  }
  return attributes;
}

// Appends the legend line when the month's cells have business marks: for
// each mark the month has, a line each: its cell word on its fill, framed so
// that it shows on white too, and the legend's word; then the notes' paragraph, a note a
// line, when the month has notes.
void AppendLegend(std::string& page, const MonthGrid& grid, const AlignmentTexts& align) {
  if (grid.legend.empty()) return;
  std::string line;
  line.append(kClassicParagraph).append(align.word).append("\">");
  for (std::size_t i = 0; i < grid.legend.size(); ++i) {
    if (i > 0) line.append(kClassicLegendBreak);
    // A half day's square is white, its closed half filled as in its cells.
    const FillDeclaration fill = FillDeclarationOf(grid.fills, grid.legend[i].mark);
    line.append(kClassicLegendSquare);
    if (fill.property == kFillProperty) {
      line.append(fill.value);
    } else {
      line.append("#FFFFFF; ").append(fill.property).append(":").append(fill.value);
    }
    line.append("; ").append(kLegendSquareFrame).append("\">");
    line.append(grid.legend[i].cellWord).append(kClassicSpanEnd);
    line.append(grid.legend[i].word);
  }
  AppendLine(page, line.append(kClassicParagraphEnd));
  if (grid.notes.empty()) return;
  line.clear();
  line.append(kClassicParagraph).append(align.word).append("\">").append(kClassicNotes);
  for (std::size_t i = 0; i < grid.notes.size(); ++i) {
    if (i > 0) line.append("<BR>");
    line.append(EscapeHtml(grid.notes[i]));
  }
  AppendLine(page, line.append(kClassicSpanEnd).append(kClassicParagraphEnd));
}

void AppendHeading(std::string& page, std::string_view heading, const AlignmentTexts& align) {
  std::string line;
  line.append(kClassicParagraph).append(align.word).append("\">");
  line.append(heading).append(kClassicParagraphEnd);
  AppendLine(page, line);
}

void AppendTable(std::string& page, std::string_view borderText,
                 const ClassicCellWriter& appendCell) {
  AppendLine(page, std::string(kClassicTable).append(borderText).append("\">"));
  for (std::size_t row = 0; row < 7; ++row) {
    AppendLine(page, "  <TR>");
    for (std::size_t column = 0; column < 7; ++column) {
      appendCell(page, row, column);
      AppendLine(page, kClassicCellEnd);
    }
    AppendLine(page, "  </TR>");
  }
  AppendLine(page, kClassicTableEnd);
}

ClassicCellWriter GridCellWriter(const MonthGrid& grid) {
  return [&grid](std::string& out, std::size_t row, std::size_t column) {
    const GridCell& cell = grid.cells[row][column];
    std::string text = cell.text;
    if (!cell.businessWord.empty())
      text.append(kClassicMarkWord).append(cell.businessWord).append(kClassicSpanEnd);
    AppendClassicCell(out, MarkAttributes(cell, grid.fills), text);
  };
}

// The months side by side: one row of an outer table without a border, each
// cell a month's heading and table, its top at the row's top.
void AppendMonthsInARow(std::string& page, std::span<const MonthGrid> grids,
                        const AlignmentTexts& align, std::string_view borderText) {
  AppendLine(page, align.opening);
  AppendLine(page, "<TABLE>");
  AppendLine(page, "  <TR>");
  for (const MonthGrid& grid : grids) {
    AppendLine(page, "    <TD valign=\"top\">");
    AppendHeading(page, grid.heading, align);
    AppendTable(page, borderText, GridCellWriter(grid));
    AppendLegend(page, grid, align);
    AppendLine(page, "    </TD>");
  }
  AppendLine(page, "  </TR>");
  AppendLine(page, kClassicTableEnd);
  AppendLine(page, align.closing);
}

}  // namespace

void AppendClassicCell(std::string& page, std::string_view attributes, std::string_view text) {
  page.append(kClassicCell).append(attributes).append(">");
  page.append(text);
}

void AppendClassicPage(std::string& page, std::string_view heading, Alignment alignment,
                       std::string_view borderText, const ClassicCellWriter& appendCell) {
  const AlignmentTexts& align = TextsOf(alignment);
  AppendHeading(page, heading, align);
  AppendLine(page, align.opening);
  AppendTable(page, borderText, appendCell);
  AppendLine(page, align.closing);
}

void AppendClassicMonths(std::string& page, std::span<const MonthGrid> grids, Alignment alignment,
                         std::string_view borderText, MonthLayout layout) {
  if (layout == MonthLayout::kHorizontal) {
    AppendMonthsInARow(page, grids, TextsOf(alignment), borderText);
    return;
  }
  for (const MonthGrid& grid : grids) {
    AppendClassicPage(page, grid.heading, alignment, borderText, GridCellWriter(grid));
    AppendLegend(page, grid, TextsOf(alignment));
  }
}

}  // namespace page
