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

#ifndef KOYOMI_DAYSTATUS_H_
#define KOYOMI_DAYSTATUS_H_

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "koyomi/BusinessRules.h"

namespace koyomi {

// Why a date is open or closed. When several rules close a date, the first
// that applies names it: a single day, then a period, then a holiday under
// 祝日: 休み, then the weekday rules.
enum class DayKind {
  kOpen,            // 営業日
  kWeeklyClosing,   // 定休日: a closed weekday or nth weekday
  kPeriodClosing,   // a closure period; DayStatus::name is its name
  kHolidayClosing,  // a national holiday under 祝日: 休み
  kSpecialClosing,  // 臨時休業; DayStatus::note is its note
  kSpecialOpening,  // 臨時営業, on an open day or one a rule would close; DayStatus::note
};

[[nodiscard]] constexpr bool IsClosed(const DayKind kind) {
  return kind != DayKind::kOpen && kind != DayKind::kSpecialOpening;
}

struct DayStatus {
  DayKind kind = DayKind::kOpen;
  std::string name{};                    // kPeriodClosing: the period's name
  std::string note{};                    // kSpecialClosing, kSpecialOpening: the note, or empty
  std::optional<std::string> holiday{};  // the national holiday's name on any kind (HolidayName)

  friend bool operator==(const DayStatus&, const DayStatus&) = default;
};

// The status of `date` under `rules`. A date that does not exist is open.
[[nodiscard]] DayStatus StatusOf(const BusinessRules& rules, std::chrono::year_month_day date);

// The reason in words, without the holiday: "定休日", the period's name,
// "臨時休業" or "臨時営業" with the note after `noteSeparator` when it has one
// ("臨時休業：棚卸し"; the window's tooltip takes " "), the holiday's name for
// kHolidayClosing; empty when open.
[[nodiscard]] std::string DayReason(const DayStatus& status, std::string_view noteSeparator = "：");

// The page's title for the cell: the holiday's name first, then "・" and the
// reason ("こどもの日・定休日"); the holiday's name alone for kHolidayClosing and
// on an open holiday; DayReason on other days (empty on an open one).
[[nodiscard]] std::string DayTitle(const DayStatus& status, std::string_view noteSeparator = "：");

}  // namespace koyomi

#endif  // KOYOMI_DAYSTATUS_H_
