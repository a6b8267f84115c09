#include "page/ClassicForm.h"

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

// The attributes a marked cell gets: class and colour, and a holiday's name.
std::string MarkAttributes(const GridCell& cell) {
  if (cell.mark == DayMark::kNone) return {};
  const MarkStyle style = StyleOf(cell.mark);
  std::string attributes;
  attributes.append(" class=\"").append(style.className).append("\"");
  attributes.append(" style=\"color:").append(style.colour).append("\"");
  if (cell.mark == DayMark::kHoliday) {
    attributes.append(" title=\"").append(cell.holidayName).append("\"");
  }
  return attributes;
}

}  // namespace

void AppendClassicCell(std::string& page, std::string_view attributes, std::string_view text) {
  if (attributes.empty()) {
    page.append("    <TD align=\"center\">");
  } else {
    page.append("    <TD align=\"center\"").append(attributes).append(">");
  }
  page.append(text);
}

void AppendClassicPage(std::string& page, std::string_view heading, Alignment alignment,
                       std::string_view borderText, const ClassicCellWriter& appendCell) {
  const AlignmentTexts& align = kAlignmentTexts[static_cast<int>(alignment)];
  std::string line;
  line.append("<P align=\"").append(align.word).append("\">");
  line.append(heading).append("</P>");
  AppendLine(page, line);
  AppendLine(page, align.opening);
  line.assign("<TABLE border=\"").append(borderText).append("\">");
  AppendLine(page, line);
  for (std::size_t row = 0; row < 7; ++row) {
    AppendLine(page, "  <TR>");
    for (std::size_t column = 0; column < 7; ++column) {
      appendCell(page, row, column);
      AppendLine(page, "</TD>");
    }
    AppendLine(page, "  </TR>");
  }
  AppendLine(page, "</TABLE>");
  AppendLine(page, align.closing);
}

void AppendClassicMonth(std::string& page, const MonthGrid& grid, Alignment alignment,
                        std::string_view borderText) {
  const auto appendCell = [&grid](std::string& out, std::size_t row, std::size_t column) {
    const GridCell& cell = grid.cells[row][column];
    AppendClassicCell(out, MarkAttributes(cell), cell.text);
  };
  AppendClassicPage(page, grid.heading, alignment, borderText, appendCell);
}

}  // namespace page
