#include "page/CalendarPage.h"

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "henkan/HenkanJ.h"

namespace page {
namespace {

constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kYearMark = "\x94\x4E";   // 年
constexpr std::string_view kMonthMark = "\x8C\x8E";  // 月

struct Alignment {
  std::string_view word, opening, closing;
};

// rgAlign's item index to the heading attribute and the lines around the
// table. <RIGHT> is no HTML element, so right alignment uses a DIV.
Alignment AlignmentFor(int index) {
  switch (index) {
    case 0:
      return {"left", "", ""};
    case 1:
      return {"center", "<CENTER>", "</CENTER>"};
    case 2:
      return {"right", "<DIV align=\"right\">", "</DIV>"};
    default:
      return {"", "", ""};
  }
}

int Modulo7(int v) {
  return ((v % 7) + 7) % 7;
}

void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append(kNewLine);
}

}  // namespace

CellTexts MonthCells(int year, int month, int startOfWeek,
                     const std::array<std::string, 7>& dayNames) {
  using namespace std::chrono;
  if (month < 1 || month > 12) throw std::out_of_range("month outside 1-12");
  const year_month ym{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
  const unsigned firstWeekday = weekday{sys_days{ym / 1}}.c_encoding();
  const unsigned lastDay = unsigned{(ym / last).day()};

  CellTexts cells;
  for (int c = 0; c < 7; ++c) cells[0][c] = dayNames[Modulo7(c + startOfWeek)];
  const int f = Modulo7(static_cast<int>(firstWeekday) - startOfWeek);
  for (unsigned d = 1; d <= lastDay; ++d) {
    const int slot = f + static_cast<int>(d) - 1;
    cells[1 + slot / 7][slot % 7] = std::to_string(d);
  }
  return cells;
}

std::string FormatPage(const PageSettings& settings, const CellTexts& cells) {
  const Alignment align = AlignmentFor(settings.alignIndex);
  const std::string fill =
      settings.fullWidth ? HenkanJ::HanToZen(settings.fillText) : settings.fillText;

  std::string page;
  page.reserve(4096);
  std::string line;
  line.append("<P align=\"").append(align.word).append("\">");
  line.append(settings.yearText).append(kYearMark).append(" ");
  line.append(settings.monthText).append(kMonthMark).append("</P>");
  AppendLine(page, line);
  AppendLine(page, align.opening);
  line.assign("<TABLE border=\"").append(settings.borderText).append("\">");
  AppendLine(page, line);
  for (const auto& row : cells) {
    AppendLine(page, "  <TR>");
    for (const std::string& cell : row) {
      page.append("    <TD align=\"center\">");
      if (cell.empty()) {
        page.append(fill);
      } else {
        page.append(settings.fullWidth ? HenkanJ::HanToZen(cell) : cell);
      }
      AppendLine(page, "</TD>");
    }
    AppendLine(page, "  </TR>");
  }
  AppendLine(page, "</TABLE>");
  AppendLine(page, align.closing);
  return page;
}

}  // namespace page
