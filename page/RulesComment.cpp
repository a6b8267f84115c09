#include "page/RulesComment.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "koyomi/BusinessDaysError.h"
#include "koyomi/RulesLines.h"
#include "page/HtmlText.h"
#include "page/PageLines.h"
#include "page/encoding/PageCharacters.h"

namespace page {
namespace {

// The references a name or note is written with, in the classic form and in
// the HTML5 form, which needs the last two more.
constexpr std::array<CharacterReference, 4> kReferences{{
    {'&', "&amp;"},
    {'-', "&#45;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
}};
constexpr std::size_t kClassicReferences = 2;

// What DecodeShiftJis gives for bytes it cannot read; no Shift_JIS character is it.
constexpr std::string_view kUndecodable = "\uFFFD";

std::string ClassicText(const std::string_view text) {
  return WithReferences(text, std::span(kReferences).first(kClassicReferences));
}

std::string Html5Text(const std::string_view text) {
  return WithReferences(text, kReferences);
}

// Either form's references back to their characters.
std::string ReadText(const std::string_view text) {
  return WithoutReferences(text, kReferences);
}

// `line` without the spaces around it: ASCII spaces, tabs and U+3000, as the
// rules' lines take them.
std::string_view Trimmed(std::string_view line) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  for (;;) {
    if (line.starts_with(' ') || line.starts_with('\t')) {
      line.remove_prefix(1);
    } else if (line.starts_with(kIdeographicSpace)) {
      line.remove_prefix(kIdeographicSpace.size());
    } else if (line.ends_with(' ') || line.ends_with('\t')) {
      line.remove_suffix(1);
    } else if (line.ends_with(kIdeographicSpace)) {
      line.remove_suffix(kIdeographicSpace.size());
    } else {
      return line;
    }
  }
}

// Each line meets the page's rule of characters, and a line of Shift_JIS
// must have been read whole: a byte it could not read is refused where it
// stands rather than taken as U+FFFD.
void CheckCharacters(const std::span<const std::string> lines, const PageEncoding decodedFrom,
                     const CommentPlace& place) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t textLine = place.firstLine + i;
    if (decodedFrom == PageEncoding::kShiftJis &&
        lines[i].find(kUndecodable) != std::string::npos) {
      throw CommentReadError(place, textLine, "Shift_JIS として読めないバイトがあります。");
    }
    if (const auto c = FirstUnwritableCharacter(Trimmed(lines[i]))) {
      throw CommentReadError(place, textLine, UnwritableCharacterMessage("この行", c->codePoint));
    }
  }
}

// The rules' lines of the comment, its opening made their header; each
// fault's line is the comment's.
koyomi::BusinessRules ReadLines(const std::span<const std::string> lines) {
  std::size_t start = 0;
  while (start < lines.size() && Trimmed(lines[start]).empty()) ++start;
  if (start == lines.size()) throw koyomi::BusinessDaysError(0, "営業日の注記がありません。");
  const std::string_view opening = Trimmed(lines[start]);
  const std::string_view header = opening.substr(std::min(opening.size(), kCommentOpen.size()));
  if (!opening.starts_with(kCommentOpen) || !header.starts_with(' ') ||
      !header.substr(1).starts_with(koyomi::kRulesHeading) ||
      !header.substr(1 + koyomi::kRulesHeading.size()).starts_with(' ')) {
    throw koyomi::RulesLineError(static_cast<int>(start) + 1,
                                 "営業日の注記ではありません（「" + std::string(kCommentOpen) +
                                     " " + std::string(koyomi::kRulesHeading) + " " +
                                     std::string(koyomi::kRulesVersion) + "」で始まりません）。");
  }
  std::size_t close = start + 1;
  while (close < lines.size() && Trimmed(lines[close]) != kCommentClose) ++close;
  if (close == lines.size()) {
    throw koyomi::BusinessDaysError(0, "営業日の注記が「-->」で終わっていません。");
  }
  for (std::size_t after = close + 1; after < lines.size(); ++after) {
    if (!Trimmed(lines[after]).empty()) {
      throw koyomi::RulesLineError(
          static_cast<int>(after) + 1,
          "「-->」のあとに" + koyomi::QuotedText(lines[after]) + "があります。");
    }
  }
  // The lines as they stand, blank ones before the header kept, so that the
  // rules name their lines as the comment counts them.
  std::vector<std::string> rulesLines(lines.begin(),
                                      lines.begin() + static_cast<std::ptrdiff_t>(close));
  rulesLines[start] = std::string(header.substr(1));
  return koyomi::ReadRulesLines(rulesLines, ReadText);
}

}  // namespace

std::string WriteRulesComment(const koyomi::BusinessRules& rules, const PageForm form) {
  const std::vector<std::string> lines =
      koyomi::WriteRulesLines(rules, form == PageForm::kHtml5 ? Html5Text : ClassicText);
  std::string comment(kCommentOpen);
  comment.append(" ");
  for (const std::string& line : lines) AppendLine(comment, line);
  AppendLine(comment, kCommentClose);
  return comment;
}

koyomi::BusinessRules ReadRulesComment(const std::span<const std::string> lines,
                                       const PageEncoding decodedFrom, const CommentPlace& place) {
  CheckCharacters(lines, decodedFrom, place);
  try {
    return ReadLines(lines);
  } catch (const koyomi::BusinessDaysError& error) {
    const std::size_t textLine =
        error.Line() > 0 ? place.firstLine + static_cast<std::size_t>(error.Line()) - 1 : 0;
    throw CommentReadError(place, textLine, error.what());
  }
}

PageReadError CommentReadError(const CommentPlace& place, const std::size_t textLine,
                               const std::string_view why) {
  const std::string where = textLine > 0 ? "（" + std::string(place.inFile ? "ファイルの" : "") +
                                               std::to_string(textLine) + "行目）"
                                         : std::string();
  return PageReadError(place.subject + "の営業日の注記を読めません" + where + "。" +
                       std::string(why));
}

}  // namespace page
