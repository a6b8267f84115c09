/*
 * Turns a shop's opening rules into the status and wording of a given date, and carries the rules
 * to and from two text forms: the period lines a user types and a versioned HTML comment. Reading
 * splits the text into lines, decodes UTF-8 by hand and reports the first fault as an exception
 * with a Japanese message and, where there is one, a line number. Writing runs the same name and
 * note checks as reading, and escapes text so that it cannot end the comment early. Both
 * directions share the key and weekday tables, so a change to the written form has to be made in
 * the reader as well.
 */
#include "koyomi/BusinessDays.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "koyomi/Holidays.h"

namespace koyomi {
namespace {

using namespace std::chrono;

// The weekdays' letters by c_encoding, and the order the comment lists them in.
constexpr std::array<std::string_view, 7> kWeekdayLetters{"日", "月", "火", "水", "木", "金", "土"};
// Indexes into kWeekdayLetters and into the rules' weekday arrays, where 0 is Sunday. Only the
// order of writing starts on Monday; the stored positions do not move.
constexpr std::array<unsigned, 7> kMondayFirst{1, 2, 3, 4, 5, 6, 0};

// The reader wants a space straight after this text, then the version, so a longer word that
// merely begins the same way is refused.
constexpr std::string_view kCommentStart = "<!-- makesorvane 営業日";
// Compared as text for exact equality. A new value here makes the reader refuse comments that were
// written with the old one.
constexpr std::string_view kCommentVersion = "1";
// Recognised only when it is the whole of a line, apart from spaces around it.
constexpr std::string_view kCommentEnd = "-->";

// The comment's keys, in the order they are written.
constexpr std::string_view kWeekdayKey = "定休日";
// Keys are matched whole, so this one ending in the plain weekday key causes no confusion.
constexpr std::string_view kNthKey = "第n定休日";
constexpr std::string_view kHolidayKey = "祝日";
constexpr std::string_view kPeriodKey = "休業期間";
constexpr std::string_view kClosedDayKey = "臨時休業";
constexpr std::string_view kOpenDayKey = "臨時営業";

// ---- UTF-8 ----

// The code point at the start of `text` and its length in bytes; length 0 where
// no valid sequence starts (a stray byte, an overlong form, a surrogate).
struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;
};

// A length of 0 is the one sign of failure, since a NUL byte is a valid character with value 0 and
// length 1. Callers that step through text must test it or they would not advance.
CodePoint DecodeFirst(const std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms, and leads
  // above 0xF4 because they would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return {};
  }
  // Has to come before the loop, which reads up to `length` bytes without looking at the size
  // again.
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return {};
    value = (value << 6) | (b & 0x3F);
  }
  // The least value that needs each length, indexed by the length itself. The bytes E0 80 80 have
  // the three-byte shape but give 0, which is under 0x800, so they are refused as overlong.
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {};
  }
  return {value, length};
}

// Tells the callers which fault it was, so that each can word its own message about a name or a
// note.
enum class TextFault { kNone, kNotUtf8, kLineBreak };

// Counts the characters of `text` and finds what the comment's one-line
// values cannot hold. Which characters a page may hold at all is the page's
// rule, not this one.
TextFault CheckText(const std::string_view text, std::size_t& characters) {
  // After a fault this holds only the characters before it, so the count means something only
  // together with kNone.
  characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    const CodePoint c = DecodeFirst(text.substr(at));
    if (c.length == 0) return TextFault::kNotUtf8;
    if (c.value == U'\n' || c.value == U'\r') return TextFault::kLineBreak;
    at += c.length;
  }
  return TextFault::kNone;
}

std::string LinePrefix(const int line) {
  return line > 0 ? std::to_string(line) + "行目: " : std::string{};
}

// ---- quotes ----

