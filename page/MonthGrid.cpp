/*
 * Builds one month's grid by joining the cell rule's placement with the month's day statuses and
 * the texts already prepared for the page. MonthGridOf walks the cells once, setting kinds, texts
 * and marks as it goes. Names, titles and, for Shift_JIS, notes are only collected on the way,
 * each with a pointer to the string it belongs in, and are encoded in a single call at the end.
 * Until that call those strings are still empty or unencoded.
 */
#include "page/MonthGrid.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "koyomi/DayStatus.h"
#include "koyomi/Era.h"
#include "koyomi/MonthStatuses.h"
#include "page/MonthCells.h"
#include "page/MonthNotes.h"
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
  // The stop == end test refuses digits followed by anything else, such as "2024x", and the error
  // test refuses a number too large for int. Leading zeros pass, since only the value is compared.
  return !text.empty() && text.front() != '-' && error == std::errc{} && stop == end &&
         year == request.year;
}

// The era text replaces both the year and its mark, so it has to bring its own. The box is tested
// against the requested year whatever `index` is, so a box that fails the test keeps the era out
// of later headings too.
std::string Heading(const PageRequest& request, const PageTexts& texts,
                    std::chrono::year_month shown, int index) {
  std::string yearPart = index == 0
                             ? texts.yearText + texts.yearMark
                             : std::to_string(static_cast<int>(shown.year())) + texts.yearMark;
  if (request.choices.eraHeading && BoxHoldsTheYear(request)) {
    // The era is looked up for the first day of the month, so a month in which an era changes is
    // headed by the era of its 1st.
    if (const auto era = koyomi::EraYearText(shown / 1)) {
      yearPart = PageText(*era, texts.encoding, false);
    }
  }
  const std::string monthPart =
      index == 0 ? texts.monthText : std::to_string(static_cast<unsigned>(shown.month()));
  return yearPart + " " + monthPart + texts.monthMark;
}

BusinessMark BusinessMarkOf(const koyomi::DayKind kind) {
  // The order matters: special closings and half days are picked out before the general closed
  // test, so that they keep marks of their own.
  if (kind == koyomi::DayKind::kSpecialClosing) return BusinessMark::kSpecialClosed;
  if (koyomi::IsHalfClosed(kind)) {
    return koyomi::ClosedHalfOf(kind) == koyomi::DayHalf::kMorning ? BusinessMark::kMorningClosed
                                                                   : BusinessMark::kAfternoonClosed;
  }
  if (koyomi::IsClosed(kind)) return BusinessMark::kClosed;
  return kind == koyomi::DayKind::kSpecialOpening ? BusinessMark::kOpen : BusinessMark::kNone;
}

}  // namespace

MonthGrid MonthGridOf(const PageRequest& request, const PageTexts& texts, int index) {
  using namespace std::chrono;
  if (request.month < 1 || request.month > 12) throw std::out_of_range("month outside 1-12");
  // Adding months carries into the year: December 2024 with index 1 gives January 2025. The check
  // above comes first because the arithmetic needs a real month to start from.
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
  // Runs parallel to `named`: entry i is where the encoded form of named[i] goes. The pointers
  // reach into `grid`, so the strings they point to must not move before the last loop has written
  // them.
  std::vector<std::string*> namedCells;
  std::array<bool, kMarkCount> shownMarks{};  // the marks the legend tells

  // The cell rule places the days; the grid adds what each cell stands for.
  const CellTexts cells = MonthCells(shownYear, shownMonth, startOfWeek, texts.dayNames);
  // Counts the filled cells row by row, which is the order MonthCells numbers them in, so `day`
  // equals the number in the cell and day - 1 indexes both the statuses and the day texts.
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
        // Null only when neither marks nor business days are wanted, and the two blocks below that
        // dereference it run only when one of them is.
        const koyomi::DayStatus* const status = statuses.empty() ? nullptr : &statuses[day - 1];
        if (marked) {
          // A holiday's mark takes the place of the weekday's, so a holiday on a Sunday gets
          // kHoliday.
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
            const koyomi::BusinessWords& words = request.choices.businessRules.words;
            named.push_back(koyomi::DayTitle(*status, words));
            namedCells.push_back(&cell.businessTitle);
            named.push_back(ReasonBesideNotes(*status, words));
            namedCells.push_back(&cell.businessReading);
            // With kNone ruled out just above, the mark's value less one indexes the word arrays
            // and shownMarks; the legend loop below uses the same mapping.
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
    // Going through kLegendOrder rather than the cells lists each mark once, in a fixed order,
    // however many days have it.
    for (const BusinessMark mark : kLegendOrder) {
      const auto slot = static_cast<std::size_t>(mark) - 1;
      if (shownMarks[slot])
        grid.legend.push_back({mark, texts.cellWords[slot], texts.legendWords[slot]});
    }
    grid.fills = texts.fills;
    const koyomi::BusinessRules& rules = request.choices.businessRules;
    grid.notes = MonthNotes(rules, statuses, shown, NoteScope::kOwnWords);
    grid.paperNotes = MonthNotes(rules, statuses, shown, NoteScope::kEveryReason);
    // A UTF-8 page holds the notes as written (its range mark 〜 too); only
    // Shift_JIS converts them, 〜 to the bytes 0x8160 that Windows reads as ～.
    if (texts.encoding == PageEncoding::kShiftJis) {
      // Pointers to the notes are taken only now that both lists are complete; adding a note
      // afterwards could reallocate a list and leave them dangling.
      for (std::vector<std::string>* notes : {&grid.notes, &grid.paperNotes}) {
        for (std::string& note : *notes) namedCells.push_back(&note);
        named.insert(named.end(), notes->begin(), notes->end());
      }
    }
  }
  // The result must match `named` one for one and in order, since the next line pairs the two
  // lists by index alone.
  std::vector<std::string> encoded = PageTextsOf(named, texts.encoding, false);
  for (std::size_t i = 0; i < encoded.size(); ++i) *namedCells[i] = std::move(encoded[i]);
  return grid;
}

}  // namespace page
