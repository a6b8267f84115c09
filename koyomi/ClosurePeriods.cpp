/*
 * Turns the typed period lines into ClosurePeriod values and back. The text is split into lines,
 * and each line that is not blank goes through a LineReader, which consumes it from the front:
 * first date, optional dash and last date, then the rest as the name. The first fault throws with
 * its line number, so a caller gets either all the periods or none.
 */
#include "koyomi/ClosurePeriods.h"

#include <algorithm>
#include <optional>

#include "koyomi/RulesText.h"

namespace koyomi {
namespace {

using namespace std::chrono;
using rules_text::CodePoint;
using rules_text::DecodeFirst;
using rules_text::LinePrefix;

// Reads the line's text from the front, taking the full-width forms for the
// ASCII ones as a Japanese keyboard gives them.
class LineReader {
 public:
  // Holds only a view, so the text must outlive the reader.
  explicit LineReader(const std::string_view text) : rest_(text) {}

  [[nodiscard]] std::string_view Rest() const { return rest_; }

  void SkipSpaces() {
    while (Take(U' ') || Take(U'\t') || Take(U'\u3000')) {
    }
  }

  // A number of ASCII or full-width digits; nothing when none is there.
  std::optional<unsigned> Number() {
    std::optional<unsigned> number;
    for (;;) {
      const CodePoint c = DecodeFirst(rest_);
      unsigned digit = 0;
      if (c.value >= U'0' && c.value <= U'9') {
        digit = c.value - U'0';
      } else if (c.value >= U'０' && c.value <= U'９') {
        digit = c.value - U'０';
      } else {
        return number;
      }
      rest_.remove_prefix(c.length);
      // Capping after each digit keeps the product below 1,000,000, so a long run of digits cannot
      // wrap round to a valid month or day. "12" goes 1, then 1 * 10 + 2 = 12.
      number = std::min(number.value_or(0) * 10 + digit, 99999u);  // any year, still wrong
    }
  }

  bool Slash() { return Take(U'/') || Take(U'／'); }
  bool Dash() { return Take(U'-') || Take(U'－') || Take(U'～') || Take(U'〜') || Take(U'~'); }

 private:
  bool Take(const char32_t wanted) {
    const CodePoint c = DecodeFirst(rest_);
    // A match must have a length above 0, so each successful Take shortens rest_ and the loop in
    // SkipSpaces ends.
    if (c.length == 0 || c.value != wanted) return false;
    rest_.remove_prefix(c.length);
    return true;
  }

  std::string_view rest_;
};

// "M/D" at the reader; nothing when no date starts there. Throws when the
// date does not exist.
std::optional<month_day> ReadMonthDay(LineReader& reader, const int line) {
  // Text read before a nullopt stays consumed, so a caller cannot try another reading from the
  // same place; ParsePeriodLine throws in that case.
  const std::optional<unsigned> m = reader.Number();
  if (!m) return std::nullopt;
  if (!reader.Slash()) return std::nullopt;
  const std::optional<unsigned> d = reader.Number();
  if (!d) return std::nullopt;
  // The month is tested before the day, so 13/40 is reported as a missing month and 2/30 as a
  // missing day.
  if (*m < 1 || *m > 12) {
    throw BusinessDaysError(line, LinePrefix(line) + std::to_string(*m) + "月はありません。");
  }
  const month_day date{month{*m}, day{*d}};
  // A month_day has no year, so 2/29 passes here.
  if (!date.ok()) {
    throw BusinessDaysError(line, LinePrefix(line) + std::to_string(*m) + "月" +
                                      std::to_string(*d) + "日はありません。");
  }
  return date;
}

ClosurePeriod ParsePeriodLine(const std::string_view text, const int line) {
  LineReader reader{text};
  reader.SkipSpaces();
  const std::optional<month_day> first = ReadMonthDay(reader, line);
  if (!first) {
    throw BusinessDaysError(line, LinePrefix(line) +
                                      "日付が読めません。「12/29-1/3 年末年始休業」や「5/19 "
                                      "創立記念日」のように書いてください。");
  }
  // Without a dash the period is one day, with both ends equal.
  month_day last = *first;
  reader.SkipSpaces();
  if (reader.Dash()) {
    reader.SkipSpaces();
    // Once a dash is taken an end date must follow; "5/19- 創立記念日" throws instead of falling back
    // to a single day.
    const std::optional<month_day> end = ReadMonthDay(reader, line);
    if (!end) {
      throw BusinessDaysError(line, LinePrefix(line) +
                                        "終わりの日付が読めません。「12/29-1/3 "
                                        "年末年始休業」のように書いてください。");
    }
    last = *end;
  }
  const std::string_view name = rules_text::TrimSpaces(reader.Rest());
  rules_text::CheckName(name, line);
  return ClosurePeriod{*first, last, std::string{name}};
}

// The lines of `text` split at LF, each without its CR.
std::vector<std::string_view> SplitLines(const std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // On the last line `end` is npos, which makes substr take all that is left. An empty text
    // gives one empty line.
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

std::vector<ClosurePeriod> ParseClosurePeriods(const std::string_view text) {
  std::vector<ClosurePeriod> periods;
  int line = 0;
  for (const std::string_view lineText : SplitLines(text)) {
    // Counted before the blank test, so the numbers in messages match the lines the user sees.
    ++line;
    if (rules_text::TrimSpaces(lineText).empty()) continue;
    periods.push_back(ParsePeriodLine(lineText, line));
  }
  return periods;
}

std::string ClosurePeriodLines(const std::vector<ClosurePeriod>& periods) {
  std::string lines;
  for (const ClosurePeriod& period : periods) {
    // The separator goes before each period but the first, so the result has no trailing line
    // break and is empty for no periods.
    if (!lines.empty()) lines += '\n';
    lines.append(rules_text::PeriodDates(period)).append(" ").append(period.name);
  }
  return lines;
}

}  // namespace koyomi