// `text` cut after kLongestQuote characters, with "…" when it was longer.
std::string Shortened(const std::string_view text) {
  std::size_t at = 0;
  for (std::size_t characters = kLongestQuote; at < text.size() && characters > 0; --characters) {
    // A byte that starts no valid sequence counts as one character. Without the minimum of 1 the
    // length 0 would leave `at` in place, and this text is often quoted just because it is
    // malformed.
    at += std::max<std::size_t>(DecodeFirst(text.substr(at)).length, 1);
  }
  return std::string{text.substr(0, at)} + (at < text.size() ? "…" : "");
}

// ---- dates ----

std::string MonthDayText(const month_day date) {
  // Written without leading zeros, as in "1/3"; both readers take one or two digits.
  return std::to_string(static_cast<unsigned>(date.month())) + "/" +
         std::to_string(static_cast<unsigned>(date.day()));
}

std::string IsoDate(const year_month_day date) {
  // Room for the ten characters of a four-digit year's date and the terminating NUL, with some to
  // spare.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// "M/D", or "M/D-M/D" for a period of more than a day.
std::string PeriodDates(const ClosurePeriod& period) {
  std::string dates = MonthDayText(period.first);
  // The order is not checked, since a last date before the first is how a period over New Year is
  // written: "12/29-1/3".
  if (period.last != period.first) dates.append("-").append(MonthDayText(period.last));
  return dates;
}

// Both ends belong to the period. With 12/29-1/3 the first date is the later one, so 12/30 matches
// by being on or after 12/29 and 1/2 by being on or before 1/3, while 6/1 fails both tests.
bool InPeriod(const month_day date, const ClosurePeriod& period) {
  if (period.first <= period.last) return period.first <= date && date <= period.last;
  return date >= period.first || date <= period.last;  // into the next year
}

// ---- the period lines the user types ----

// Reads the line's text from the front, taking the full-width forms for the
// ASCII ones as a Japanese keyboard gives them.
class LineReader {
 public:
  // Keeps a view and not a copy, so the text has to outlive the reader and whatever Rest()
  // returned.
  explicit LineReader(const std::string_view text) : rest_(text) {}

  [[nodiscard]] std::string_view Rest() const { return rest_; }
  [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

  void SkipSpaces() {
    while (Take(U' ') || Take(U'\t') || Take(U'\u3000')) {
    }
  }

  // A number of ASCII or full-width digits; nothing when none is there.
  std::optional<unsigned> Number() {
    // Stays empty until a digit is seen, which keeps "no number" apart from the number 0. At the
    // end of the text DecodeFirst gives value 0, which is no digit, so the loop ends there too.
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
      // The cap keeps a long run of digits from overflowing. All the digits are still consumed,
      // and 99999 is no valid month or day, so the date is refused later.
      number = std::min(number.value_or(0) * 10 + digit, 99999u);  // any year, still wrong
    }
  }

  bool Slash() { return Take(U'/') || Take(U'／'); }
  // The two full-width waves are different code points, U+FF5E and U+301C, that look much alike,
  // so both have to be listed.
  bool Dash() { return Take(U'-') || Take(U'－') || Take(U'～') || Take(U'〜') || Take(U'~'); }

 private:
  // Consumes the character only on a match, so alternatives can be tried one after another with
  // ||.
  bool Take(const char32_t wanted) {
    const CodePoint c = DecodeFirst(rest_);
    if (c.length == 0 || c.value != wanted) return false;
    rest_.remove_prefix(c.length);
    return true;
  }

  std::string_view rest_;
};

// "M/D" at the reader; nothing when no date starts there. Throws when the
// date does not exist.
std::optional<month_day> ReadMonthDay(LineReader& reader, const int line) {
  // When this returns nothing, digits or a slash may already have been consumed. Nothing rewinds
  // the reader; both callers give up on the line in that case.
  const std::optional<unsigned> m = reader.Number();
  if (!m) return std::nullopt;
  if (!reader.Slash()) return std::nullopt;
  const std::optional<unsigned> d = reader.Number();
  if (!d) return std::nullopt;
  // Checked before the whole date so that 13/5 is reported as a month that does not exist, not as
  // a bad day.
  if (*m < 1 || *m > 12) {
    throw BusinessDaysError(line, LinePrefix(line) + std::to_string(*m) + "月はありません。");
  }
  const month_day date{month{*m}, day{*d}};
  // With no year known, 2/29 counts as an existing date, while 2/30 and 4/31 do not.
  if (!date.ok()) {
    throw BusinessDaysError(line, LinePrefix(line) + std::to_string(*m) + "月" +
                                      std::to_string(*d) + "日はありません。");
  }
  return date;
}

std::string_view TrimSpaces(std::string_view text) {
  // The front goes through the reader, which decodes forwards. The end is compared by bytes, where
  // the ideographic space has to be removed as one three-byte unit.
  LineReader front{text};
  front.SkipSpaces();
  text = front.Rest();
  for (;;) {
    if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with("\u3000")) {
      text.remove_suffix(std::string_view{"\u3000"}.size());
    } else {
      return text;
    }
  }
}

