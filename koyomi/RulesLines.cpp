/*
 * Writes business rules as lines of "KEY: VALUE" text under a versioned heading, and reads such
 * lines back into rules. Writing starts from a normalized copy, picks the version by what the
 * rules use and adds the lines in a fixed order. Reading finds the heading, then passes each line
 * that is not blank to ReadKeyLine, which hands the keys of version 2 to ReadSecondKey; all of
 * them fill one Reading. Both directions share the key tables below, so a changed key makes lines
 * written earlier unreadable. A fault in a line is thrown with that line's number, and the first
 * one ends the reading.
 */
#include "koyomi/RulesLines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "koyomi/RulesText.h"

namespace koyomi {
namespace {

using namespace std::chrono;
using rules_text::IsoDate;
using rules_text::TrimSpaces;

// The weekdays' letters by c_encoding, and the order the lines list them in.
constexpr std::array<std::string_view, 7> kWeekdayLetters{"日", "月", "火", "水", "木", "金", "土"};
// The values are indexes into kWeekdayLetters and the rules' weekday arrays; Sunday, 0 there, is
// listed last.
constexpr std::array<unsigned, 7> kMondayFirst{1, 2, 3, 4, 5, 6, 0};

// The keys, in the order they are written.
constexpr std::string_view kWeekdayKey = "定休日";
// The n is a plain letter in the key; the numbers stand in the value, as in "第n定休日: 第2火 第4火".
constexpr std::string_view kNthKey = "第n定休日";
constexpr std::string_view kHolidayKey = "祝日";
constexpr std::string_view kPeriodKey = "休業期間";
constexpr std::string_view kClosedDayKey = "臨時休業";
constexpr std::string_view kOpenDayKey = "臨時営業";
// Version 2's keys.
constexpr std::string_view kMorningClosedDayKey = "臨時午前休";
constexpr std::string_view kAfternoonClosedDayKey = "臨時午後休";
constexpr std::string_view kWordKey = "呼び名";  // 呼び名 休業日: 休診日
constexpr std::string_view kColourKey = "色";    // 色: SET, 色 休業日: #RRGGBB

// The half-day rules' keys, every week and nth, by DayHalf.
struct HalfKeys {
  std::string_view weekly, nth;
};
// The reader and the writer both take index 0 for the morning and 1 for the afternoon, so swapping
// the entries would swap the halves.
constexpr std::array<HalfKeys, 2> kHalfKeys{{{"午前休", "第n午前休"}, {"午後休", "第n午後休"}}};

// The single days' keys by SingleDayKind, in the order they are written.
constexpr std::array<std::pair<SingleDayKind, std::string_view>, 4> kSingleDayKeys{{
    {SingleDayKind::kClosed, kClosedDayKey},
    {SingleDayKind::kOpen, kOpenDayKey},
    {SingleDayKind::kMorningClosed, kMorningClosedDayKey},
    {SingleDayKind::kAfternoonClosed, kAfternoonClosedDayKey},
}};

// The keys that may come more than once: a line each.
constexpr std::array<std::string_view, 5> kRepeatedKeys{
    kPeriodKey, kClosedDayKey, kOpenDayKey, kMorningClosedDayKey, kAfternoonClosedDayKey};

// A word's key names it by its default ("呼び名 定休日"); a fill's by the
// default word of its kind ("色 午後休").
constexpr std::array<std::pair<DayFill, std::string BusinessWords::*>, 5> kFillWords{{
    {DayFill::kClosed, &BusinessWords::closedDays},
    {DayFill::kSpecialClosing, &BusinessWords::specialClosing},
    {DayFill::kSpecialOpening, &BusinessWords::specialOpening},
    {DayFill::kMorningClosing, &BusinessWords::morningClosing},
    {DayFill::kAfternoonClosing, &BusinessWords::afternoonClosing},
}};

// The two values a 祝日 line may have, compared whole.
constexpr std::string_view kClosed = "休み";
constexpr std::string_view kOpen = "営業";

// A null coding leaves the text as it is. Names, notes, words and the colour set's name pass
// through here; keys, dates and colour codes do not.
std::string Coded(const FreeTextCoding coding, const std::string_view text) {
  return coding == nullptr ? std::string{text} : coding(text);
}

// Being [[noreturn]], it lets callers use an optional right after the check that calls it.
[[noreturn]] void LineFault(const int line, const std::string& what) {
  throw RulesLineError(line, what);
}

// An ASCII number of 1 to `maxDigits` digits, the whole of `text`.
std::optional<unsigned> AsciiNumber(const std::string_view text, const std::size_t maxDigits) {
  // The digit limit, at most 4 among the callers, also keeps `value` from overflowing. Leading
  // zeros are accepted ("05" gives 5), signs and spaces are not.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

// Gives nothing for text that is not of the form M/D, so that LinePeriod can quote the whole value
// in its fault. A well-formed date that does not exist, such as 2/30, is a fault at once; 2/29
// passes, since a month_day has no year.
std::optional<month_day> LineMonthDay(const std::string_view text, const int line) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned> m = AsciiNumber(text.substr(0, slash), 2);
  const std::optional<unsigned> d = AsciiNumber(text.substr(slash + 1), 2);
  if (!m || !d) return std::nullopt;
  const month_day date{month{*m}, day{*d}};
  if (!date.ok()) LineFault(line, QuotedText(text) + "という日はありません。");
  return date;
}

// "M/D-M/D NAME" or "M/D NAME".
ClosurePeriod LinePeriod(const std::string_view value, const int line, const FreeTextCoding read) {
  // With no space, find gives npos and substr(0, npos) takes the whole value as the dates.
  const std::size_t space = value.find(' ');
  const std::string_view dates = value.substr(0, space);
  // A name of spaces alone is none: the dialog trims names as well.
  const std::string name = space == std::string_view::npos
                               ? std::string{}
                               : Coded(read, TrimSpaces(value.substr(space + 1)));
  // "8/13" has no dash and serves as both first and last day. The order of the two is not checked,
  // so "12/29-1/3" is kept as a period that runs over the new year.
  const std::size_t dash = dates.find('-');
  const std::optional<month_day> first = LineMonthDay(dates.substr(0, dash), line);
  const std::optional<month_day> last =
      dash == std::string_view::npos ? first : LineMonthDay(dates.substr(dash + 1), line);
  if (!first || !last) {
    LineFault(line, "休業期間" + QuotedText(value) + "が読めません。");
  }
  // The shared check knows no line and is given 0; its message is thrown again with this line's
  // number. The notes and short texts below are handled the same way.
  try {
    rules_text::CheckName(name, 0);
  } catch (const BusinessDaysError& error) {
    LineFault(line, error.what());
  }
  return ClosurePeriod{*first, *last, name};
}

// "YYYY-MM-DD" or "YYYY-MM-DD NOTE".
std::pair<year_month_day, std::string> LineSingleDay(const std::string_view value, const int line,
                                                     const FreeTextCoding read) {
  const std::size_t space = value.find(' ');
  const std::string_view dateText = value.substr(0, space);
  const std::optional<unsigned> y = AsciiNumber(dateText.substr(0, 4), 4);
  // substr throws std::out_of_range when it starts past the end, so the month and day are cut only
  // from a text of exactly ten bytes. The test below relies on this too: a shorter text leaves `m`
  // empty, and || stops before dateText[4] and dateText[7] are read.
  const std::optional<unsigned> m =
      dateText.size() == 10 ? AsciiNumber(dateText.substr(5, 2), 2) : std::nullopt;
  const std::optional<unsigned> d =
      dateText.size() == 10 ? AsciiNumber(dateText.substr(8, 2), 2) : std::nullopt;
  if (!y || !m || !d || dateText[4] != '-' || dateText[7] != '-') {
    LineFault(line, "日付" + QuotedText(dateText) + "が読めません（YYYY-MM-DD）。");
  }
  const year_month_day date{year{static_cast<int>(*y)}, month{*m}, day{*d}};
  // chrono counts year 0 as valid, so "0000-01-01" needs its own test. Four digits already keep
  // the year to 9999 at most.
  if (!date.ok() || *y == 0) {
    LineFault(line, QuotedText(dateText) + "という日はありません。");
  }
  // Only the first space is the separator. Unlike a period's name, the note is not trimmed, so
  // further spaces stay in it.
  std::string note =
      space == std::string_view::npos ? std::string{} : Coded(read, value.substr(space + 1));
  try {
    rules_text::CheckNoteOn(note, 0);
  } catch (const BusinessDaysError& error) {
    LineFault(line, error.what());
  }
  return {date, std::move(note)};
}

// Splits at spaces, with views into `value` and no empty words: "水  日" gives 水 and 日. For the last
// word find gives npos, which is cut to the size, so that `start` passes the end and the loop
// stops.
std::vector<std::string_view> Words(const std::string_view value) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start <= value.size();) {
    const std::size_t end = std::min(value.find(' ', start), value.size());
    if (end > start) words.push_back(value.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The position in the table is the weekday's c_encoding: 水 gives 3. The word must be the letter
// alone, so "水曜" gives nothing.
std::optional<unsigned> WeekdayOfLetter(const std::string_view letter) {
  const auto found = std::find(kWeekdayLetters.begin(), kWeekdayLetters.end(), letter);
  if (found == kWeekdayLetters.end()) return std::nullopt;
  return static_cast<unsigned>(found - kWeekdayLetters.begin());
}

// "水 日" into their weekdays.
std::vector<unsigned> LineWeekdays(const std::string_view value, const int line) {
  // A weekday written twice comes out twice; the callers only set flags by it, so this changes
  // nothing.
  std::vector<unsigned> weekdays;
  for (const std::string_view word : Words(value)) {
    const std::optional<unsigned> w = WeekdayOfLetter(word);
    if (!w) LineFault(line, QuotedText(word) + "は曜日ではありません。");
    weekdays.push_back(*w);
  }
  return weekdays;
}

// "第2火 第4火" into their weekdays and n - 1.
std::vector<std::pair<unsigned, unsigned>> LineNths(const std::string_view value, const int line) {
  std::vector<std::pair<unsigned, unsigned>> nths;
  for (const std::string_view word : Words(value)) {
    constexpr std::string_view kNth = "第";
    // The sizes are in bytes: after the whole of 第 comes one ASCII digit, and the rest must be a
    // weekday's letter. "第2火" gives n = 2 and w = 2, stored as the pair (2, 1).
    const std::optional<unsigned> n = word.starts_with(kNth) && word.size() > kNth.size()
                                          ? AsciiNumber(word.substr(kNth.size(), 1), 1)
                                          : std::nullopt;
    const std::optional<unsigned> w =
        n ? WeekdayOfLetter(word.substr(kNth.size() + 1)) : std::nullopt;
    // The range matters beyond the message: the callers index with n - 1 unchecked, and for "第0火"
    // the unsigned subtraction would wrap round to a huge index.
    if (!n || !w || *n < 1 || *n > 5) {
      LineFault(line, QuotedText(word) + "が読めません（第1月 から 第5日 まで）。");
    }
    nths.emplace_back(*w, *n - 1);
  }
  return nths;
}

// What the reading of the lines carries from line to line.
struct Reading {
  bool second = false;  // version 2: its keys are known
  // Turns written free text back into the original; null when it was written as it is.
  FreeTextCoding read = nullptr;
  BusinessRules rules{};
  // Views into the caller's lines, which must outlive the Reading.
  std::vector<std::string_view> seen{};  // the keys of one value read so far
  // The half each weekday's half-day rules have closed so far.
  std::array<std::optional<DayHalf>, 7> halves{};
};

// Weekday `w` takes half-day rules of `half`, which its earlier ones must share.
void TakeHalf(Reading& reading, const unsigned w, const DayHalf half, const int line) {
  // The rules keep one half per weekday for its weekly and nth rules together, so "午前休: 水"
  // followed by "第n午後休: 第2水" cannot be held and is a fault. The same half twice is fine. The
  // optional tells a weekday not named yet from one set to the morning.
  if (reading.halves[w] && *reading.halves[w] != half) {
    LineFault(line, QuotedText(kWeekdayLetters[w]) + "の半日休が午前にも午後にも書かれています。");
  }
  reading.halves[w] = half;
  reading.rules.closedHalves[w] = half;
}

// A word or a colour set's name, read back and checked.
std::string LineShortText(Reading& reading, const std::string_view value,
                          const std::string_view what, const std::size_t maxLength,
                          const int line) {
  // Decoded before the check, so the length limit applies to the text itself and not to its coded
  // form.
  std::string text = Coded(reading.read, value);
  try {
    rules_text::CheckShortText(text, what, maxLength, 0);
  } catch (const BusinessDaysError& error) {
    LineFault(line, error.what());
  }
  return text;
}

// Version 2's keys; false for a key that is none of them.
bool ReadSecondKey(const std::string_view key, const std::string_view value, const int line,
                   Reading& reading) {
  BusinessRules& rules = reading.rules;
  for (std::size_t h = 0; h < kHalfKeys.size(); ++h) {
    const DayHalf half = h == 0 ? DayHalf::kMorning : DayHalf::kAfternoon;
    if (key == kHalfKeys[h].weekly) {
      for (const unsigned w : LineWeekdays(value, line)) {
        TakeHalf(reading, w, half, line);
        rules.halfClosedWeekdays[w] = true;
      }
      return true;
    }
    if (key == kHalfKeys[h].nth) {
      for (const auto& [w, n] : LineNths(value, line)) {
        TakeHalf(reading, w, half, line);
        rules.halfClosedNthWeekdays[w][n] = true;
      }
      return true;
    }
  }
  // The words and colours are keyed by the default words, which makes those defaults part of the
  // format: changing one in BusinessWords changes the key that is read and written.
  const BusinessWords defaults;
  // The space belongs to the key, as in "呼び名 休業日". 呼び名 alone or with an unknown word ends in
  // false, which ReadKeyLine reports as an unknown key.
  if (key.starts_with(kWordKey) && key.substr(kWordKey.size()).starts_with(' ')) {
    const std::string_view named = key.substr(kWordKey.size() + 1);
    const auto field = std::find_if(kWordFields.begin(), kWordFields.end(),
                                    [&](const auto f) { return defaults.*f == named; });
    if (field == kWordFields.end()) return false;
    rules.words.*(*field) = LineShortText(reading, value, kWordKey, kMaxWordLength, line);
    return true;
  }
  if (key == kColourKey) {
    rules.colours.set = LineShortText(reading, value, "色の組", kMaxColourSetNameLength, line);
    return true;
  }
  // 色 alone named the set above; with a space and a default word it gives one fill its own colour.
  if (key.starts_with(kColourKey) && key.substr(kColourKey.size()).starts_with(' ')) {
    const std::string_view named = key.substr(kColourKey.size() + 1);
    const auto fill = std::find_if(kFillWords.begin(), kFillWords.end(), [&](const auto& entry) {
      return defaults.*entry.second == named;
    });
    if (fill == kFillWords.end()) return false;
    // The code is taken as it stands, without `read`, because WriteRulesLines writes it uncoded.
    if (!IsColourCode(value)) {
      LineFault(line, "色" + QuotedText(value) + "は #RRGGBB の形ではありません。");
    }
    rules.colours.own[fill->first] = std::string{value};
    return true;
  }
  return false;
}

// One "KEY: VALUE" line, spaces around it taken off, into the reading's rules.
void ReadKeyLine(const std::string_view text, const int line, Reading& reading) {
  BusinessRules& rules = reading.rules;
  // The first ": " divides the line, so a value may hold another: in "臨時休業: 2024-05-15 A: B" the
  // note is "A: B". A key with nothing after its colon has lost the trailing space to the trimming
  // and is a fault here.
  const std::size_t colon = text.find(": ");
  if (colon == std::string_view::npos) {
    LineFault(line, QuotedText(text) + "が読めません（「項目: 値」の形ではありません）。");
  }
  const std::string_view key = text.substr(0, colon);
  const std::string_view value = text.substr(colon + 2);
  // The whole key is compared, so "呼び名 休業日" and "呼び名 臨時休業" are two keys and may both appear.
  if (std::find(kRepeatedKeys.begin(), kRepeatedKeys.end(), key) == kRepeatedKeys.end()) {
    if (std::find(reading.seen.begin(), reading.seen.end(), key) != reading.seen.end()) {
      LineFault(line, QuotedText(key) + "が二度書かれています。");
    }
    reading.seen.push_back(key);
  }
  const auto single = std::find_if(kSingleDayKeys.begin(), kSingleDayKeys.end(),
                                   [key](const auto& entry) { return entry.second == key; });
  // 臨時休業 and 臨時営業 exist in both versions, the half-day single days only in version 2. Under
  // version 1 such a line falls through to the last branch and is reported as an unknown key.
  const bool secondSingle = single != kSingleDayKeys.end() &&
                            single->first != SingleDayKind::kClosed &&
                            single->first != SingleDayKind::kOpen;
  if (key == kWeekdayKey) {
    for (const unsigned w : LineWeekdays(value, line)) rules.closedWeekdays[w] = true;
  } else if (key == kNthKey) {
    for (const auto& [w, n] : LineNths(value, line)) rules.closedNthWeekdays[w][n] = true;
  } else if (key == kHolidayKey) {
    if (value != kClosed && value != kOpen) {
      LineFault(line, "祝日は「休み」か「営業」です（" + QuotedText(value) + "）。");
    }
    rules.holidaysClosed = value == kClosed;
  } else if (key == kPeriodKey) {
    rules.periods.push_back(LinePeriod(value, line, reading.read));
  } else if (single != kSingleDayKeys.end() && (reading.second || !secondSingle)) {
    auto [date, note] = LineSingleDay(value, line, reading.read);
    // The map is keyed by the date alone, and emplace leaves an existing entry in place and
    // reports false. So a date may have one single day across all four keys: 臨時休業 and 臨時営業 on the
    // same date are a fault.
    if (!rules.singleDays.emplace(date, SingleDay{single->first, std::move(note)}).second) {
      LineFault(line, IsoDate(date) + " が二度書かれています。");
    }
  } else if (!reading.second || !ReadSecondKey(key, value, line, reading)) {
    LineFault(line, QuotedText(key) + "という項目はありません。");
  }
}

}  // namespace

// Builds the error without throwing it. The line goes in both as the number and in the message: 3
// gives "営業日の注記の3行目: ...".
BusinessDaysError RulesLineError(const int line, const std::string_view what) {
  return BusinessDaysError(line,
                           "営業日の注記の" + std::to_string(line) + "行目: " + std::string{what});
}

std::vector<std::string> WriteRulesLines(const BusinessRules& given, const FreeTextCoding written) {
  // The version is chosen from the normalized copy, the same rules that are then written, and
  // `given` stays unchanged.
  const BusinessRules rules = Normalized(given);
  // Rules that version 1 holds whole keep its lines, so that older copies of
  // the program read them.
  const bool second = UsesHalfDaysWordsOrColours(rules);
  std::vector<std::string> lines;
  lines.push_back(std::string{kRulesHeading} + " " +
                  std::string{second ? kRulesSecondVersion : kRulesVersion});
  // ReadKeyLine divides at this ": ", so no key may contain it.
  const auto addLine = [&lines](const std::string_view key, const std::string& value) {
    lines.push_back(std::string{key} + ": " + value);
  };

  // Both lists are gathered in one pass, by weekday and then by n. The stored index starts at 0
  // and the written number at 1: closedNthWeekdays[2][1] becomes "第2火".
  std::string weekdays, nths;
  for (const unsigned w : kMondayFirst) {
    const std::string letter{kWeekdayLetters[w]};
    if (rules.closedWeekdays[w]) weekdays += (weekdays.empty() ? "" : " ") + letter;
    for (std::size_t n = 0; n < rules.closedNthWeekdays[w].size(); ++n) {
      if (!rules.closedNthWeekdays[w][n]) continue;
      nths += (nths.empty() ? "第" : " 第") + std::to_string(n + 1) + letter;
    }
  }
  if (!weekdays.empty()) addLine(kWeekdayKey, weekdays);
  if (!nths.empty()) addLine(kNthKey, nths);
  // `second` in the condition skips the loop for version 1, whose reader does not know these keys.
  for (std::size_t h = 0; second && h < kHalfKeys.size(); ++h) {
    const DayHalf half = h == 0 ? DayHalf::kMorning : DayHalf::kAfternoon;
    std::string halfWeekdays;
    for (const unsigned w : kMondayFirst) {
      if (!rules.halfClosedWeekdays[w] || rules.closedHalves[w] != half) continue;
      // Appended in two steps: GCC 12 at -O3 (the Windows build) takes a literal plus a
      // temporary string for an overlapping copy (its bug 105329).
      if (!halfWeekdays.empty()) halfWeekdays += ' ';
      halfWeekdays += kWeekdayLetters[w];
    }
    if (!halfWeekdays.empty()) addLine(kHalfKeys[h].weekly, halfWeekdays);
  }
  for (std::size_t h = 0; second && h < kHalfKeys.size(); ++h) {
    const DayHalf half = h == 0 ? DayHalf::kMorning : DayHalf::kAfternoon;
    std::string halfNths;
    for (const unsigned w : kMondayFirst) {
      // The half alone does not mean there is a rule. The flags below decide, so a weekday with
      // none of them set adds nothing.
      if (rules.closedHalves[w] != half) continue;
      for (std::size_t n = 0; n < rules.halfClosedNthWeekdays[w].size(); ++n) {
        if (!rules.halfClosedNthWeekdays[w][n]) continue;
        halfNths += (halfNths.empty() ? "第" : " 第") + std::to_string(n + 1) +
                    std::string{kWeekdayLetters[w]};
      }
    }
    if (!halfNths.empty()) addLine(kHalfKeys[h].nth, halfNths);
  }
  // Written in either case, while the weekday lines are left out when they would be empty.
  addLine(kHolidayKey, std::string{rules.holidaysClosed ? kClosed : kOpen});

  for (const ClosurePeriod& period : rules.periods) {
    if (!period.first.ok() || !period.last.ok()) {
      throw BusinessDaysError(0, "休業期間「" + period.name + "」の日付がありません。");
    }
    rules_text::CheckName(period.name, 0);
    // LinePeriod cuts at the first space, so the dates must hold none.
    addLine(kPeriodKey, rules_text::PeriodDates(period) + " " + Coded(written, period.name));
  }

  // One pass over the map for each kind groups the lines by kind. `second` is not tested here:
  // UsesHalfDaysWordsOrColours has to be true whenever a half-day single day is held, or the
  // reader would refuse the line under version 1's heading.
  for (const auto& [kind, key] : kSingleDayKeys) {
    for (const auto& [date, single] : rules.singleDays) {
      if (single.kind != kind) continue;
      // The reader takes exactly four digits for the year and refuses year 0, so other years could
      // not be read back.
      if (!date.ok() || static_cast<int>(date.year()) < 1 || static_cast<int>(date.year()) > 9999) {
        throw BusinessDaysError(0, "臨時休業・臨時営業の日付がありません。");
      }
      rules_text::CheckNoteOn(single.note, 0);
      addLine(key, single.note.empty() ? IsoDate(date)
                                       : IsoDate(date) + " " + Coded(written, single.note));
    }
  }
  // The keys below belong to version 2; its reader alone accepts them.
  if (!second) return lines;

  CheckWords(rules.words);
  const BusinessWords defaults;
  // Words equal to their defaults are left out, and the reader gets them back by starting from
  // default rules.
  for (const auto field : kWordFields) {
    if (rules.words.*field == defaults.*field) continue;
    addLine(std::string{kWordKey} + " " + defaults.*field, Coded(written, rules.words.*field));
  }
  CheckColours(rules.colours);
  if (!rules.colours.set.empty()) addLine(kColourKey, Coded(written, rules.colours.set));
  // Goes by the table rather than the map, which fixes the order of the lines and gives each fill
  // the word for its key.
  for (const auto& [fill, word] : kFillWords) {
    const auto own = rules.colours.own.find(fill);
    if (own != rules.colours.own.end()) {
      addLine(std::string{kColourKey} + " " + defaults.*word, own->second);
    }
  }
  return lines;
}

BusinessRules ReadRulesLines(const std::span<const std::string> lines, const FreeTextCoding read) {
  // Blank lines before the heading are skipped but still counted, so the numbers in faults, from
  // 1, match the lines as given.
  std::size_t index = 0;
  while (index < lines.size() && TrimSpaces(lines[index]).empty()) ++index;
  if (index == lines.size()) throw BusinessDaysError(0, "営業日の注記がありません。");
  const int headerLine = static_cast<int>(index) + 1;
  const std::string_view header = TrimSpaces(lines[index]);
  // The space is required, so a longer word that merely begins with the heading is refused.
  if (!header.starts_with(kRulesHeading) || !header.substr(kRulesHeading.size()).starts_with(' ')) {
    LineFault(headerLine, "営業日の注記ではありません（「" + std::string{kRulesHeading} + " " +
                              std::string{kRulesVersion} + "」で始まりません）。");
  }
  const std::string_view version = TrimSpaces(header.substr(kRulesHeading.size()));
  // An unknown version is refused whole, before any key is read, since the version decides which
  // keys are valid.
  if (version != kRulesVersion && version != kRulesSecondVersion) {
    LineFault(headerLine,
              "この版（" + rules_text::Shortened(version) + "）の営業日の注記は読めません。");
  }
  Reading reading;
  reading.second = version == kRulesSecondVersion;
  reading.read = read;
  for (++index; index < lines.size(); ++index) {
    const std::string_view line = TrimSpaces(lines[index]);
    if (!line.empty()) ReadKeyLine(line, static_cast<int>(index) + 1, reading);
  }
  // What no line mentioned keeps its default. The rules are returned as read; normalizing is left
  // to whoever uses them, as WriteRulesLines does.
  return reading.rules;
}

}  // namespace koyomi
