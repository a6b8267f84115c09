// Reading a page back: its free texts and its form are read from the markup;
// the choices that leave no text of their own (alignment, full-width, the
// marks, the week's start) are tried, and the page is the one whose remaking
// gives the file's bytes.

#include "page/PageReader.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "koyomi/BusinessDaysError.h"
#include "koyomi/BusinessRules.h"
#include "koyomi/Era.h"
#include "page/ClassicForm.h"
#include "page/Html5Form.h"
#include "page/HtmlText.h"
#include "page/MakePage.h"
#include "page/PageLines.h"
#include "page/PageTexts.h"
#include "page/RulesComment.h"
#include "page/RulesMarkup.h"
#include "page/encoding/PageCharacters.h"
#include "page/encoding/ShiftJis.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

using Lines = std::vector<std::string_view>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters (code points) of `utf8`; a byte of no sequence counts as one.
std::size_t Utf8Length(std::string_view utf8) {
  std::size_t characters = 0;
  for (; !utf8.empty(); ++characters) {
    utf8.remove_prefix(std::max<std::size_t>(Utf8SequenceLength(utf8), 1));
  }
  return characters;
}

std::string Quoted(std::string_view fileName) {
  return "「" + std::string(fileName) + "」";
}

[[noreturn]] void NotAPage(std::string_view fileName) {
  throw PageReadError(Quoted(fileName) +
                      "は Make Sorvane が書き出したページではないか、書き出した後に書き換えられて"
                      "います。設定を読み取れません。");
}

// `line` without the spaces and tabs around it.
std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// The page's bytes of a text as UTF-8. The texts are cut from whole lines
// between fixed ASCII prefixes and suffixes before they are decoded: every
// suffix starts with a byte below 0x40 ("<", "\""), which is never a Shift_JIS
// trail byte, so it cannot be the end of a text's double-byte character.
std::string Utf8Of(std::string_view text, PageEncoding encoding) {
  return encoding == PageEncoding::kShiftJis ? DecodeShiftJis(text) : std::string(text);
}

// `line` without `prefix` and `suffix`, or nothing when it lacks either.
std::optional<std::string_view> Between(std::string_view line, std::string_view prefix,
                                        std::string_view suffix) {
  if (line.size() < prefix.size() + suffix.size() || !line.starts_with(prefix) ||
      !line.ends_with(suffix)) {
    return std::nullopt;
  }
  return line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
}

std::optional<int> Number(std::string_view digits) {
  int value = 0;
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || stop != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The page's markup and the rules comment at its end, if it has one.
struct PageParts {
  Lines markup;
  Lines comment;
  std::size_t commentLine = 0;  // the comment's first line in the file, from 1
};

// The comment is the first line that opens one after the last table's end:
// a fill text may hold "<!--" in a cell, never in a line of its own there.
PageParts SplitComment(const Lines& lines) {
  std::size_t lastEnd = lines.size();
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i] == kClassicTableEnd || lines[i] == kHtml5TableEnd) {
      lastEnd = i;
      break;
    }
  }
  PageParts parts;
  std::size_t start = lines.size();
  if (lastEnd < lines.size()) {
    const auto found =
        std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(lastEnd), lines.end(),
                     [](std::string_view line) { return Trimmed(line).starts_with(kCommentOpen); });
    start = static_cast<std::size_t>(found - lines.begin());
  }
  parts.markup.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
  parts.comment.assign(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end());
  parts.commentLine = start + 1;
  return parts;
}

// The texts a page's markup shows as they stand in the page (still escaped
// in the HTML5 form), found in its first month.
struct MarkupTexts {
  PageForm form = PageForm::kClassic;
  std::string_view heading, border, fill;
  bool hasBorder = true;  // the HTML5 form writes a border only when it is a width
  int monthCount = 0;
  MonthLayout layout = MonthLayout::kVertical;
  std::size_t headingLine = 0, fillLine = 0;  // their lines in the file, from 1
};

std::size_t LineNumber(const Lines& lines, Lines::const_iterator line) {
  return static_cast<std::size_t>(line - lines.begin()) + 1;
}

