// -----------------------------------------------------------------------------
// File: RulesComment.h
// -----------------------------------------------------------------------------
//
// The 営業日 rules as the comment a page ends with: koyomi's rules lines
// (koyomi/RulesLines.h) between "<!-- " and "-->", their names and notes
// escaped so that the comment never holds "--" (nor, in the HTML5 form, a "<"
// or ">", at which WordPress's post filter would end it), and the comment's
// lines read back wherever they were found: in a page read back
// (page/PageReader.h) or in any text that holds them (page/RulesCommentSearch.h).
//
// Example:
//
//   const std::string comment = page::WriteRulesComment(rules, page::PageForm::kHtml5);
//   // "<!-- makesorvane 営業日 1\r\n定休日: 水 日\r\n...-->\r\n"

#ifndef PAGE_RULESCOMMENT_H_
#define PAGE_RULESCOMMENT_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "koyomi/BusinessRules.h"
#include "page/PageReader.h"
#include "page/PageRequest.h"

namespace page {

// An HTML comment's ends.
inline constexpr std::string_view kCommentOpen = "<!--";
inline constexpr std::string_view kCommentClose = "-->";

// The rules' comment for a page of `form`, UTF-8, its lines ending in CR LF,
// the last one "-->":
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
// In names and notes "&" is written "&amp;" and "-" "&#45;", and in the HTML5
// form "<" "&lt;" and ">" "&gt;" as well. Throws koyomi::BusinessDaysError
// when a name or note cannot be written or a date does not exist
// (koyomi::WriteRulesLines).
[[nodiscard]] std::string WriteRulesComment(const koyomi::BusinessRules& rules, PageForm form);

// Where a comment's lines stand, for the message of one that cannot be read.
struct CommentPlace {
  std::string subject;        // 「5月.htm」, 貼り付けたページ
  bool inFile = true;         // its lines are named as the file's ("ファイルの72行目")
  std::size_t firstLine = 1;  // the comment's first line in the text
};

// Reads the rules from a comment's lines as found in a text (blank lines
// before it and after "-->", spaces around each line, CR LF or LF), each line
// UTF-8 as decoded from a text in `decodedFrom`: from Shift_JIS, U+FFFD
// stands for a byte that it could not read. Each line is held to the page's
// rule of characters (page/encoding/PageCharacters.h) before the comment is
// read; either form's references in names and notes are undone. Throws
// PageReadError naming `place` and the fault's line in the text for a byte
// that could not be read, a character no page may hold, a comment that is
// not the rules' or not closed, text after its end, or a line of the rules
// that cannot be read (koyomi::ReadRulesLines).
[[nodiscard]] koyomi::BusinessRules ReadRulesComment(std::span<const std::string> lines,
                                                     PageEncoding decodedFrom,
                                                     const CommentPlace& place);

// The error for a comment at `place` that cannot be read, at `textLine` of
// the text (0: of no line): "「5月.htm」の営業日の注記を読めません（ファイルの72行目）。"
// and `why`.
[[nodiscard]] PageReadError CommentReadError(const CommentPlace& place, std::size_t textLine,
                                             std::string_view why);

}  // namespace page

#endif  // PAGE_RULESCOMMENT_H_