// Used for typed lines, for the comment being read and for the rules being written, so a name
// accepted by one is not refused by another. It does not trim: callers reading text do that first,
// which turns a name of spaces into an empty one.
void CheckName(const std::string_view name, const int line) {
  if (name.empty()) {
    throw BusinessDaysError(line, LinePrefix(line) + "休業期間の名前がありません。");
  }
  std::size_t characters = 0;
  const TextFault fault = CheckText(name, characters);
  if (fault != TextFault::kNone) {
    throw BusinessDaysError(line, LinePrefix(line) + "休業期間の名前" +
                                      (fault == TextFault::kNotUtf8 ? "が UTF-8 ではありません。"
                                                                    : "に改行があります。"));
  }
}

// Reads strictly from left to right: date, optional dash and second date, then everything left
// over as the name. The name needs no space before it, because the day number ends at the first
// character that is not a digit.
ClosurePeriod ParsePeriodLine(const std::string_view text, const int line) {
  LineReader reader{text};
  reader.SkipSpaces();
  const std::optional<month_day> first = ReadMonthDay(reader, line);
  if (!first) {
    throw BusinessDaysError(line, LinePrefix(line) +
                                      "日付が読めません。「12/29-1/3 年末年始休業」や「5/19 "
                                      "創立記念日」のように書いてください。");
  }
  // A line without a dash is a period of one day, with both ends equal.
  month_day last = *first;
  reader.SkipSpaces();
  // Once a dash is taken, a second date must follow. The line is then refused rather than read as
  // one day with a name that starts with the dash.
  if (reader.Dash()) {
    reader.SkipSpaces();
    const std::optional<month_day> end = ReadMonthDay(reader, line);
    if (!end) {
      throw BusinessDaysError(line, LinePrefix(line) +
                                        "終わりの日付が読めません。「12/29-1/3 "
                                        "年末年始休業」のように書いてください。");
    }
    last = *end;
  }
  const std::string_view name = TrimSpaces(reader.Rest());
  CheckName(name, line);
  return ClosurePeriod{*first, last, std::string{name}};
}

// The lines of `text` split at LF, each without its CR.
std::vector<std::string_view> SplitLines(const std::string_view text) {
  // The views point into `text`, which has to outlive them. There is always at least one line:
  // empty text gives one empty line, and a final LF gives an empty line after it.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// ---- the comment ----

// "&" and "-" as character references, so that the comment never holds "--".
std::string Escaped(const std::string_view text) {
  // "&" has to be escaped along with "-": a note that literally holds "&#45;" is written as
  // "&amp;#45;" and comes back unchanged instead of turning into a hyphen.
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '-') {
      out += "&#45;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescaped(const std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A single pass that never looks again at what it has put out, so "&amp;lt;" becomes "&lt;" and
  // stops there. Replacing one reference after another over the whole text would decode it twice.
  // Any other reference is copied as it stands.
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at).starts_with("&amp;")) {
      out += '&';
      at += 5;
    } else if (text.substr(at).starts_with("&#45;")) {
      out += '-';
      at += 5;
    } else if (text.substr(at).starts_with("&lt;") || text.substr(at).starts_with("&gt;")) {
      out += text[at + 1] == 'l' ? '<' : '>';  // the HTML5 page's, for web editors' filters
      at += 4;
    } else {
      out += text[at++];
    }
  }
  return out;
}

