/*
 * Turns a month's marked day cells into lines of text, grouped by the title that explains each
 * mark. NoteLinesOf walks the grid once and gathers each title's days into runs of consecutive
 * dates, then words each run through RunText and puts the title last.
 */
#include "drawing/SheetNotes.h"

#include <chrono>
#include <cstddef>
#include <string_view>

namespace {

// Days in a row from this many on are written as a range.
constexpr std::size_t kRangeFrom = 3;
constexpr std::string_view kBetweenDays = "・";
constexpr std::string_view kRangeMark = "〜";

struct MarkedDay {
  std::chrono::sys_days date;
  std::string label;  // 10日(金)
};

struct Reason {
  std::string title;
  std::vector<std::vector<MarkedDay>> runs;  // days in a row, each run in order
};

std::string DayLabel(const page::GridCell& cell, const std::string& weekday) {
  return std::to_string(static_cast<unsigned>(cell.date.day())) + "日(" + weekday + ")";
}

std::string RunText(const std::vector<MarkedDay>& run) {
  // A run needs at least one day for front() and back(). Days 3, 4 and 5 become one range; 3 and 4
  // alone stay two labels.
  if (run.size() >= kRangeFrom)
    return run.front().label + std::string(kRangeMark) + run.back().label;
  std::string text;
  for (const MarkedDay& day : run) {
    if (!text.empty()) text += kBetweenDays;
    text += day.label;
  }
  return text;
}

}  // namespace

std::vector<std::string> NoteLinesOf(const page::MonthGrid& month) {
  std::vector<Reason> reasons;
  // Row 0 holds the weekday names used in the labels, so days start at row 1.
  for (std::size_t row = 1; row < month.cells.size(); ++row) {
    for (std::size_t column = 0; column < month.cells[row].size(); ++column) {
      const page::GridCell& cell = month.cells[row][column];
      if (cell.kind != page::CellKind::kDay || cell.business == page::BusinessMark::kNone ||
          cell.businessTitle.empty()) {
        continue;
      }
      const MarkedDay day{std::chrono::sys_days(cell.date),
                          DayLabel(cell, month.cells[0][column].text)};
      // Looked up again for each cell, as emplace_back may move the elements.
      Reason* reason = nullptr;
      for (Reason& known : reasons) {
        if (known.title == cell.businessTitle) reason = &known;
      }
      if (reason == nullptr) reason = &reasons.emplace_back(Reason{cell.businessTitle, {}});
      // Dates are compared, not columns, so a run can cross into the next grid row: 4, 5 and 8
      // give {4, 5} and {8}.
      if (!reason->runs.empty() &&
          reason->runs.back().back().date + std::chrono::days{1} == day.date) {
        reason->runs.back().push_back(day);
      } else {
        reason->runs.push_back({day});
      }
    }
  }
  std::vector<std::string> lines;
  for (const Reason& reason : reasons) {
    std::string days;
    for (const auto& run : reason.runs) {
      if (!days.empty()) days += kBetweenDays;
      days += RunText(run);
    }
    lines.push_back(days + " " + reason.title);
  }
  return lines;
}
