/*
 * Lays a month out as a 7 x 7 grid of texts and turns such a grid into an HTML page in Shift_JIS.
 * MonthCells and FormatPage share no state and meet only in CellTexts, whose empty strings mean
 * "no day here". FormatPage settles what each cell shows and leaves the tags to the classic form,
 * which calls back for every cell.
 */
#include "page/CalendarPage.h"

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "henkan/HenkanJ.h"
#include "page/ClassicForm.h"

namespace page {
namespace {

constexpr std::string_view kYearMark = "\x94\x4E";   // 年
constexpr std::string_view kMonthMark = "\x8C\x8E";  // 月

// The remainder takes the sign of `v` in C++, so -1 gives -1, then 6 after adding 7 and reducing
// again.
int Modulo7(int v) {
  return ((v % 7) + 7) % 7;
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
  // A month starting on Sunday (0) in a Monday-first week (1) gives f = 6, the last column. With
  // 31 days the last slot is 36, row 6 and column 1, so the grid is high enough.
  const int f = Modulo7(static_cast<int>(firstWeekday) - startOfWeek);
  for (unsigned d = 1; d <= lastDay; ++d) {
    const int slot = f + static_cast<int>(d) - 1;
    cells[1 + slot / 7][slot % 7] = std::to_string(d);
  }
  return cells;
}

std::string FormatPage(const PageSettings& settings, const CellTexts& cells) {
  // Converted once here, as the same fill goes into every empty cell.
  const std::string fill =
      settings.fullWidth ? HenkanJ::HanToZen(settings.fillText) : settings.fillText;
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
  std::string heading = settings.yearText;
  heading.append(kYearMark).append(" ").append(settings.monthText).append(kMonthMark);

  std::string page;
  page.reserve(4096);
  AppendClassicPage(page, heading, settings.alignIndex, settings.borderText, appendCell);
  return page;
}

}  // namespace page