void CheckNoteOn(const std::string_view note, const int line) {
  std::size_t characters = 0;
  const TextFault fault = CheckText(note, characters);
  if (fault != TextFault::kNone) {
    throw BusinessDaysError(line, LinePrefix(line) + "メモ" +
                                      (fault == TextFault::kNotUtf8 ? "が UTF-8 ではありません。"
                                                                    : "に改行があります。"));
  }
  // The limit counts code points, not bytes, and a note of exactly kMaxNoteLength characters
  // passes. An empty note is fine, unlike an empty name.
  if (characters > kMaxNoteLength) {
    throw BusinessDaysError(line, LinePrefix(line) + "メモ" + QuotedText(note) + "は" +
                                      std::to_string(kMaxNoteLength) + "文字までです（" +
                                      std::to_string(characters) + "文字）。");
  }
}

// The number counts lines from the start of the comment text, not of a page around it, and the
// wording says so.
std::string CommentPrefix(const int line) {
  return "営業日の注記の" + std::to_string(line) + "行目: ";
}

[[noreturn]] void CommentFault(const int line, const std::string& what) {
  throw BusinessDaysError(line, CommentPrefix(line) + what);
}

// An ASCII number of 1 to `maxDigits` digits, the whole of `text`.
std::optional<unsigned> AsciiNumber(const std::string_view text, const std::size_t maxDigits) {
  // The limit on digits also keeps the value from overflowing, as callers ask for four at most.
  // Signs, spaces and full-width digits are refused, unlike in LineReader.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

// Two kinds of failure: text of the wrong shape gives nothing and leaves the message to the
// caller, while a well-formed date that does not exist, such as 2/30, throws here.
std::optional<month_day> CommentMonthDay(const std::string_view text, const int line) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<unsigned> m = AsciiNumber(text.substr(0, slash), 2);
  const std::optional<unsigned> d = AsciiNumber(text.substr(slash + 1), 2);
  if (!m || !d) return std::nullopt;
  const month_day date{month{*m}, day{*d}};
  if (!date.ok()) CommentFault(line, QuotedText(text) + "という日はありません。");
  return date;
}

// "M/D-M/D NAME" or "M/D NAME".
ClosurePeriod CommentPeriod(const std::string_view value, const int line) {
  // Only the first space separates, so the name may hold spaces of its own. The dash is looked for
  // in the part before it and cannot be taken from the name.
  const std::size_t space = value.find(' ');
  const std::string_view dates = value.substr(0, space);
  // A name of spaces alone is none: the dialog trims names as well.
  const std::string name = space == std::string_view::npos
                               ? std::string{}
                               : Unescaped(TrimSpaces(value.substr(space + 1)));
  const std::size_t dash = dates.find('-');
  const std::optional<month_day> first = CommentMonthDay(dates.substr(0, dash), line);
  const std::optional<month_day> last =
      dash == std::string_view::npos ? first : CommentMonthDay(dates.substr(dash + 1), line);
  if (!first || !last) {
    CommentFault(line, "休業期間" + QuotedText(value) + "が読めません。");
  }
  try {
    CheckName(name, 0);
  } catch (const BusinessDaysError& error) {
    CommentFault(line, error.what());
  }
  return ClosurePeriod{*first, *last, name};
}

