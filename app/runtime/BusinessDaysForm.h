// -----------------------------------------------------------------------------
// File: BusinessDaysForm.h
// -----------------------------------------------------------------------------
//
// The business days as the window holds them for the run: the 営業日 dialog's
// choices as its boxes show them, how they become the rules and back, the
// single days the calendar's day menu sets, and the words the calendar gives
// a day's status in (its tooltip and its description for screen readers).
//
// Example:
//
//   BusinessDaysChoice held;                       // 営業日を示す off, no rules
//   BusinessDaysForm form = FormOf(held);          // what the dialog shows
//   form.shown = true;
//   form.weekly[std::chrono::Wednesday.c_encoding()] = true;
//   held = ChoiceOf(form, held);                   // throws for an unreadable period line
//   held.rules = WithSingleDay(held.rules, 2024y / May / 10, SingleDayChoice::kClosed, "棚卸し");

#ifndef APP_RUNTIME_BUSINESSDAYSFORM_H_
#define APP_RUNTIME_BUSINESSDAYSFORM_H_

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "koyomi/BusinessDays.h"

// What the window holds for the run: the switch and the rules (single days
// included, of any month). Nothing is shown or written while `shown` is off.
struct BusinessDaysChoice {
  bool shown = false;  // 営業日を示す
  koyomi::BusinessRules rules;

  friend bool operator==(const BusinessDaysChoice&, const BusinessDaysChoice&) = default;
};

// The dialog's boxes. Weekday indices are c_encoding: [0] Sunday ... [6] Saturday.
struct BusinessDaysForm {
  bool shown = false;            // 営業日を示す
  std::array<bool, 7> weekly{};  // 毎週: the weekday's own box
  // 第1-第5 as the user set them; a weekday closed every week overrides them
  // (see NthBoxOf) and the rules leave them out.
  std::array<std::array<bool, 5>, 7> nth{};
  bool holidaysClosed = false;  // 祝日: 休み; else 営業
  std::string periodLines;      // 休業期間, UTF-8, one period a line as typed
  // 半日休: the same boxes closing the half halves[w] of the day; a 定休日 box
  // closes its day whole whatever these say.
  std::array<bool, 7> halfWeekly{};
  std::array<std::array<bool, 5>, 7> halfNth{};
  std::array<koyomi::DayHalf, 7> halves{};
  koyomi::BusinessWords words{};  // 呼び名, UTF-8 as typed
  // 色: a set of the page's, the user's own fills in place of its; whether the
  // page may use them is the page's rule, which the window asks before OK.
  koyomi::ColourChoice colours{};

  friend bool operator==(const BusinessDaysForm&, const BusinessDaysForm&) = default;
};

// The dialog's boxes for what the window holds.
[[nodiscard]] BusinessDaysForm FormOf(const BusinessDaysChoice& held);

// The held choice after the dialog's OK: the form's switch, rules and colours,
// the held single days kept. Throws koyomi::BusinessDaysError naming the
// first period line that cannot be read, or whose name holds a character no
// page may hold (CheckTextForPage), and for a word the rules cannot keep
// (koyomi::CheckWords) or no page may hold, and for colours the rules cannot
// keep (koyomi::CheckColours); then nothing is to change.
[[nodiscard]] BusinessDaysChoice ChoiceOf(const BusinessDaysForm& form,
                                          const BusinessDaysChoice& held);

// A 休業期間 line to be confirmed before it is taken: a period running into
// the next year for longer than koyomi::kLongestYearEndPeriod, as dates typed
// the wrong way round (3/10-3/1) would.
struct PeriodQuestion {
  int line = 0;          // the box's line, from 1
  std::string question;  // UTF-8, ending in "よろしいですか？"
};

// The form's first period line that needs PeriodQuestion, if any. The lines
// must be readable (ChoiceOf took them).
[[nodiscard]] std::optional<PeriodQuestion> LongYearEndPeriod(const BusinessDaysForm& form);

// How an nth box shows: a weekday closed every week wins, so its nth boxes
// show checked and cannot be changed; otherwise each shows its own state.
struct NthBoxLook {
  bool checked = false;
  bool enabled = true;

  friend bool operator==(const NthBoxLook&, const NthBoxLook&) = default;
};
// `weekday` as c_encoding, `n` 1-5.
[[nodiscard]] NthBoxLook NthBoxOf(const BusinessDaysForm& form, unsigned weekday, int n);

// How a 半日休 box shows (`n` 0: the weekday's every-week box, 1-5: its nth):
// a 定休日 box that closes the same days whole wins, so the box shows empty
// and cannot be changed; a weekday half-closed every week shows its nth boxes
// checked and unchangeable; otherwise each shows its own state.
[[nodiscard]] NthBoxLook HalfBoxOf(const BusinessDaysForm& form, unsigned weekday, int n);

// The day menu's entries (the menu lists 午前休 and 午後休 before 臨時営業).
enum class SingleDayChoice {
  kNormal,           // 通常: the rules decide
  kClosed,           // 臨時休業
  kOpen,             // 臨時営業
  kMorningClosed,    // 午前休
  kAfternoonClosed,  // 午後休
};

// The entry that stands for `date` now, and its note (empty for kNormal).
[[nodiscard]] SingleDayChoice SingleDayChoiceOf(const koyomi::BusinessRules& rules,
                                                std::chrono::year_month_day date);
[[nodiscard]] std::string SingleDayNote(const koyomi::BusinessRules& rules,
                                        std::chrono::year_month_day date);

// The rules with `date` set to `choice` and `note` (UTF-8; ignored for
// kNormal, which drops the day). Throws koyomi::BusinessDaysError for a note
// that holds a character no page may hold (CheckTextForPage) or that a single
// day cannot keep (koyomi::CheckNote), or a date that does not exist; `rules`
// is unchanged then.
[[nodiscard]] koyomi::BusinessRules WithSingleDay(koyomi::BusinessRules rules,
                                                  std::chrono::year_month_day date,
                                                  SingleDayChoice choice, const std::string& note);

// The words after the date in the calendar's tooltip and description, UTF-8,
// in the business's `words`: the holiday's name, then the reason with its
// note after a space ("定休日", "臨時休業 棚卸し", "年末年始休業", "こどもの日 定休日",
// "憲法記念日 休業日" under 祝日: 休み, "午後休診 13時まで" in a clinic's words);
// the holiday's name alone or nothing on an open day.
[[nodiscard]] std::string StatusWords(const koyomi::DayStatus& status,
                                      const koyomi::BusinessWords& words = {});

// The same without the holiday's name: the reason alone ("定休日", "臨時休業 棚卸し",
// "休業日" for a holiday under 祝日: 休み); empty on an open day.
[[nodiscard]] std::string ReasonWords(const koyomi::DayStatus& status,
                                      const koyomi::BusinessWords& words = {});

#endif  // APP_RUNTIME_BUSINESSDAYSFORM_H_
