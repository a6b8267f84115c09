// The cell rule: where each day of a month stands in the 7 x 7 grid.

#include "page/MonthCells.h"

#include <chrono>
#include <stdexcept>

namespace page {
namespace {

// The % operator keeps the sign of its left side, so -1 % 7 is -1; adding 7 and reducing again
// gives 6, a valid column.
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
  // The column of the 1st: a Friday (5) in a week starting on Monday (1) gives 4.
  const int f = Modulo7(static_cast<int>(firstWeekday) - startOfWeek);
  for (unsigned d = 1; d <= lastDay; ++d) {
    // At most 6 + 31 - 1 = 36, which lands in row 6, the last.
    const int slot = f + static_cast<int>(d) - 1;
    cells[1 + slot / 7][slot % 7] = std::to_string(d);
  }
  return cells;
}

}  // namespace page
