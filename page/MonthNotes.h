// -----------------------------------------------------------------------------
// File: MonthNotes.h
// -----------------------------------------------------------------------------
//
// A month's notes in words, the lines below its legend that say why its days
// are marked, in UTF-8. One rule for every place that lists them: both page
// forms and the preview take the days with words of their own, the printed
// sheet every marked day, since a reader of the paper has no title to point
// at. Internal to the page library, but for the page's model.
//
// Example (the shop's May 2024, 水 closed, a 臨時休業 on the 10th):
//
//   MonthNotes(rules, statuses, 2024y / May, NoteScope::kOwnWords);
//   // {"10日(金) 臨時休業：棚卸し", "26日(日) 臨時営業"}
//   MonthNotes(rules, statuses, 2024y / May, NoteScope::kEveryReason);
//   // {"1日(水)・8日(水)・… 定休日", "3日(金) 憲法記念日", …, "10日(金) 臨時休業：棚卸し", …}

#ifndef PAGE_MONTHNOTES_H_
#define PAGE_MONTHNOTES_H_

#include <chrono>
#include <string>
#include <vector>

#include "koyomi/BusinessRules.h"
#include "koyomi/DayStatus.h"

namespace page {

// Which of the month's marked days the notes tell.
enum class NoteScope {
  // The days with words of their own: each single day with its note, a line
  // each, and each run of a period's days as one range that goes on past the
  // month's end to the period's (「29日(日)〜1月3日(金) 年末年始休業」). The
  // legend and the cells tell the weekly and holiday closings.
  kOwnWords,
  // Those, and every other marked day under its title (「こどもの日」,
  // 「定休日」), one line for each title: its days joined by 「・」, three days
  // or more in a row as a range (「1日(水)・8日(水) 定休日」).
  kEveryReason,
};

// The notes of `shown` under `rules`, `statuses` being the month's
// (koyomi::MonthStatuses), in the order of each line's first day. A day's
// label is 「10日(金)」, with its month before it when it is not `shown`'s.
// What a marked day's cell says of itself beside the notes of
// NoteScope::kOwnWords, in the business's words, the note and the period's
// name being theirs: a single day's kind without its note (臨時休業, 午後休),
// a day of a period or closed for its holiday the closed days' word (休業日),
// any other day its kind (定休日). Where the day is a holiday, its name leads,
// joined as a title joins it (こどもの日・休業日), as neither the notes nor the
// legend name it. Example: 10 May with {kSpecialClosing, note 棚卸し}: "臨時休業".
[[nodiscard]] std::string ReasonBesideNotes(const koyomi::DayStatus& status,
                                            const koyomi::BusinessWords& words);

// The kind alone, without the holiday's name (臨時休業, 休業日, 定休日), for
// readers that name the holiday apart.
[[nodiscard]] std::string KindBesideNotes(const koyomi::DayStatus& status,
                                          const koyomi::BusinessWords& words);

[[nodiscard]] std::vector<std::string> MonthNotes(const koyomi::BusinessRules& rules,
                                                  const std::vector<koyomi::DayStatus>& statuses,
                                                  std::chrono::year_month shown, NoteScope scope);

}  // namespace page

#endif  // PAGE_MONTHNOTES_H_
