#include "page/Html5Form.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "page/BorderWidth.h"
#include "page/HtmlText.h"
#include "page/PageLines.h"

namespace page {
namespace {

// Text that screen readers read and nobody sees: a 1 px box that clips it,
// taken out of the line by a float, as web editors' filters keep float and
// overflow but drop position and clip. Its margins take back its pixel, so
// that it takes no room.
constexpr std::string_view kVisuallyHidden =
    "float: left; width: 1px; height: 1px; margin: -1px; padding: 0; border: 0; "
    "overflow: hidden";

// Declarations joined as a style attribute, or nothing when there are none.
std::string StyleAttribute(const std::vector<std::string>& declarations) {
  if (declarations.empty()) return {};
  std::string attribute = " style=\"";
  for (std::size_t i = 0; i < declarations.size(); ++i) {
    if (i > 0) attribute.append("; ");
    attribute.append(declarations[i]);
  }
  return attribute.append("\"");
}

// Left and right margins that place a block as the classic form's <CENTER>
// and DIV do. Physical ones: web editors' filters drop the logical
// margin-inline.
std::vector<std::string> Placement(Alignment alignment) {
  if (alignment == Alignment::kCentre) return {"margin-left: auto", "margin-right: auto"};
  if (alignment == Alignment::kRight) return {"margin-left: auto"};
  return {};
}

// A table's style: its border, then `placement`.
std::vector<std::string> TableStyle(int borderWidth, const std::vector<std::string>& placement) {
  std::vector<std::string> declarations;
  if (borderWidth > 0) {
    declarations.emplace_back("border-collapse: collapse");
    declarations.push_back(std::string(kHtml5TableBorder) + std::to_string(borderWidth) +
                           "px solid #808080");
  }
  declarations.insert(declarations.end(), placement.begin(), placement.end());
  declarations.emplace_back("text-align: center");
  return declarations;
}

// Each month's block (its table and legend) floats when the months stand side
// by side: display, which would make them inline blocks, is what the filters
// drop. The room after each parts them, across and down.
std::vector<std::string> InARow() {
  return {"float: left", "margin-right: 1em", "margin-bottom: 1em"};
}

// The block that holds the row: as wide as its months (but no wider than the
// page), so that its margins can place them.
std::vector<std::string> RowStyle(Alignment alignment) {
  std::vector<std::string> declarations = Placement(alignment);
  if (!declarations.empty()) declarations.insert(declarations.begin(), "width: fit-content");
  return declarations;
}

// A cell's own style: the lines between cells that the classic table draws
// wherever it has a border, and a mark's colour. The lines are grey, as the
// classic table's are, and not the text's colour, which a mark changes.
// With business days every cell has room around its text, for its word.
struct CellLook {
  int borderWidth = 0;
  const BusinessFills* fills = nullptr;  // with business days
};

// A text of the page. With business days a page is mostly pasted into
// WordPress, which would turn a fill's "-" into a dash as it shows the post;
// without them, the page keeps the bytes it has always had.
std::string Text(std::string_view text, const CellLook& look) {
  return look.fills != nullptr ? EscapeShownHtml(text) : EscapeHtml(text);
}

std::vector<std::string> CellStyle(const GridCell& cell, const CellLook& look) {
  std::vector<std::string> declarations;
  if (look.borderWidth > 0) declarations.emplace_back("border: 1px solid #808080");
  if (look.fills != nullptr) declarations.emplace_back(kHtml5CellPadding);
  if (cell.mark != DayMark::kNone) {
    declarations.push_back("color: " + std::string(StyleOf(cell.mark).colour));
  }
  if (cell.business != BusinessMark::kNone) {
    const FillDeclaration fill = FillDeclarationOf(*look.fills, cell.business);
    declarations.push_back(std::string(fill.property) + ": " + fill.value);
  }
  return declarations;
}

std::string ClassAttribute(const GridCell& cell) {
  std::string classes{StyleOf(cell.mark).className};
  if (cell.business != BusinessMark::kNone) {
    if (!classes.empty()) classes.append(" ");
    classes.append(StyleOf(cell.business).className);
  }
  return classes.empty() ? std::string{} : " class=\"" + classes + "\"";
}

std::string Padded(unsigned value, std::size_t width) {
  std::string digits = std::to_string(value);
  return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}

// The date as HTML's valid date string, e.g. 2024-05-03.
std::string DateText(const std::chrono::year_month_day& date) {
  return Padded(static_cast<unsigned>(static_cast<int>(date.year())), 4) + "-" +
         Padded(static_cast<unsigned>(date.month()), 2) + "-" +
         Padded(static_cast<unsigned>(date.day()), 2);
}

void AppendHeaderCell(std::string& page, const GridCell& cell, const CellLook& look) {
  page.append(kHtml5HeaderCell);
  if (!cell.fullName.empty())
    page.append(" abbr=\"").append(EscapeHtml(cell.fullName)).append("\"");
  page.append(ClassAttribute(cell)).append(StyleAttribute(CellStyle(cell, look)));
  page.append(">").append(Text(cell.text, look));
  AppendLine(page, "</th>");
}

void AppendBodyCell(std::string& page, const GridCell& cell, const CellLook& look) {
  page.append(kHtml5Cell);
  if (cell.kind == CellKind::kFill) {
    // The fill text is decoration: screen readers skip it. The cell itself
    // stays, so that the days keep their columns' headers.
    page.append(StyleAttribute(CellStyle(cell, look))).append(">");
    if (!cell.text.empty()) {
      page.append("<span ").append(kAriaHidden).append(">");
      page.append(Text(cell.text, look)).append(kSpanEnd);
    }
    AppendLine(page, kHtml5CellEnd);
    return;
  }
  page.append(ClassAttribute(cell)).append(StyleAttribute(CellStyle(cell, look)));
  // A business mark's reason names the holiday too, and takes its place. It
  // leaves a note and a period's name to the month's notes, a list read once:
  // Chromium gives a title as the cell's description, which some readers
  // speak after its text, so a note in it would be heard twice.
  const std::string title = Text(cell.business != BusinessMark::kNone ? cell.businessReading
                                 : cell.mark == DayMark::kHoliday     ? cell.holidayName
                                                                      : std::string{},
                                 look);
  if (!title.empty()) page.append(" title=\"").append(title).append("\"");
  page.append("><time datetime=\"").append(DateText(cell.date)).append("\">");
  page.append(Text(cell.text, look)).append("</time>");
  if (!cell.businessWord.empty()) {
    // Seen, and not read: the reason after it says it in full.
    page.append(" ").append(kHtml5MarkWord).append(Text(cell.businessWord, look)).append(kSpanEnd);
  }
  if (!title.empty()) {
    // A title alone is not read everywhere: the name is also the cell's text.
    page.append(kHtml5HiddenReason).append(" style=\"").append(kVisuallyHidden).append("\"> ");
    page.append(title).append(kSpanEnd);
  }
  AppendLine(page, kHtml5CellEnd);
}

void AppendMonth(std::string& page, const MonthGrid& grid, int borderWidth,
                 const std::vector<std::string>& tableStyle) {
  const CellLook look{borderWidth, grid.fills.front().empty() ? nullptr : &grid.fills};
  AppendLine(page, std::string(kHtml5Table) + StyleAttribute(tableStyle) + ">");
  AppendLine(page,
             std::string(kHtml5Caption) + Text(grid.heading, look) + std::string(kHtml5CaptionEnd));
  AppendLine(page, "  <thead>");
  AppendLine(page, "    <tr>");
  for (const GridCell& cell : grid.cells[0]) AppendHeaderCell(page, cell, look);
  AppendLine(page, "    </tr>");
  AppendLine(page, "  </thead>");
  AppendLine(page, "  <tbody>");
  for (std::size_t row = 1; row < grid.cells.size(); ++row) {
    AppendLine(page, "    <tr>");
    for (const GridCell& cell : grid.cells[row]) AppendBodyCell(page, cell, look);
    AppendLine(page, "    </tr>");
  }
  AppendLine(page, "  </tbody>");
  AppendLine(page, kHtml5TableEnd);
}

// The legend after the table when the month's cells have business marks,
// aligned as the table is: for each mark the month has, its cell word on its
// fill in a frame, as the cells show it, which screen readers skip, and the
// legend's word. Then the month's notes, a list of one line each. Only pages
// with business days have them, so their texts are written as WordPress shows
// them.
void AppendLegend(std::string& page, const MonthGrid& grid, Alignment alignment) {
  if (grid.legend.empty()) return;
  std::vector<std::string> declarations;
  if (alignment == Alignment::kCentre) declarations.emplace_back("text-align: center");
  if (alignment == Alignment::kRight) declarations.emplace_back("text-align: end");
  std::string line = std::string(kHtml5Legend) + StyleAttribute(declarations) + ">";
  for (std::size_t i = 0; i < grid.legend.size(); ++i) {
    if (i > 0) line.append(" ");
    line.append("<span ").append(kAriaHidden).append(" style=\"border: 1px solid #808080; ");
    const FillDeclaration fill = FillDeclarationOf(grid.fills, grid.legend[i].mark);
    line.append("padding: 0 2px; ").append(fill.property).append(": ");
    line.append(fill.value).append("\">");
    line.append(EscapeShownHtml(grid.legend[i].cellWord)).append(kSpanEnd);
    line.append(EscapeShownHtml(grid.legend[i].word));
  }
  AppendLine(page, line.append("</p>"));
  if (grid.notes.empty()) return;
  // No indent, and the markers, outside the list's box, clipped: the notes
  // stand as the legend does (web editors' filters drop list-style).
  declarations.insert(declarations.begin(), {"margin: 0 0 1em", "padding: 0", "overflow: hidden"});
  line = std::string(kHtml5Notes) + StyleAttribute(declarations) + ">";
  for (const std::string& note : grid.notes)
    line.append("<li>").append(EscapeShownHtml(note)).append("</li>");
  AppendLine(page, line.append("</ul>"));
}

}  // namespace

void AppendHtml5Months(std::string& page, std::span<const MonthGrid> grids, Alignment alignment,
                       std::string_view borderText, MonthLayout layout) {
  const int borderWidth = BorderWidth(borderText);
  if (layout == MonthLayout::kVertical) {
    const std::vector<std::string> tableStyle = TableStyle(borderWidth, Placement(alignment));
    for (const MonthGrid& grid : grids) {
      AppendMonth(page, grid, borderWidth, tableStyle);
      AppendLegend(page, grid, alignment);
    }
    return;
  }
  AppendLine(page, std::string(kHtml5Row) + StyleAttribute(RowStyle(alignment)) + ">");
  const std::vector<std::string> tableStyle = TableStyle(borderWidth, {});
  for (const MonthGrid& grid : grids) {
    AppendLine(page, "<div class=\"sorvane-month\"" + StyleAttribute(InARow()) + ">");
    AppendMonth(page, grid, borderWidth, tableStyle);
    AppendLegend(page, grid, alignment);
    AppendLine(page, "</div>");
  }
  // What follows the page starts below the months, and the block holds them.
  AppendLine(page, "<div style=\"clear: both\"></div>");
  AppendLine(page, "</div>");
}

}  // namespace page
