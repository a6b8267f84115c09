#include "page/MonthGrid.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "koyomi/DayStatus.h"
#include "koyomi/Era.h"
#include "koyomi/MonthStatuses.h"
#include "page/MonthCells.h"
#include "page/PageText.h"

namespace page {
namespace {

DayMark WeekdayMark(unsigned weekday) {
  return weekday == 0 ? DayMark::kSunday : weekday == 6 ? DayMark::kSaturday : DayMark::kNone;
}

// Whether the year box holds the calendar's year, so that its era may stand
// in its place (the calendar ignores a box holding 0 or nothing).
bool BoxHoldsTheYear(const PageRequest& request) {
  const std::string& text = request.yearText;
  int year = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, year);
  return !text.empty() && text.front() != '-' && error == std::errc{} && stop == end &&
         year == request.year;
}

std::string Heading(const PageRequest& request, const PageTexts& texts,
                    std::chrono::year_month shown, int index) {
  std::string yearPart = index == 0
                             ? texts.yearText + texts.yearMark
                             : std::to_string(static_cast<int>(shown.year())) + texts.yearMark;
  if (request.choices.eraHeading && BoxHoldsTheYear(request)) {
    if (const auto era = koyomi::EraYearText(shown / 1)) {
      yearPart = PageText(*era, texts.encoding, false);
    }
  }
  const std::string monthPart =
      index == 0 ? texts.monthText : std::to_string(static_cast<unsigned>(shown.month()));
  return yearPart + " " + monthPart + texts.monthMark;
}

BusinessMark BusinessMarkOf(const koyomi::DayKind kind) {
  if (kind == koyomi::DayKind::kSpecialClosing) return BusinessMark::kSpecialClosed;
  if (koyomi::IsHalfClosed(kind)) {
    return koyomi::ClosedHalfOf(kind) == koyomi::DayHalf::kMorning ? BusinessMark::kMorningClosed
                                                                   : BusinessMark::kAfternoonClosed;
  }
  if (koyomi::IsClosed(kind)) return BusinessMark::kClosed;
  return kind == koyomi::DayKind::kSpecialOpening ? BusinessMark::kOpen : BusinessMark::kNone;
}

constexpr std::array<std::string_view, 7> kWeekdayMarks{"日", "月", "火", "水", "木", "金", "土"};
constexpr std::string_view kRangeMark = "〜";

// 「10日(金)」, with the month before it when `month` is not the page's.
std::string DayLabel(std::chrono::year_month_day date, std::chrono::month shown) {
  const unsigned weekday = std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding();
  std::string label;
  if (date.month() != shown) label = std::to_string(static_cast<unsigned>(date.month())) + "月";
  label += std::to_string(static_cast<unsigned>(date.day())) + "日(";
  return label.append(kWeekdayMarks[weekday]).append(")");
}

// Whether a day tells something of its own in the notes: a single day, and a
// period (as one range). The weekly and holiday closings are the legend's.
bool HasNote(const koyomi::DayStatus& status) {
  return koyomi::IsSingleDay(status.kind) || status.kind == koyomi::DayKind::kPeriodClosing;
}

bool SamePeriod(const koyomi::DayStatus& a, const koyomi::DayStatus& b) {
  return a.kind == koyomi::DayKind::kPeriodClosing && b.kind == a.kind && b.name == a.name;
}

// The notes of a month, in UTF-8: each single day, and each run of a period's
// days as one range that goes on past the month's end to the period's.
std::vector<std::string> NotesOf(const koyomi::BusinessRules& rules,
                                 const std::vector<koyomi::DayStatus>& statuses,
                                 std::chrono::year_month shown) {
  using namespace std::chrono;
  std::vector<std::string> notes;
  for (std::size_t at = 0; at < statuses.size(); ++at) {
    const koyomi::DayStatus& status = statuses[at];
    if (!HasNote(status)) continue;
    const year_month_day first = shown / day{static_cast<unsigned>(at + 1)};
    std::string note = DayLabel(first, shown.month());
    if (status.kind == koyomi::DayKind::kPeriodClosing) {
      while (at + 1 < statuses.size() && SamePeriod(status, statuses[at + 1])) ++at;
      year_month_day last = shown / day{static_cast<unsigned>(at + 1)};
      if (at + 1 == statuses.size()) {
        // A period is at most a year long.
        for (int ahead = 0; ahead < 366; ++ahead) {
          const year_month_day next{sys_days{last} + days{1}};
          if (!SamePeriod(status, koyomi::StatusOf(rules, next))) break;
          last = next;
        }
      }
      if (last != first) note.append(kRangeMark).append(DayLabel(last, shown.month()));
    }
    notes.push_back(note.append(" ").append(koyomi::DayReason(status, rules.words)));
  }
  return notes;
}

}  // namespace

