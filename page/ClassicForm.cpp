#include "page/ClassicForm.h"

#include <utility>

#include "page/Html5Form.h"
#include "page/PageLines.h"

namespace page {
namespace {

// The legend's square: a full-width space, the size of a character, as a
// reference that reads the same in either encoding.
constexpr std::string_view kSquareSpace = "&#12288;";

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

// The attributes a marked cell gets: class and colour, and a holiday's name;
// with a business mark its class and fill join them, and its reason is the
// title.
std::string MarkAttributes(const GridCell& cell) {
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
  if (business) attributes.append("background-color:").append(businessStyle.fill);
  attributes.append("\"");
  if (business) {
    attributes.append(" title=\"").append(EscapeHtml(cell.businessTitle)).append("\"");
  } else if (cell.mark == DayMark::kHoliday) {
    attributes.append(" title=\"").append(cell.holidayName).append("\"");
  }
  return attributes;
}

// The legend line after the table: for each mark the month has, a square of
// its fill, framed so that it shows on white too, and the word.
std::string LegendLine(const MonthGrid& grid, const AlignmentTexts& align) {
  std::string line;
  line.append("<P align=\"").append(align.word).append("\">");
  bool first = true;
  for (const auto& [mark, word] : {std::pair{BusinessMark::kClosed, &grid.closedWord},
                                   std::pair{BusinessMark::kOpen, &grid.openWord}}) {
    if (word->empty()) continue;
    if (!first) line.append(" ");
    first = false;
    line.append("<SPAN style=\"background-color:").append(StyleOf(mark).fill);
    line.append("; border:1px solid #808080\">").append(kSquareSpace).append("</SPAN>");
    line.append(*word);
  }
  return line.append("</P>");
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
  if (!grid.closedWord.empty() || !grid.openWord.empty()) {
    AppendLine(page, LegendLine(grid, kAlignmentTexts[static_cast<int>(alignment)]));
  }
}

}  // namespace page