// The first line from `from` on that starts with `prefix`.
Lines::const_iterator FirstStarting(const Lines& lines, Lines::const_iterator from,
                                    std::string_view prefix) {
  return std::find_if(from, lines.end(),
                      [prefix](std::string_view line) { return line.starts_with(prefix); });
}

// Below each other, the first month's heading is the page's first line; side
// by side the months stand in the cells of an outer table.
std::optional<MarkupTexts> ClassicTexts(const Lines& lines) {
  MarkupTexts texts;
  texts.form = PageForm::kClassic;
  const auto headingLine = FirstStarting(lines, lines.begin(), kClassicParagraph);
  const auto tableLine = FirstStarting(lines, headingLine, kClassicTable);
  const auto end = std::find(tableLine, lines.end(), kClassicTableEnd);
  if (end == lines.end() || end - tableLine < 3) return std::nullopt;
  texts.layout = headingLine == lines.begin() ? MonthLayout::kVertical : MonthLayout::kHorizontal;
  const auto heading = Between(*headingLine, kClassicParagraph, kClassicParagraphEnd);
  const auto border = Between(*tableLine, kClassicTable, "\">");
  // The last cell is a fill cell in every month: six weeks hold 42 cells, a
  // month at most 31 days from the week's seventh.
  const auto fill = Between(*(end - 2), std::string(kClassicCell) + ">", kClassicCellEnd);
  if (!heading || !border || !fill) return std::nullopt;
  const std::size_t quote = heading->find("\">");
  if (quote == std::string_view::npos) return std::nullopt;
  texts.heading = heading->substr(quote + 2);
  texts.border = *border;
  texts.fill = *fill;
  texts.headingLine = LineNumber(lines, headingLine);
  texts.fillLine = LineNumber(lines, end - 2);
  texts.monthCount =
      static_cast<int>(std::count_if(lines.begin(), lines.end(), [](std::string_view line) {
        return line.starts_with(kClassicTable);
      }));
  return texts;
}

// Side by side, the months' tables stand in blocks of a block of their own.
std::optional<MarkupTexts> Html5Texts(const Lines& lines) {
  MarkupTexts texts;
  texts.form = PageForm::kHtml5;
  texts.layout =
      lines.front().starts_with(kHtml5Row) ? MonthLayout::kHorizontal : MonthLayout::kVertical;
  const auto tableLine = FirstStarting(lines, lines.begin(), kHtml5Table);
  const auto end = std::find(tableLine, lines.end(), kHtml5TableEnd);
  if (end == lines.end() || end - tableLine < 5) return std::nullopt;
  const auto heading = Between(*(tableLine + 1), kHtml5Caption, kHtml5CaptionEnd);
  // The last cell, as in the classic form; its own style has no ">".
  const auto cell = Between(*(end - 4), kHtml5Cell, kHtml5CellEnd);
  if (!heading || !cell) return std::nullopt;
  const std::size_t open = cell->find('>');
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view fill = cell->substr(open + 1);
  if (!fill.empty()) {
    const auto hidden = Between(fill, "<span " + std::string(kAriaHidden) + ">", kSpanEnd);
    if (!hidden) return std::nullopt;
    fill = *hidden;
  }
  texts.heading = *heading;
  texts.fill = fill;
  texts.headingLine = LineNumber(lines, tableLine + 1);
  texts.fillLine = LineNumber(lines, end - 4);
  // "border: 3px solid" in the table's style; none when it was no width.
  const std::string_view table = *tableLine;
  const std::size_t at = table.find(kHtml5TableBorder);
  texts.hasBorder = at != std::string_view::npos;
  if (texts.hasBorder) {
    const std::string_view rest = table.substr(at + kHtml5TableBorder.size());
    texts.border = rest.substr(0, rest.find("px"));
  }
  texts.monthCount = static_cast<int>(std::count(lines.begin(), lines.end(), kHtml5TableEnd));
  return texts;
}

// The heading's year and month: "2024年 5月", or with 和暦 "令和6年 5月".
struct Heading {
  std::string yearText, monthText;
  int year = 0, month = 0;
  bool era = false;
};

