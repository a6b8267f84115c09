// -----------------------------------------------------------------------------
// File: DayStatus.h
// -----------------------------------------------------------------------------
//
// A date's status under a business's rules (koyomi/BusinessRules.h): open or
// closed, why, and the reason in words.
//
// Example:
//
//   const koyomi::DayStatus status = koyomi::StatusOf(rules, 2024y / May / 15);
//   // status.kind == koyomi::DayKind::kWeeklyClosing, DayTitle(status) == "定休日"
//   DayTitle(status, koyomi::PresetWords(koyomi::WordsPreset::kClinic));  // "休診日"

#ifndef KOYOMI_DAYSTATUS_H_
#define KOYOMI_DAYSTATUS_H_

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "koyomi/BusinessRules.h"

namespace koyomi {

// Why a date is open, closed or closed for half the day. When several rules
// apply to a date, the first names it: a single day, then a period, then a
// holiday under 祝日: 休み, then the weekday rules that close the whole day,
// then the half-day rules.
enum class DayKind {
  kOpen,              // 営業日
  kWeeklyClosing,     // 定休日: a closed weekday or nth weekday
  kPeriodClosing,     // a closure period; DayStatus::name is its name
  kHolidayClosing,    // a national holiday under 祝日: 休み
  kSpecialClosing,    // 臨時休業; DayStatus::note is its note
  kSpecialOpening,    // 臨時営業, on an open day or one a rule would close; DayStatus::note
  kMorningClosing,    // 午前休 by a half-day rule (every week or nth weekday)
  kAfternoonClosing,  // 午後休 by a half-day rule
  kSpecialMorningClosing,    // 午前休 set as a single day; DayStatus::note
  kSpecialAfternoonClosing,  // 午後休 set as a single day; DayStatus::note
};

// Closed all day. A half-closed day is not closed (IsHalfClosed).
[[nodiscard]] constexpr bool IsClosed(const DayKind kind) {
  return kind == DayKind::kWeeklyClosing || kind == DayKind::kPeriodClosing ||
         kind == DayKind::kHolidayClosing || kind == DayKind::kSpecialClosing;
}

// Closed for the morning or the afternoon, by a rule or as a single day.
[[nodiscard]] constexpr bool IsHalfClosed(const DayKind kind) {
  return kind == DayKind::kMorningClosing || kind == DayKind::kAfternoonClosing ||
         kind == DayKind::kSpecialMorningClosing || kind == DayKind::kSpecialAfternoonClosing;
}

// The half a half-closed kind closes; the morning for any other kind (ask
// IsHalfClosed first).
[[nodiscard]] constexpr DayHalf ClosedHalfOf(const DayKind kind) {
  return kind == DayKind::kAfternoonClosing || kind == DayKind::kSpecialAfternoonClosing
             ? DayHalf::kAfternoon
             : DayHalf::kMorning;
}

// Set by hand as a single day (臨時休業, 臨時営業, 午前休, 午後休).
[[nodiscard]] constexpr bool IsSingleDay(const DayKind kind) {
  return kind == DayKind::kSpecialClosing || kind == DayKind::kSpecialOpening ||
         kind == DayKind::kSpecialMorningClosing || kind == DayKind::kSpecialAfternoonClosing;
}

// The fill of a kind of day (koyomi/DayColours.h); kOpen has none and gives
// kClosed (ask for a marked day only).
[[nodiscard]] DayFill FillOf(DayKind kind);

struct DayStatus {
  DayKind kind = DayKind::kOpen;
  std::string name{};                    // kPeriodClosing: the period's name
  std::string note{};                    // a single day's (IsSingleDay) note, or empty
  std::optional<std::string> holiday{};  // the national holiday's name on any kind (HolidayName)

  friend bool operator==(const DayStatus&, const DayStatus&) = default;
};

// The status of `date` under `rules`. A date that does not exist is open.
[[nodiscard]] DayStatus StatusOf(const BusinessRules& rules, std::chrono::year_month_day date);

// The kind's word in the business's words, without the note or the holiday:
// weeklyClosing, specialClosing, specialOpening, morningClosing or
// afternoonClosing; the period's name; the holiday's name for
// kHolidayClosing; empty when open.
[[nodiscard]] std::string KindWord(const DayStatus& status, const BusinessWords& words);

// The reason in words, without the holiday: KindWord, and a single day's note
// after `noteSeparator` when it has one ("臨時休業：棚卸し", "午後休診：13時まで";
// the window's tooltip takes " "); empty when open. Without `words`, the
// default words ("定休日", "臨時休業", ...).
[[nodiscard]] std::string DayReason(const DayStatus& status, std::string_view noteSeparator = "：");
[[nodiscard]] std::string DayReason(const DayStatus& status, const BusinessWords& words,
                                    std::string_view noteSeparator = "：");

// The page's title for the cell: the holiday's name first, then "・" and the
// reason ("こどもの日・定休日", "こどもの日・午後休"); the holiday's name alone for
// kHolidayClosing and on an open holiday; DayReason on other days (empty on an
// open one).
[[nodiscard]] std::string DayTitle(const DayStatus& status, std::string_view noteSeparator = "：");
[[nodiscard]] std::string DayTitle(const DayStatus& status, const BusinessWords& words,
                                   std::string_view noteSeparator = "：");

}  // namespace koyomi

#endif  // KOYOMI_DAYSTATUS_H_
