#include "page/Html5Form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "page/PageLines.h"

namespace page {
namespace {

// What must not stand as itself in HTML text or a quoted attribute value.
constexpr std::array<std::pair<char, std::string_view>, 4> kReferences{{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
}};

// Text that screen readers read and nobody sees: the usual clipped box.
constexpr std::string_view kVisuallyHidden =
    "position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0; border: 0; "
    "overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap";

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

// The table's place on the page, as the classic form's <CENTER> and DIV.
std::vector<std::string> TableStyle(Alignment alignment, int borderWidth) {
  std::vector<std::string> declarations;
  if (borderWidth > 0) {
    declarations.emplace_back("border-collapse: collapse");
    declarations.push_back("border: " + std::to_string(borderWidth) + "px solid #808080");
  }
  if (alignment == Alignment::kCentre) declarations.emplace_back("margin-inline: auto");
  if (alignment == Alignment::kRight) declarations.emplace_back("margin-inline-start: auto");
  declarations.emplace_back("text-align: center");
  return declarations;
}

// A cell's own style: the lines between cells that the classic table draws
// wherever it has a border, and a mark's colour. The lines are grey, as the
// classic table's are, and not the text's colour, which a mark changes.
std::vector<std::string> CellStyle(const GridCell& cell, int borderWidth) {
  std::vector<std::string> declarations;
  if (borderWidth > 0) declarations.emplace_back("border: 1px solid #808080");
  if (cell.mark != DayMark::kNone) {
    declarations.push_back("color: " + std::string(StyleOf(cell.mark).colour));
  }
  if (cell.business != BusinessMark::kNone) {
    declarations.push_back("background-color: " + std::string(StyleOf(cell.business).fill));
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

void AppendHeaderCell(std::string& page, const GridCell& cell, int borderWidth) {
  page.append("      <th scope=\"col\"");
  if (!cell.fullName.empty())
    page.append(" abbr=\"").append(EscapeHtml(cell.fullName)).append("\"");
  page.append(ClassAttribute(cell)).append(StyleAttribute(CellStyle(cell, borderWidth)));
  page.append(">").append(EscapeHtml(cell.text));
  AppendLine(page, "</th>");
}

void AppendBodyCell(std::string& page, const GridCell& cell, int borderWidth) {
  page.append("      <td");
  if (cell.kind == CellKind::kFill) {
    // The fill text is decoration: screen readers skip it. The cell itself
    // stays, so that the days keep their columns' headers.
    page.append(StyleAttribute(CellStyle(cell, borderWidth))).append(">");
    if (!cell.text.empty()) {
      page.append("<span aria-hidden=\"true\">").append(EscapeHtml(cell.text)).append("</span>");
    }
    AppendLine(page, "</td>");
    return;
  }
  page.append(ClassAttribute(cell)).append(StyleAttribute(CellStyle(cell, borderWidth)));
  // A business mark's reason names the holiday too, and takes its place.
  const std::string title = EscapeHtml(cell.business != BusinessMark::kNone ? cell.businessTitle
                                       : cell.mark == DayMark::kHoliday     ? cell.holidayName
                                                                            : std::string{});
  if (!title.empty()) page.append(" title=\"").append(title).append("\"");
  page.append("><time datetime=\"").append(DateText(cell.date)).append("\">");
  page.append(EscapeHtml(cell.text)).append("</time>");
  if (!title.empty()) {
    // A title alone is not read everywhere: the name is also the cell's text.
    page.append("<span class=\"sorvane-hidden\" style=\"").append(kVisuallyHidden).append("\"> ");
    page.append(title).append("</span>");
  }
  AppendLine(page, "</td>");
}

// The legend after the table, aligned as the table is: for each mark the
// month has, a framed square of its fill, which screen readers skip, and the
// word.
void AppendLegend(std::string& page, const MonthGrid& grid, Alignment alignment) {
  std::vector<std::string> declarations;
  if (alignment == Alignment::kCentre) declarations.emplace_back("text-align: center");
  if (alignment == Alignment::kRight) declarations.emplace_back("text-align: end");
  std::string line = "<p lang=\"ja\" class=\"sorvane-legend\"" + StyleAttribute(declarations) + ">";
  bool first = true;
  for (const auto& [mark, word] : {std::pair{BusinessMark::kClosed, &grid.closedWord},
                                   std::pair{BusinessMark::kOpen, &grid.openWord}}) {
    if (word->empty()) continue;
    if (!first) line.append(" ");
    first = false;
    line.append(
        "<span aria-hidden=\"true\" style=\"display: inline-block; width: 1em; height: "
        "1em; vertical-align: middle; border: 1px solid #808080; background-color: ");
    line.append(StyleOf(mark).fill).append("\"></span>");
    line.append(EscapeHtml(*word));
  }
  AppendLine(page, line.append("</p>"));
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto* reference = std::find_if(kReferences.begin(), kReferences.end(),
                                         [c](const auto& entry) { return entry.first == c; });
    if (reference != kReferences.end()) {
      out.append(reference->second);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

int BorderWidth(std::string_view borderText) {
  int width = 0;
  const char* const end = borderText.data() + borderText.size();
  if (borderText.empty() || borderText.front() < '0' || borderText.front() > '9') return 0;
  const auto [stop, error] = std::from_chars(borderText.data(), end, width);
  return error == std::errc{} && stop == end ? width : 0;
}

void AppendHtml5Month(std::string& page, const MonthGrid& grid, Alignment alignment,
                      std::string_view borderText) {
  const int borderWidth = BorderWidth(borderText);
  AppendLine(page, "<table lang=\"ja\" class=\"sorvane-calendar\"" +
                       StyleAttribute(TableStyle(alignment, borderWidth)) + ">");
  AppendLine(page, "  <caption>" + EscapeHtml(grid.heading) + "</caption>");
  AppendLine(page, "  <thead>");
  AppendLine(page, "    <tr>");
  for (const GridCell& cell : grid.cells[0]) AppendHeaderCell(page, cell, borderWidth);
  AppendLine(page, "    </tr>");
  AppendLine(page, "  </thead>");
  AppendLine(page, "  <tbody>");
  for (std::size_t row = 1; row < grid.cells.size(); ++row) {
    AppendLine(page, "    <tr>");
    for (const GridCell& cell : grid.cells[row]) AppendBodyCell(page, cell, borderWidth);
    AppendLine(page, "    </tr>");
  }
  AppendLine(page, "  </tbody>");
  AppendLine(page, "</table>");
  if (!grid.closedWord.empty() || !grid.openWord.empty()) AppendLegend(page, grid, alignment);
}

}  // namespace page