std::optional<Heading> ReadHeading(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return std::nullopt;
  const auto yearPart = Between(std::string_view(text).substr(0, space), "", kYearMark);
  const auto monthPart = Between(std::string_view(text).substr(space + 1), "", kMonthMark);
  if (!yearPart || !monthPart) return std::nullopt;
  Heading heading;
  heading.monthText = std::string(*monthPart);
  const auto month = Number(*monthPart);
  if (!month || *month < 1 || *month > 12) return std::nullopt;
  heading.month = *month;
  if (const auto year = Number(*yearPart)) {
    heading.yearText = std::string(*yearPart);
    heading.year = *year;
    return heading;
  }
  // An era year: the Gregorian year whose month the era names so.
  const std::string eraText = text.substr(0, space);
  for (int year = koyomi::kFirstEraYear; year <= kLastPageYear; ++year) {
    using namespace std::chrono;
    const auto era =
        koyomi::EraYearText(std::chrono::year{year} / static_cast<unsigned>(*month) / 1);
    if (era == eraText) {
      heading.year = year;
      heading.yearText = std::to_string(year);
      heading.era = true;
      return heading;
    }
  }
  return std::nullopt;
}

// Where the page's comment stands, for its messages.
CommentPlace PlaceOf(const PageParts& parts, std::string_view fileName) {
  return CommentPlace{Quoted(fileName), true, parts.commentLine};
}

// The rules comment's reading, its fault naming the line of the file. Each
// line is decoded whole, so that a byte Shift_JIS cannot read is refused
// where it stands.
koyomi::BusinessRules ReadComment(const PageParts& parts, std::string_view fileName,
                                  PageEncoding encoding) {
  std::vector<std::string> lines;
  lines.reserve(parts.comment.size());
  for (const std::string_view line : parts.comment) lines.push_back(Utf8Of(line, encoding));
  return ReadRulesComment(lines, encoding, PlaceOf(parts, fileName));
}

// `lines` without the blank lines at their end: an edit may have put some
// before the comment, and a page that ends in one (a left-aligned classic
// page) still ends in it.
Lines WithoutBlankEnd(Lines lines) {
  while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
  return lines;
}

// Whether `markup` is `made`, with rules but for the business marks and
// legends that a rules comment accounts for.
bool SameMarkup(const Lines& markup, const std::string& made, bool withRules, bool html5) {
  Lines page;
  std::copy_if(markup.begin(), markup.end(), std::back_inserter(page),
               [withRules](std::string_view line) { return !withRules || !IsLegendLine(line); });
  page = WithoutBlankEnd(std::move(page));
  const Lines madeLines = WithoutBlankEnd(SplitLines(made).lines);
  const auto same = [withRules, html5](std::string_view read, std::string_view written) {
    // With business days the HTML5 form's texts are written as WordPress shows them.
    if (!withRules) return read == written;
    return SameButBusinessMark(html5 ? AsEscapedHtml(read) : std::string(read), written);
  };
  return madeLines.size() == page.size() &&
         std::equal(page.begin(), page.end(), madeLines.begin(), same);
}

}  // namespace

