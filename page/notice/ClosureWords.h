// -----------------------------------------------------------------------------
// File: ClosureWords.h
// -----------------------------------------------------------------------------
//
// The one place the notice text and the calendar file take their words and
// kinds of day from: the business's words (休業日, 臨時休業, ...) and, for each
// kind of day, how it is told (among the month's closed days, or on its own
// with its word and note) and which calendar event it makes.
//
// Example:
//
//   const page::ClosureWords words;  // 休業日, 休業, 定休日, 臨時休業, 臨時営業
//   page::DayWord(koyomi::StatusOf(rules, 2024y / May / 10), words);  // "臨時休業"

#ifndef PAGE_NOTICE_CLOSUREWORDS_H_
#define PAGE_NOTICE_CLOSUREWORDS_H_

#include <string>
#include <string_view>

#include "koyomi/BusinessDays.h"

namespace page {

// The business's words, UTF-8, as the rules hold them (koyomi/BusinessWords.h).
// The defaults are a shop's; a clinic says 休診日 and 休診.
using ClosureWords = koyomi::BusinessWords;

// How a kind of day is told in the notice text.
enum class Telling {
  kNotTold,  // an open day
  kListed,   // among the month's closed days: 「1日(水)・3日(金・祝)〜6日(月・休)」
  kNamed,    // on its own, with its word and note: 「23日(金)は臨時休業（棚卸し）」
};

struct KindTelling {
  koyomi::DayKind kind;
  Telling telling;
  // The kind's word; nullptr for a closure period, which is told by its name.
  const std::string ClosureWords::*word;
  // The kind's word in the date list (休業, 臨時営業); nullptr: not listed.
  const std::string ClosureWords::*dateWord;
  // The kind of calendar event, in its UID (20240503-closed@makesorvane): the
  // same for every closed kind, so that a 定休日 turned 臨時休業 updates its
  // event; empty: no event.
  std::string_view eventKind;
};

// How `kind` is told.
[[nodiscard]] const KindTelling& TellingOf(koyomi::DayKind kind);

// The day's word: 定休日, the period's name, 休業日 for a closed holiday,
// 臨時休業, 臨時営業, 午前休, 午後休 (the note not included); empty on an open day.
[[nodiscard]] std::string DayWord(const koyomi::DayStatus& status, const ClosureWords& words);

// The day's word in the date list: 休業 on a closed day, 臨時営業; empty when
// the day is not listed.
[[nodiscard]] std::string DateWord(const koyomi::DayStatus& status, const ClosureWords& words);

}  // namespace page

#endif  // PAGE_NOTICE_CLOSUREWORDS_H_
