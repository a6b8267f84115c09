// -----------------------------------------------------------------------------
// File: BusinessDays.h
// -----------------------------------------------------------------------------
//
// A business's days (営業日): its rules of closing (定休日 on weekdays or on
// nth weekdays, national holidays closed or open, named closure periods that
// recur every year, single days of 臨時休業 and 臨時営業), the status of a date
// under them, the period lines as a user types them, and the rules as the
// comment that a page carries so that they can be read back.
//
// Every text here is UTF-8.
//
// Example:
//
//   koyomi::BusinessRules rules;
//   rules.closedWeekdays[std::chrono::Wednesday.c_encoding()] = true;
//   rules.periods = koyomi::ParseClosurePeriods("12/29-1/3 年末年始休業");
//   const koyomi::DayStatus status = koyomi::StatusOf(rules, 2024y / May / 15);
//   // status.kind == koyomi::DayKind::kWeeklyClosing, DayTitle(status) == "定休日"

#ifndef KOYOMI_BUSINESSDAYS_H_
#define KOYOMI_BUSINESSDAYS_H_

#include <array>
#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
  kClosed,  // 臨時休業
  kOpen,    // 臨時営業
};

// The longest note of a single day, in characters (code points).
inline constexpr std::size_t kMaxNoteLength = 20;

struct SingleDay {
  SingleDayKind kind = SingleDayKind::kClosed;
  std::string note{};  // 棚卸し, 午前のみ; may be empty; at most kMaxNoteLength characters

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
  // 臨時休業 and 臨時営業 by date, any month of any year.
  std::map<std::chrono::year_month_day, SingleDay> singleDays{};

  friend bool operator==(const BusinessRules&, const BusinessRules&) = default;
};

// The same rules without what they cannot mean: the nth boxes of a weekday
// closed every week are cleared. Every date has the same status under both.
[[nodiscard]] BusinessRules Normalized(BusinessRules rules);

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

// A text of the rules that cannot be used: a period line the user typed, a
// comment that cannot be read, or a name or note that cannot be written. The
// message (UTF-8) names the line and what is wrong.
class BusinessDaysError : public std::runtime_error {
 public:
  // `line` counts from 1; 0 when the fault is of no line.
  BusinessDaysError(int line, const std::string& message);
  [[nodiscard]] int Line() const { return line_; }

 private:
  int line_;
};

// Reads the 休業期間 box: one period a line, "12/29-1/3 年末年始休業",
// "8/13～8/16 夏季休業", "5/19 創立記念日"; full-width digits and slashes, "～",
// "〜", "－" and "-" between the dates, spaces (also full-width) around them.
// Blank lines are skipped. Throws BusinessDaysError naming the first line that
// cannot be read ("3行目: 2月30日はありません。").
[[nodiscard]] std::vector<ClosurePeriod> ParseClosurePeriods(std::string_view text);

// The periods as the box shows them, one a line ("12/29-1/3 年末年始休業"),
// joined by "\n"; ParseClosurePeriods reads them back.
[[nodiscard]] std::string ClosurePeriodLines(const std::vector<ClosurePeriod>& periods);

// Throws BusinessDaysError (line 0) when `note` is no note a single day can
// keep: longer than kMaxNoteLength characters, not UTF-8, or holding a line
// break. Which characters a page may hold is the page's rule
// (page/encoding/PageCharacters.h), which every text meets before it is written.
void CheckNote(std::string_view note);

// The most characters of a text that a message quotes.
inline constexpr std::size_t kLongestQuote = 30;

// `text` in 「」 for a message, cut after kLongestQuote characters with "…":
// a message quotes a text so that it can be found, and a text of a megabyte
// would make a box taller than any screen.
[[nodiscard]] std::string QuotedText(std::string_view text);

// The rules as the comment the page ends with, CR LF line ends, last line
// "-->" and its CR LF:
//
//   <!-- makesorvane 営業日 1
//   定休日: 水 日
//   第n定休日: 第2火 第4火
//   祝日: 休み
//   休業期間: 12/29-1/3 年末年始休業
//   臨時休業: 2024-05-10 棚卸し
//   臨時営業: 2024-05-26
//   -->
//
// The keys in this order; every one but 祝日 left out when it has nothing. The
// weekdays from 月 to 日; nth weekdays by weekday, then n, of the Normalized
// rules; a line for each period in the rules' order and for each single day in
// date order ("YYYY-MM-DD", then a space and the note when there is one). In
// names and notes "&" is written "&amp;" and "-" "&#45;", so that the comment
// never holds "--". Throws BusinessDaysError when a name or note cannot be
// written (an empty name, a line break, not UTF-8, a note too long) or a
// date does not exist. ReadRulesComment gives back the Normalized rules.
[[nodiscard]] std::string WriteRulesComment(const BusinessRules& rules);

// Reads a comment that WriteRulesComment wrote (from "<!--" to "-->"; blank
// lines and spaces around each line, and a period's name, are allowed; CR LF
// or LF). Throws BusinessDaysError naming the comment's line for an unknown
// key, a key of one value written twice (定休日, 第n定休日, 祝日), a date that
// does not exist, a period without a name, a note too long, or a line that
// cannot be read.
[[nodiscard]] BusinessRules ReadRulesComment(std::string_view comment);

}  // namespace koyomi

#endif  // KOYOMI_BUSINESSDAYS_H_