PageRequest ReadPage(std::string_view bytes, std::string_view fileName,
                     const std::array<std::string, 7>& dayNames,
                     const std::array<std::string, 7>& fullDayNames) {
  if (bytes.empty()) {
    throw PageReadError(Quoted(fileName) + "は空のファイルです。ページを選んでください。");
  }
  if (bytes.size() > kLargestPage) {
    throw PageReadError(Quoted(fileName) + "は 1 MiB より大きく、ページではありません。");
  }
  if (bytes.find('\0') != std::string_view::npos) {
    throw PageReadError(Quoted(fileName) + "はテキストではありません（バイナリ データです）。");
  }
  // An editor may have put a byte order mark before the page; it means nothing here.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const TextLines file = SplitLines(bytes);
  const PageEncoding encoding = EncodingOfPage(bytes);
  const PageParts parts = SplitComment(file.lines);
  // The markup is the program's own, CR LF and all; the comment is the hand's.
  if (!std::all_of(file.crLf.begin(),
                   file.crLf.begin() + static_cast<std::ptrdiff_t>(parts.markup.size()),
                   [](bool crLf) { return crLf; })) {
    NotAPage(fileName);
  }

  const std::optional<MarkupTexts> texts =
      parts.markup.empty() ? std::nullopt
      : parts.markup.front().starts_with(kHtml5Table) || parts.markup.front().starts_with(kHtml5Row)
          ? Html5Texts(parts.markup)
          : ClassicTexts(parts.markup);
  if (!texts || std::find(kMonthCounts.begin(), kMonthCounts.end(), texts->monthCount) ==
                    kMonthCounts.end()) {
    NotAPage(fileName);
  }
  const bool html5 = texts->form == PageForm::kHtml5;
  const auto text = [&](std::string_view part) {
    const std::string utf8 = Utf8Of(part, encoding);
    return html5 ? UnescapeHtml(utf8) : utf8;
  };
  const std::optional<Heading> heading = ReadHeading(text(texts->heading));
  if (!heading) NotAPage(fileName);
  // The year box holds four digits, and every month of the page must be in one.
  const int lastYear = heading->year + (heading->month - 1 + texts->monthCount - 1) / 12;
  if (heading->year < kFirstPageYear || lastYear > kLastPageYear) {
    throw PageReadError(Quoted(fileName) + "の" + std::to_string(texts->headingLine) +
                        "行目: 見出しの年 " + std::to_string(heading->year) + " から " +
                        std::to_string(texts->monthCount) + "か月は、" +
                        std::to_string(kFirstPageYear) + "～" + std::to_string(kLastPageYear) +
                        "年に収まりません。");
  }
  const std::string fill = text(texts->fill);
  if (const std::size_t length = Utf8Length(fill); length > kMaxFillLength) {
    throw PageReadError(Quoted(fileName) + "の" + std::to_string(texts->fillLine) +
                        "行目: 充填文字が " + std::to_string(length) + "文字あります。充填文字は " +
                        std::to_string(kMaxFillLength) + "文字までです。");
  }

  PageRequest request;
  request.yearText = heading->yearText;
  request.monthText = heading->monthText;
  request.year = heading->year;
  request.month = heading->month;
  // A border that the HTML5 form leaves out is one of no width.
  request.borderText = texts->hasBorder ? text(texts->border) : std::string("0");
  request.fillText = fill;
  request.dayNames = dayNames;
  request.fullDayNames = fullDayNames;
  request.choices.eraHeading = heading->era;
  request.choices.monthCount = texts->monthCount;
  request.choices.layout = texts->layout;
  request.choices.form = texts->form;
  request.choices.encoding = encoding;
  // A rules comment alone gives the 営業日 rules; the marks they put in the
  // markup are left out of the comparison below.
  const bool withRules = !parts.comment.empty();
  const koyomi::BusinessRules rules =
      withRules ? ReadComment(parts, fileName, encoding) : koyomi::BusinessRules{};

  // The choices that leave no text of their own, tried until one gives the page.
  for (const int align : {0, 1, 2}) {
    for (const bool fullWidth : {false, true}) {
      for (const bool markDays : {false, true}) {
        for (const bool mondayFirst : {false, true}) {
          request.alignIndex = align;
          request.fullWidth = fullWidth;
          request.choices.markDays = markDays;
          request.choices.mondayFirst = mondayFirst;
          try {
            const std::string made = MakePage(request);
            if (SameMarkup(parts.markup, made, withRules, html5)) {
              request.choices.businessDays = withRules;
              request.choices.businessRules = rules;
              return request;
            }
          } catch (const BoxEncodingError&) {
            NotAPage(fileName);  // a text this encoding cannot hold was not written in it
          } catch (const RulesTextEncodingError&) {
            NotAPage(fileName);
          } catch (const koyomi::BusinessDaysError& error) {
            throw CommentReadError(PlaceOf(parts, fileName), 0,
                                   error.what());  // rules the comment cannot hold
          }
        }
      }
    }
  }
  NotAPage(fileName);
}

}  // namespace page
