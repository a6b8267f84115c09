#include "page/PageOutline.h"

#include <stdexcept>

#include "koyomi/BusinessDays.h"
#include "koyomi/MonthStatuses.h"
#include "page/BusinessMark.h"
#include "page/MonthGrid.h"
#include "page/MonthNotes.h"

namespace page {
namespace {

// A marked business day in words: the holiday it is, if any, and its kind in
// the business's words, leaving a single day's note and a period's name to the
// month's notes, read once after the table (KindBesideNotes).
void Mark(OutlineCell& read, const koyomi::DayStatus& status, const koyomi::BusinessWords& words) {
  if (status.holiday) read.holidayName = *status.holiday;
  read.reason = KindBesideNotes(status, words);
}

}  // namespace

std::vector<MonthOutline> OutlinePage(const PageRequest& request) {
  const int count = request.choices.monthCount;
  if (count < 1 || count > 12) throw std::out_of_range("month count outside 1-12");
  PageRequest readable = request;  // the texts as Unicode, whatever the file's encoding
  readable.choices.encoding = PageEncoding::kUtf8;
  const PageTexts texts = PrepareTexts(readable);
  std::vector<MonthOutline> months;
  months.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    const MonthGrid grid = MonthGridOf(readable, texts, index);
    // A marked day's words need its status; the month's, asked once.
    std::vector<koyomi::DayStatus> statuses;
    if (readable.choices.businessDays) {
      const std::chrono::year_month shown =
          std::chrono::year{request.year} / static_cast<unsigned>(request.month) +
          std::chrono::months{index};
      statuses = koyomi::MonthStatuses(readable.choices.businessRules, shown);
    }
    MonthOutline& month = months.emplace_back();
    month.heading = grid.heading;
    month.notes = grid.notes;
    for (std::size_t column = 0; column < 7; ++column) {
      month.columns[column] = grid.cells[0][column].fullName;
      for (std::size_t week = 0; week < 6; ++week) {
        const GridCell& cell = grid.cells[week + 1][column];
        OutlineCell& read = month.weeks[week][column];
        read.weekday = month.columns[column];
        if (cell.kind != CellKind::kDay) continue;
        read.day = static_cast<int>(static_cast<unsigned>(cell.date.day()));
        read.holidayName = cell.holidayName;
        if (cell.business != BusinessMark::kNone)
          Mark(read, statuses[static_cast<std::size_t>(read.day) - 1],
               request.choices.businessRules.words);
      }
    }
  }
  return months;
}

}  // namespace page