// "YYYY-MM-DD" or "YYYY-MM-DD NOTE".
std::pair<year_month_day, std::string> CommentSingleDay(const std::string_view value,
                                                        const int line) {
  // The date is everything before the first space; the rest, further spaces included, is the note.
  const std::size_t space = value.find(' ');
  const std::string_view dateText = value.substr(0, space);
  const std::optional<unsigned> y = AsciiNumber(dateText.substr(0, 4), 4);
  const std::optional<unsigned> m =
      dateText.size() == 10 ? AsciiNumber(dateText.substr(5, 2), 2) : std::nullopt;
  const std::optional<unsigned> d =
      dateText.size() == 10 ? AsciiNumber(dateText.substr(8, 2), 2) : std::nullopt;
  // Month and day are set only when the date text is exactly ten bytes long. Testing them first is
  // what makes it valid to look at positions 4 and 7.
  if (!y || !m || !d || dateText[4] != '-' || dateText[7] != '-') {
    CommentFault(line, "日付" + QuotedText(dateText) + "が読めません（YYYY-MM-DD）。");
  }
  const year_month_day date{year{static_cast<int>(*y)}, month{*m}, day{*d}};
  // The calendar type accepts year 0 as valid, so it has to be ruled out separately.
  if (!date.ok() || *y == 0) {
    CommentFault(line, QuotedText(dateText) + "という日はありません。");
  }
  std::string note =
      space == std::string_view::npos ? std::string{} : Unescaped(value.substr(space + 1));
  try {
    CheckNoteOn(note, 0);
  } catch (const BusinessDaysError& error) {
    CommentFault(line, error.what());
  }
  return {date, std::move(note)};
}

