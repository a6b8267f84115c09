// -----------------------------------------------------------------------------
// File: BusinessRules.h
// -----------------------------------------------------------------------------
//
// A business's rules of closing (営業日): 定休日 on weekdays or on nth
// weekdays, half days (午前休, 午後休) on weekdays or on nth weekdays, national
// holidays closed or open, named closure periods that recur every year,
// single days of 臨時休業, 臨時営業, 午前休 and 午後休, and the business's own
// words and colours. Every text here is UTF-8.
//
// Example:
//
//   koyomi::BusinessRules rules;
//   rules.closedWeekdays[std::chrono::Wednesday.c_encoding()] = true;
//   rules.singleDays[2024y / May / 10] = {koyomi::SingleDayKind::kClosed, "棚卸し"};
//   rules.halfClosedWeekdays[std::chrono::Saturday.c_encoding()] = true;  // 毎週土曜
//   rules.closedHalves[std::chrono::Saturday.c_encoding()] = koyomi::DayHalf::kAfternoon;

#ifndef KOYOMI_BUSINESSRULES_H_
#define KOYOMI_BUSINESSRULES_H_

#include <array>
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "koyomi/BusinessWords.h"
#include "koyomi/DayColours.h"

namespace koyomi {

// A named period closed every year, from `first` to `last` (both closed).
// When `last` comes before `first` the period runs into the next year
// (12/29-1/3). A one-day period has `first == last`. A date is in the period
// when its month and day are: a period of 2/29 alone closes in leap years only,
// and 2/20-2/29 closes up to 2/28 in the other years.
struct ClosurePeriod {
  std::chrono::month_day first{}, last{};
  std::string name{};  // 年末年始休業; never empty

  friend bool operator==(const ClosurePeriod&, const ClosurePeriod&) = default;
};

// The days `period` closes, both ends counted, as it runs in years without
// 29 February (12/29-1/3: 6; 3/10-3/1, into the next year: 357; 2/29 alone: 1).
[[nodiscard]] int PeriodDays(const ClosurePeriod& period);

// Whether `period` runs into the next year: its last day comes before its first.
[[nodiscard]] bool RunsIntoNextYear(const ClosurePeriod& period);

// The longest period running into the next year that reads as a year-end
// break, in days (two months); a longer one is more likely two dates typed
// the wrong way round (3/10-3/1 for 3/1-3/10).
inline constexpr int kLongestYearEndPeriod = 62;

// A single day set by hand, which beats every rule.
enum class SingleDayKind {
  kClosed,           // 臨時休業
  kOpen,             // 臨時営業
  kMorningClosed,    // 午前休: closed in the morning, open in the afternoon
  kAfternoonClosed,  // 午後休: open in the morning, closed in the afternoon
};

// The half of a day that a half-day rule closes.
enum class DayHalf {
  kMorning,    // 午前
  kAfternoon,  // 午後
};

// The longest note of a single day, in characters (code points).
inline constexpr std::size_t kMaxNoteLength = 20;

struct SingleDay {
  SingleDayKind kind = SingleDayKind::kClosed;
  std::string note{};  // 棚卸し, 13時まで; may be empty; at most kMaxNoteLength characters

  friend bool operator==(const SingleDay&, const SingleDay&) = default;
};

// The rules, as the 営業日 dialog and the calendar's day menu set them. Weekday
// indices are std::chrono::weekday::c_encoding(): [0] Sunday ... [6] Saturday.
struct BusinessRules {
  // 毎週: the weekday is closed every week.
  std::array<bool, 7> closedWeekdays{};
  // 第1-第5: closedNthWeekdays[w][n - 1] closes the n-th weekday w of each
  // month. A weekday closed every week is closed whatever its nth boxes say.
  std::array<std::array<bool, 5>, 7> closedNthWeekdays{};
  // 祝日: 休み (true) closes every national holiday; 営業 (false, the default)
  // lets holidays follow the other rules.
  bool holidaysClosed = false;
  // 休業期間, in the order the user typed them.
  std::vector<ClosurePeriod> periods{};
  // 臨時休業, 臨時営業, 午前休 and 午後休 by date, any month of any year.
  std::map<std::chrono::year_month_day, SingleDay> singleDays{};
  // 半日休, as 定休日 above but closing the half closedHalves[w] of the day:
  // every week, or the n-th weekday w ([w][n - 1]). A weekday has one half
  // for all its half-day rules (毎週土曜 午後, 第2・第4木曜 午前); a day that
  // a 定休日 box closes is closed all day whatever these say.
  std::array<bool, 7> halfClosedWeekdays{};
  std::array<std::array<bool, 5>, 7> halfClosedNthWeekdays{};
  std::array<DayHalf, 7> closedHalves{};
  // The words the page, its legend and titles and the window use for each kind of day.
  BusinessWords words{};
  // The page's fills.
  ColourChoice colours{};

  friend bool operator==(const BusinessRules&, const BusinessRules&) = default;
};

// The same rules without what they cannot mean: the nth boxes and half-day
// rules of a weekday closed every week are cleared, so are the half-day nth
// boxes of a weekday half-closed every week and those an nth 定休日 box
// beats, and the half of a weekday without half-day rules is the default.
// Every date has the same status under both.
[[nodiscard]] BusinessRules Normalized(BusinessRules rules);

// Throws BusinessDaysError (koyomi/BusinessDaysError.h; line 0) when `note`
// is no note a single day can keep: longer than kMaxNoteLength characters,
// not UTF-8, or holding a line break. Which characters a page may hold is the
// page's rule (page/encoding/PageCharacters.h), which every text meets before
// it is written.
void CheckNote(std::string_view note);

// Whether the rules use anything that the rules' lines of version 1 cannot
// hold: a half day, words or colours other than the defaults.
[[nodiscard]] bool UsesHalfDaysWordsOrColours(const BusinessRules& rules);

}  // namespace koyomi

#endif  // KOYOMI_BUSINESSRULES_H_
