// The classic page of one month from Shift_JIS settings: the reference that
// MakePage equals with every choice off.

#include "page/CalendarPage.h"

#include <string_view>

#include "henkan/HenkanJ.h"
#include "page/ClassicForm.h"

namespace page {
namespace {

// Written as byte escapes so that the output stays Shift_JIS whatever encoding this source file is
// saved in.
constexpr std::string_view kShiftJisYearMark = "\x94\x4E";   // 年
constexpr std::string_view kShiftJisMonthMark = "\x8C\x8E";  // 月

}  // namespace

std::string FormatPage(const PageSettings& settings, const CellTexts& cells) {
  // Converted once here, as every empty cell takes the same text.
  const std::string fill =
      settings.fullWidth ? HenkanJ::HanToZen(settings.fillText) : settings.fillText;
  // Called for each of the 49 cells. It leaves the cell open, since the table writer adds the
  // closing tag, and passes no attributes.
  const auto appendCell = [&](std::string& out, std::size_t row, std::size_t column) {
    const std::string& cell = cells[row][column];
    if (cell.empty()) {
      AppendClassicCell(out, {}, fill);
    } else if (settings.fullWidth) {
      AppendClassicCell(out, {}, HenkanJ::HanToZen(cell));
    } else {
      AppendClassicCell(out, {}, cell);
    }
  };
  // "2024" and "5" give 2024年 5月. The heading keeps its digits as given even with fullWidth.
  std::string heading = settings.yearText;
  heading.append(kShiftJisYearMark)
      .append(" ")
      .append(settings.monthText)
      .append(kShiftJisMonthMark);

  std::string page;
  page.reserve(4096);
  AppendClassicPage(page, heading, AlignmentOfIndex(settings.alignIndex), settings.borderText,
                    appendCell);
  return page;
}

}  // namespace page