std::vector<std::string_view> Words(const std::string_view value) {
  std::vector<std::string_view> words;
  // Runs of spaces give no empty words. At the end `end` is the size, so `start` passes it by one
  // and the loop stops.
  for (std::size_t start = 0; start <= value.size();) {
    const std::size_t end = std::min(value.find(' ', start), value.size());
    if (end > start) words.push_back(value.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::optional<unsigned> WeekdayOfLetter(const std::string_view letter) {
  // The position found is the weekday number, which is why the letters have to stay in c_encoding
  // order with Sunday first.
  const auto found = std::find(kWeekdayLetters.begin(), kWeekdayLetters.end(), letter);
  if (found == kWeekdayLetters.end()) return std::nullopt;
  return static_cast<unsigned>(found - kWeekdayLetters.begin());
}

// The keys of one value each, which a second line would contradict.
constexpr std::array<std::string_view, 3> kOnceKeys{kWeekdayKey, kNthKey, kHolidayKey};

// One "KEY: VALUE" line of the comment, spaces around it taken off, into
// `rules`; `seen` holds the keys of one value that came before.
void ReadCommentLine(const std::string_view text, const int line, BusinessRules& rules,
                     std::vector<std::string_view>& seen) {
  // The first ": " ends the key, so a value may contain the same two characters again.
  const std::size_t colon = text.find(": ");
  if (colon == std::string_view::npos) {
    CommentFault(line, QuotedText(text) + "が読めません（「項目: 値」の形ではありません）。");
  }
  const std::string_view key = text.substr(0, colon);
  const std::string_view value = text.substr(colon + 2);
  if (std::find(kOnceKeys.begin(), kOnceKeys.end(), key) != kOnceKeys.end()) {
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
      CommentFault(line, QuotedText(key) + "が二度書かれています。");
    }
    // These are views into the comment being read, valid for as long as its text is.
    seen.push_back(key);
  }
  if (key == kWeekdayKey) {
    for (const std::string_view word : Words(value)) {
      const std::optional<unsigned> w = WeekdayOfLetter(word);
      if (!w) CommentFault(line, QuotedText(word) + "は曜日ではありません。");
      rules.closedWeekdays[*w] = true;
    }
  } else if (key == kNthKey) {
    for (const std::string_view word : Words(value)) {
      constexpr std::string_view kNth = "第";
      // One digit straight after 第, then the weekday's letter as the whole remainder. "第3火" gives
      // n = 3 and w = 2 and sets entry [2][2]. A second digit, as in "第12月", would become part of
      // the letter and be refused.
      const std::optional<unsigned> n = word.starts_with(kNth) && word.size() > kNth.size()
                                            ? AsciiNumber(word.substr(kNth.size(), 1), 1)
                                            : std::nullopt;
      const std::optional<unsigned> w =
          n ? WeekdayOfLetter(word.substr(kNth.size() + 1)) : std::nullopt;
      if (!n || !w || *n < 1 || *n > 5) {
        CommentFault(line, QuotedText(word) + "が読めません（第1月 から 第5日 まで）。");
      }
      rules.closedNthWeekdays[*w][*n - 1] = true;
    }
  } else if (key == kHolidayKey) {
    // Just these two words are accepted; a misspelt one is reported instead of passing for "open".
    if (value != "休み" && value != "営業") {
      CommentFault(line, "祝日は「休み」か「営業」です（" + QuotedText(value) + "）。");
    }
    rules.holidaysClosed = value == "休み";
  } else if (key == kPeriodKey) {
    rules.periods.push_back(CommentPeriod(value, line));
  } else if (key == kClosedDayKey || key == kOpenDayKey) {
    auto [date, note] = CommentSingleDay(value, line);
    const SingleDay single{key == kClosedDayKey ? SingleDayKind::kClosed : SingleDayKind::kOpen,
                           std::move(note)};
    // A date may appear once across both kinds of single day, so the same day can't be listed as
    // closed and as open. The insertion itself detects the repeat.
    if (!rules.singleDays.emplace(date, single).second) {
      CommentFault(line, IsoDate(date) + " が二度書かれています。");
    }
  } else {
    CommentFault(line, QuotedText(key) + "という項目はありません。");
  }
}

}  // namespace

// For error messages: the cut keeps a long or malformed line from filling them.
std::string QuotedText(const std::string_view text) {
  return "「" + Shortened(text) + "」";
}

// The message is stored as given. Whoever throws puts the line number into the text as well, so
// passing `line` alone does not show it to the reader.
BusinessDaysError::BusinessDaysError(const int line, const std::string& message)
    : std::runtime_error(message), line_(line) {}

BusinessRules Normalized(BusinessRules rules) {
  for (std::size_t w = 0; w < rules.closedWeekdays.size(); ++w) {
    // A weekday closed every week makes its "n-th" closings redundant. Dropping them changes no
    // day's status, since StatusOf joins the two with "or".
    if (rules.closedWeekdays[w]) rules.closedNthWeekdays[w] = {};
  }
  return rules;
}

// The order of the tests is the order of precedence: a single day beats a period, a period beats a
// holiday, and a holiday beats the weekly rule. That is how a special opening can lift a closing
// in the middle of a period.
DayStatus StatusOf(const BusinessRules& rules, const year_month_day date) {
  DayStatus status;
  // An impossible date such as 2/30 gets the default status before any lookup or weekday
  // calculation uses it.
  if (!date.ok()) return status;
  // Filled in whether or not holidays are closed, because DayTitle shows the holiday's name on
  // open days too.
  status.holiday = HolidayName(date);
  if (const auto single = rules.singleDays.find(date); single != rules.singleDays.end()) {
    status.kind = single->second.kind == SingleDayKind::kClosed ? DayKind::kSpecialClosing
                                                                : DayKind::kSpecialOpening;
    status.note = single->second.note;
    return status;
  }
  const month_day monthDay{date.month(), date.day()};
  // Where periods overlap, the first in the list gives the name.
  for (const ClosurePeriod& period : rules.periods) {
    if (InPeriod(monthDay, period)) {
      status.kind = DayKind::kPeriodClosing;
      status.name = period.name;
      return status;
    }
  }
  if (rules.holidaysClosed && status.holiday) {
    status.kind = DayKind::kHolidayClosing;
    return status;
  }
  const unsigned w = weekday{sys_days{date}}.c_encoding();
  // Days 1 to 7 give 0 and days 29 to 31 give 4, so the result stays within the five entries. The
  // 15th gives 14 / 7 = 2, the third such weekday of the month.
  const unsigned nth = (static_cast<unsigned>(date.day()) - 1) / 7;  // 0: the first
  if (rules.closedWeekdays[w] || rules.closedNthWeekdays[w][nth]) {
    status.kind = DayKind::kWeeklyClosing;
  }
  return status;
}

std::string DayReason(const DayStatus& status, const std::string_view noteSeparator) {
  const auto withNote = [&status, noteSeparator](std::string word) {
    // The separator appears only together with a note, so a bare word never ends in one.
    return status.note.empty() ? word : word.append(noteSeparator).append(status.note);
  };
  switch (status.kind) {
    case DayKind::kOpen:
      return {};
    case DayKind::kWeeklyClosing:
      return "定休日";
    case DayKind::kPeriodClosing:
      return status.name;
    case DayKind::kHolidayClosing:
      return status.holiday.value_or("");
    case DayKind::kSpecialClosing:
      return withNote("臨時休業");
    case DayKind::kSpecialOpening:
      return withNote("臨時営業");
  }
  return {};
}

std::string DayTitle(const DayStatus& status, const std::string_view noteSeparator) {
  if (!status.holiday) return DayReason(status, noteSeparator);
  // On an open day there is no reason to add, and on a holiday closing the reason is the holiday's
  // name itself, which would otherwise appear twice.
  if (status.kind == DayKind::kOpen || status.kind == DayKind::kHolidayClosing) {
    return *status.holiday;
  }
  return *status.holiday + "・" + DayReason(status, noteSeparator);
}

int PeriodDays(const ClosurePeriod& period) {
  // Day numbers in a year without 29 February, which counts as the 28th.
  const auto dayOfYear = [](const month_day date) {
    // 2001 has no 29 February, so that date has to be replaced before it is turned into a day
    // number.
    const month_day common = date == February / 29 ? February / 28 : date;
    return (sys_days{year{2001} / common} - sys_days{year{2001} / January / 1}).count();
  };
  const auto days = dayOfYear(period.last) - dayOfYear(period.first) + 1;
  // For 12/29-1/3 the day numbers are 362 and 2, so `days` is 2 - 362 + 1 = -359, and adding 365
  // gives 6. The upper limit matters for 2/29-2/28: both ends count as the 28th, which would give
  // 366.
  return static_cast<int>(RunsIntoNextYear(period) ? std::min<decltype(days)>(days + 365, 365)
                                                   : days);
}

bool RunsIntoNextYear(const ClosurePeriod& period) {
  // Equal dates are a single day, not a period of a whole year.
  return period.last < period.first;
}

std::vector<ClosurePeriod> ParseClosurePeriods(const std::string_view text) {
  std::vector<ClosurePeriod> periods;
  int line = 0;
  for (const std::string_view lineText : SplitLines(text)) {
    // Counted before blank lines are skipped, so the number in a message matches the line the user
    // sees.
    ++line;
    if (TrimSpaces(lineText).empty()) continue;
    periods.push_back(ParsePeriodLine(lineText, line));
  }
  return periods;
}

// Gives the form that ParseClosurePeriods reads, with names unescaped, unlike in the comment.
// There is no line break after the last period, and an empty list gives an empty string.
std::string ClosurePeriodLines(const std::vector<ClosurePeriod>& periods) {
  std::string lines;
  for (const ClosurePeriod& period : periods) {
    if (!lines.empty()) lines += '\n';
    lines.append(PeriodDates(period)).append(" ").append(period.name);
  }
  return lines;
}

void CheckNote(const std::string_view note) {
  // Checks a note on its own, with no line to name in the message.
  CheckNoteOn(note, 0);
}

std::string WriteRulesComment(const BusinessRules& given) {
  // Works on a normalized copy, so the caller's rules stay as they were and no "n-th" entry is
  // written for a weekday that is closed anyway.
  const BusinessRules rules = Normalized(given);
  std::string comment{kCommentStart};
  comment += " ";
  comment += kCommentVersion;
  comment += "\r\n";
  const auto addLine = [&comment](const std::string_view key, const std::string& value) {
    comment += key;
    comment += ": ";
    comment += value;
    comment += "\r\n";
  };

  std::string weekdays, nths;
  for (const unsigned w : kMondayFirst) {
    const std::string letter{kWeekdayLetters[w]};
    if (rules.closedWeekdays[w]) weekdays += (weekdays.empty() ? "" : " ") + letter;
    for (std::size_t n = 0; n < rules.closedNthWeekdays[w].size(); ++n) {
      if (!rules.closedNthWeekdays[w][n]) continue;
      nths += (nths.empty() ? "第" : " 第") + std::to_string(n + 1) + letter;
    }
  }
  // An empty list has to be left out altogether: the reader trims each line, so a key with nothing
  // after its ": " would lose the space and be refused.
  if (!weekdays.empty()) addLine(kWeekdayKey, weekdays);
  if (!nths.empty()) addLine(kNthKey, nths);
  addLine(kHolidayKey, rules.holidaysClosed ? "休み" : "営業");

  for (const ClosurePeriod& period : rules.periods) {
    // A date that was never set fails here. The exception leaves before anything is returned, so a
    // caller never gets half a comment.
    if (!period.first.ok() || !period.last.ok()) {
      throw BusinessDaysError(0, "休業期間「" + period.name + "」の日付がありません。");
    }
    CheckName(period.name, 0);
    addLine(kPeriodKey, PeriodDates(period) + " " + Escaped(period.name));
  }

  // Two passes over the same days put all closings before all openings.
  for (const SingleDayKind kind : {SingleDayKind::kClosed, SingleDayKind::kOpen}) {
    for (const auto& [date, single] : rules.singleDays) {
      if (single.kind != kind) continue;
      // The reader takes exactly four digits for the year and refuses year 0, so dates outside 1
      // to 9999 could not be read back.
      if (!date.ok() || static_cast<int>(date.year()) < 1 || static_cast<int>(date.year()) > 9999) {
        throw BusinessDaysError(0, "臨時休業・臨時営業の日付がありません。");
      }
      CheckNoteOn(single.note, 0);
      addLine(kind == SingleDayKind::kClosed ? kClosedDayKey : kOpenDayKey,
              single.note.empty() ? IsoDate(date) : IsoDate(date) + " " + Escaped(single.note));
    }
  }
  comment += kCommentEnd;
  comment += "\r\n";
  return comment;
}

BusinessRules ReadRulesComment(const std::string_view comment) {
  const std::vector<std::string_view> lines = SplitLines(comment);
  std::size_t index = 0;
  while (index < lines.size() && TrimSpaces(lines[index]).empty()) ++index;
  // Holds `index` by reference, so it gives the current line, counted from 1, wherever it is
  // called.
  const auto lineNumber = [&index] { return static_cast<int>(index) + 1; };
  if (index == lines.size()) throw BusinessDaysError(0, "営業日の注記がありません。");

  const std::string_view opening = TrimSpaces(lines[index]);
  if (!opening.starts_with(kCommentStart) ||
      !opening.substr(kCommentStart.size()).starts_with(' ')) {
    CommentFault(lineNumber(),
                 "営業日の注記ではありません（「<!-- makesorvane 営業日 1」で始まりません）。");
  }
  const std::string_view version = TrimSpaces(opening.substr(kCommentStart.size()));
  // Tested before any rule line is read, so another version is reported as such and not as a
  // series of unknown keys.
  if (version != kCommentVersion) {
    CommentFault(lineNumber(), "この版（" + Shortened(version) + "）の営業日の注記は読めません。");
  }

  BusinessRules rules;
  std::vector<std::string_view> seen;
  for (++index; index < lines.size(); ++index) {
    const std::string_view line = TrimSpaces(lines[index]);
    if (line == kCommentEnd) break;
    if (line.empty()) continue;
    ReadCommentLine(line, lineNumber(), rules, seen);
  }
  // The loop above leaves through `break` at the end mark, so reaching the size means that the
  // mark was not found.
  if (index == lines.size()) {
    throw BusinessDaysError(0, "営業日の注記が「-->」で終わっていません。");
  }
  // Blank lines after the end mark are allowed, among them the empty one that the writer's final
  // line break produces. Other text is refused rather than silently dropped.
  for (++index; index < lines.size(); ++index) {
    if (!TrimSpaces(lines[index]).empty()) {
      CommentFault(lineNumber(), "「-->」のあとに" + QuotedText(lines[index]) + "があります。");
    }
  }
  return rules;
}

}  // namespace koyomi
