#include "page/MonthNotes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace page {
namespace {

constexpr std::array<std::string_view, 7> kWeekdayMarks{"日", "月", "火", "水", "木", "金", "土"};
constexpr std::string_view kRangeMark = "〜";
constexpr std::string_view kBetweenDays = "・";
constexpr std::string_view kHolidayAndKind = "・";  // as a title joins them (こどもの日・定休日)
// Days of one title in a row from this many on are written as a range; two
// read better as two days.
constexpr std::size_t kRangeFrom = 3;
// A period is at most a year long.
constexpr int kLongestPeriod = 366;

// 「10日(金)」, with the month before it when `date` is not in `shown`.
std::string DayLabel(std::chrono::year_month_day date, std::chrono::month shown) {
  const unsigned weekday = std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding();
  std::string label;
  if (date.month() != shown) label = std::to_string(static_cast<unsigned>(date.month())) + "月";
  label += std::to_string(static_cast<unsigned>(date.day())) + "日(";
  return label.append(kWeekdayMarks[weekday]).append(")");
}

// Whether a day has words of its own: a single day, and a period (as one range).
bool HasOwnWords(const koyomi::DayStatus& status) {
  return koyomi::IsSingleDay(status.kind) || status.kind == koyomi::DayKind::kPeriodClosing;
}

bool SamePeriod(const koyomi::DayStatus& a, const koyomi::DayStatus& b) {
  return a.kind == koyomi::DayKind::kPeriodClosing && b.kind == a.kind && b.name == a.name;
}

struct Line {
  std::size_t first;  // the index of its first day in the month
  std::string text;
};

// Each single day, and each run of a period's days as one range.
void AddOwnWords(const koyomi::BusinessRules& rules, const std::vector<koyomi::DayStatus>& statuses,
                 std::chrono::year_month shown, std::vector<Line>& lines) {
  using namespace std::chrono;
  for (std::size_t at = 0; at < statuses.size(); ++at) {
    const koyomi::DayStatus& status = statuses[at];
    if (!HasOwnWords(status)) continue;
    const std::size_t first = at;
    const year_month_day firstDate = shown / day{static_cast<unsigned>(at + 1)};
    std::string text = DayLabel(firstDate, shown.month());
    if (status.kind == koyomi::DayKind::kPeriodClosing) {
      while (at + 1 < statuses.size() && SamePeriod(status, statuses[at + 1])) ++at;
      year_month_day last = shown / day{static_cast<unsigned>(at + 1)};
      if (at + 1 == statuses.size()) {
        for (int ahead = 0; ahead < kLongestPeriod; ++ahead) {
          const year_month_day next{sys_days{last} + days{1}};
          if (!SamePeriod(status, koyomi::StatusOf(rules, next))) break;
          last = next;
        }
      }
      if (last != firstDate) text.append(kRangeMark).append(DayLabel(last, shown.month()));
    }
    lines.push_back({first, text.append(" ").append(koyomi::DayReason(status, rules.words))});
  }
}

// Every other marked day, under its title: a line for each title, its days in
// runs of days in a row.
void AddEveryReason(const koyomi::BusinessRules& rules,
                    const std::vector<koyomi::DayStatus>& statuses, std::chrono::year_month shown,
                    std::vector<Line>& lines) {
  struct Reason {
    std::string title;
    std::size_t first;
    std::vector<std::vector<std::size_t>> runs;  // day indexes, each run in order
  };
  std::vector<Reason> reasons;
  for (std::size_t at = 0; at < statuses.size(); ++at) {
    const koyomi::DayStatus& status = statuses[at];
    if (status.kind == koyomi::DayKind::kOpen || HasOwnWords(status)) continue;
    std::string title = koyomi::DayTitle(status, rules.words);
    auto reason = std::find_if(reasons.begin(), reasons.end(),
                               [&title](const Reason& known) { return known.title == title; });
    if (reason == reasons.end()) {
      reasons.push_back({std::move(title), at, {}});
      reason = std::prev(reasons.end());
    }
    if (!reason->runs.empty() && reason->runs.back().back() + 1 == at) {
      reason->runs.back().push_back(at);
    } else {
      reason->runs.push_back({at});
    }
  }
  const auto label = [shown](std::size_t at) {
    return DayLabel(shown / std::chrono::day{static_cast<unsigned>(at + 1)}, shown.month());
  };
  for (const Reason& reason : reasons) {
    std::string days;
    for (const std::vector<std::size_t>& run : reason.runs) {
      const bool range = run.size() >= kRangeFrom;
      for (std::size_t i = 0; i < run.size(); ++i) {
        if (range && i > 0 && i + 1 < run.size()) continue;
        if (!days.empty()) days.append(range && i > 0 ? kRangeMark : kBetweenDays);
        days += label(run[i]);
      }
    }
    lines.push_back({reason.first, days.append(" ").append(reason.title)});
  }
}

}  // namespace

std::string KindBesideNotes(const koyomi::DayStatus& status, const koyomi::BusinessWords& words) {
  if (status.kind == koyomi::DayKind::kHolidayClosing ||
      status.kind == koyomi::DayKind::kPeriodClosing) {
    return words.closedDays;
  }
  return koyomi::KindWord(status, words);
}

std::string ReasonBesideNotes(const koyomi::DayStatus& status, const koyomi::BusinessWords& words) {
  const std::string kind = KindBesideNotes(status, words);
  if (!status.holiday) return kind;
  return *status.holiday + std::string(kHolidayAndKind) + kind;
}

std::vector<std::string> MonthNotes(const koyomi::BusinessRules& rules,
                                    const std::vector<koyomi::DayStatus>& statuses,
                                    std::chrono::year_month shown, NoteScope scope) {
  std::vector<Line> lines;
  AddOwnWords(rules, statuses, shown, lines);
  if (scope == NoteScope::kEveryReason) {
    AddEveryReason(rules, statuses, shown, lines);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.first < b.first; });
  }
  std::vector<std::string> notes;
  notes.reserve(lines.size());
  for (Line& line : lines) notes.push_back(std::move(line.text));
  return notes;
}

}  // namespace page