MonthGrid MonthGridOf(const PageRequest& request, const PageTexts& texts, int index) {
  using namespace std::chrono;
  if (request.month < 1 || request.month > 12) throw std::out_of_range("month outside 1-12");
  const year_month shown =
      year{request.year} / month{static_cast<unsigned>(request.month)} + months{index};
  const int shownYear = static_cast<int>(shown.year());
  const int shownMonth = static_cast<int>(static_cast<unsigned>(shown.month()));
  const int startOfWeek = request.choices.mondayFirst ? 1 : 0;
  const bool marked = request.choices.markDays;
  const bool business = request.choices.businessDays;

  MonthGrid grid;
  grid.heading = Heading(request, texts, shown, index);

  // The month's holidays and statuses, asked once for all its days; without
  // 営業日 only the holidays count, under rules that close nothing.
  const std::vector<koyomi::DayStatus> statuses =
      marked || business
          ? koyomi::MonthStatuses(
                business ? request.choices.businessRules : koyomi::BusinessRules{}, shown)
          : std::vector<koyomi::DayStatus>{};
  // The holiday names and titles the cells show, encoded together at the end.
  std::vector<std::string> named;
  std::vector<std::string*> namedCells;
  std::array<bool, kMarkCount> shownMarks{};  // the marks the legend tells

  // The cell rule places the days; the grid adds what each cell stands for.
  const CellTexts cells = MonthCells(shownYear, shownMonth, startOfWeek, texts.dayNames);
  unsigned day = 0;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      GridCell& cell = grid.cells[row][column];
      const auto weekdayIndex = static_cast<unsigned>((column + startOfWeek) % 7);
      if (row == 0) {
        cell.kind = CellKind::kWeekday;
        cell.text = cells[row][column];
        cell.fullName = texts.fullDayNames[weekdayIndex];
        if (marked) cell.mark = WeekdayMark(weekdayIndex);
      } else if (!cells[row][column].empty()) {
        ++day;
        cell.kind = CellKind::kDay;
        cell.text = texts.dayNumbers[day - 1];
        cell.date = shown / std::chrono::day{day};
        const koyomi::DayStatus* const status = statuses.empty() ? nullptr : &statuses[day - 1];
        if (marked) {
          if (status->holiday) {
            cell.mark = DayMark::kHoliday;
            named.push_back(*status->holiday);
            namedCells.push_back(&cell.holidayName);
          } else {
            cell.mark = WeekdayMark(weekdayIndex);
          }
        }
        if (business) {
          cell.business = BusinessMarkOf(status->kind);
          if (cell.business != BusinessMark::kNone) {
            named.push_back(koyomi::DayTitle(*status, request.choices.businessRules.words));
            namedCells.push_back(&cell.businessTitle);
            const auto slot = static_cast<std::size_t>(cell.business) - 1;
            cell.businessWord = texts.cellWords[slot];
            shownMarks[slot] = true;
          }
        }
      } else {
        cell.kind = CellKind::kFill;
        cell.text = texts.fillText;
      }
    }
  }
  if (business) {
    for (const BusinessMark mark : kLegendOrder) {
      const auto slot = static_cast<std::size_t>(mark) - 1;
      if (shownMarks[slot])
        grid.legend.push_back({mark, texts.cellWords[slot], texts.legendWords[slot]});
    }
    grid.fills = texts.fills;
    grid.notes = NotesOf(request.choices.businessRules, statuses, shown);
    // A UTF-8 page holds the notes as written (its range mark 〜 too); only
    // Shift_JIS converts them, 〜 to the bytes 0x8160 that Windows reads as ～.
    if (texts.encoding == PageEncoding::kShiftJis) {
      for (std::string& note : grid.notes) namedCells.push_back(&note);
      named.insert(named.end(), grid.notes.begin(), grid.notes.end());
    }
  }
  std::vector<std::string> encoded = PageTextsOf(named, texts.encoding, false);
  for (std::size_t i = 0; i < encoded.size(); ++i) *namedCells[i] = std::move(encoded[i]);
  return grid;
}

}  // namespace page
