/*
 * Writes the closures of each month as one line of text. Parts sorts the month's days by PartKey
 * and joins neighbouring days into runs; FollowPastTheMonth then lengthens a run that reaches the
 * month's end, and RunText writes each run as a day, two days or a range. MonthNotice puts the
 * listed days first and the named parts after them. NoticeText repeats this for each month, and no
 * state passes from one month to the next.
 */
#include "page/notice/NoticeText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "koyomi/Holidays.h"
#include "koyomi/MonthStatuses.h"
#include "page/notice/NoticeDates.h"

namespace page {
namespace {

using namespace std::chrono;

constexpr std::string_view kDaySeparator = "・";
constexpr std::string_view kRangeMark = "〜";
constexpr std::string_view kPartSeparator = " ／ ";
// Fewer days in a row than this read as days, not as a range.
constexpr int kShortestRange = 3;

// What puts days in one part of the line: every listed kind in one part; a
// named kind by its name and note.
struct PartKey {
  // The defaults are the key of the listed days: KeyOf returns them unchanged, so a weekly closing
  // and a closed holiday side by side make one run.
  Telling telling = Telling::kListed;
  koyomi::DayKind kind = koyomi::DayKind::kOpen;
  std::string name{}, note{};

  friend bool operator==(const PartKey&, const PartKey&) = default;
};

std::optional<PartKey> KeyOf(const koyomi::DayStatus& status) {
  switch (TellingOf(status.kind).telling) {
    case Telling::kNotTold:
      return std::nullopt;
    case Telling::kListed:
      return PartKey{};
    case Telling::kNamed:
      break;
  }
  return PartKey{Telling::kNamed, status.kind, status.name, status.note};
}

struct Day {
  year_month_day date;
  std::optional<std::string> holiday;
};

// Both ends belong to the run; a single day is its first and its last.
struct Run {
  Day first, last;
};

// The runs are in date order and, once Parts has returned, never empty. One status can speak for
// all days of a named part, because the key holds the kind, name and note.
struct Part {
  PartKey key;
  koyomi::DayStatus status;  // its first day's
  std::vector<Run> runs;
};

// The month's days in their parts, in the order of their first days.
std::vector<Part> Parts(const koyomi::BusinessRules& rules, const year_month month) {
  const std::vector<koyomi::DayStatus> statuses = koyomi::MonthStatuses(rules, month);
  std::vector<Part> parts;
  for (unsigned d = 1; d <= statuses.size(); ++d) {
    const std::optional<PartKey> key = KeyOf(statuses[d - 1]);
    if (!key) continue;
    auto part = std::ranges::find(parts, *key, &Part::key);
    // insert may move the vector's storage, so `part` is taken anew from its result.
    if (part == parts.end()) part = parts.insert(parts.end(), Part{*key, statuses[d - 1], {}});
    const Day today{month / day{d}, statuses[d - 1].holiday};
    // Compares dates, not loop steps: when a special closing on the 2nd parts two weekly closings
    // on the 1st and 3rd, the listed part gets two runs.
    if (!part->runs.empty() &&
        sys_days{part->runs.back().last.date} + days{1} == sys_days{today.date}) {
      part->runs.back().last = today;
    } else {
      part->runs.push_back({today, today});
    }
  }
  return parts;
}

// A run that reaches the month's last day goes on to its own last day.
void FollowPastTheMonth(const koyomi::BusinessRules& rules, const year_month month, Part& part) {
  const year_month_day monthLast{month / last};
  // Only the latest run can hold the month's last day.
  Run& run = part.runs.back();
  if (run.last.date != monthLast) return;
  // The run goes on while the days have the same key, so a period with another name or note ends
  // it.
  const year_month_day end = RunLast(rules, monthLast, [&part](const koyomi::DayStatus& status) {
    return KeyOf(status) == part.key;
  });
  // The new end may lie outside the month's statuses, so its holiday is looked up by date for the
  // mark.
  run.last = {end, koyomi::HolidayName(end)};
}

std::string RunText(const Run& run, const year_month month) {
  const std::string first = DayText(run.first.date, run.first.holiday, month);
  if (run.first.date == run.last.date) return first;
  const std::string last = DayText(run.last.date, run.last.holiday, month);
  // Both ends count: the 3rd to the 6th is 3 + 1 = 4 days and takes "〜", the 3rd and 4th are 2 and
  // take "・".
  const int length = (sys_days{run.last.date} - sys_days{run.first.date}).count() + 1;
  return first + std::string{length < kShortestRange ? kDaySeparator : kRangeMark} + last;
}

std::string RunsText(const Part& part, const year_month month) {
  std::string text;
  for (const Run& run : part.runs) {
    if (!text.empty()) text += kDaySeparator;
    text += RunText(run, month);
  }
  return text;
}

// 「23日(金)は臨時休業（棚卸し）」.
std::string NamedText(const Part& part, const year_month month, const ClosureWords& words) {
  std::string text = RunsText(part, month) + "は" + DayWord(part.status, words);
  if (!part.status.note.empty()) text += "（" + part.status.note + "）";
  return text;
}

}  // namespace

std::string MonthNotice(const koyomi::BusinessRules& rules, const year_month month,
                        const year knownYear, const ClosureWords& words) {
  std::vector<Part> parts = Parts(rules, month);
  for (Part& part : parts) FollowPastTheMonth(rules, month, part);

  std::vector<std::string> texts;
  const auto listed =
      std::ranges::find(parts, Telling::kListed, [](const Part& part) { return part.key.telling; });
  // All listed days share one key, so there is at most one such part. It comes first even when a
  // named part starts earlier in the month.
  if (listed != parts.end()) texts.push_back(RunsText(*listed, month));
  const bool anyClosed = std::ranges::any_of(
      parts, [](const Part& part) { return koyomi::IsClosed(part.status.kind); });
  // Parts that are not closures, such as a special opening, still follow this sentence.
  if (!anyClosed) texts.push_back(words.closedDays + "はありません");
  for (const Part& part : parts) {
    if (part.key.telling == Telling::kNamed) texts.push_back(NamedText(part, month, words));
  }

  std::string line = "【" + MonthText(month, knownYear) + "の" + words.closedDays + "】";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += kPartSeparator;
    line += texts[i];
  }
  return line;
}

std::string NoticeText(const koyomi::BusinessRules& rules, const ShownMonths months,
                       const ClosureWords& words) {
  std::string text;
  for (const year_month month : MonthList(months)) {
    if (!text.empty()) text += "\n";
    // From December 2024 on, the headings read "12月" and then "2025年1月".
    text += MonthNotice(rules, month, months.first.year(), words);
  }
  return text;
}

}  // namespace page
