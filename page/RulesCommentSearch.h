// -----------------------------------------------------------------------------
// File: RulesCommentSearch.h
// -----------------------------------------------------------------------------
//
// The 営業日 rules found in any text that holds their comment (koyomi's
// WriteRulesComment): a page that a web editor gave back, a page saved from
// the browser, the post's HTML copied from an editor. What WordPress does to
// the comment is undone:
//
//   - its post filter (wp_kses_post) keeps the comment but writes "&#45;" as
//     "&#045;";
//   - its paragraphs (wpautop, the classic editor) put "<p>" before the
//     comment and "</p>" after it, and its lines end in LF;
//   - a page pasted into a visual editor holds the comment as text, escaped
//     ("&lt;!-- makesorvane 営業日 1<br />"), and once shown, with its "--" made
//     dashes ("&lt;!&#8211; ...", "&#8211;&gt;").
//
// Example:
//
//   const auto rules = page::FindRulesComment(bytes, page::RulesSource::kFile,
//   "C:\\site\\5月.html"); if (rules) ... // *rules as the comment has them

#ifndef PAGE_RULESCOMMENTSEARCH_H_
#define PAGE_RULESCOMMENTSEARCH_H_

#include <optional>
#include <string_view>

#include "koyomi/BusinessRules.h"

namespace page {

// Where the text comes from, for the message of a comment that cannot be read.
enum class RulesSource {
  kFile,       // a file, named in the message, and its line
  kClipboard,  // what was copied, "貼り付けたページ", and its line
};

// The rules of the first rules comment in `bytes` (UTF-8, or else Shift_JIS),
// kept or escaped; nothing when it holds none. Throws PageReadError
// (page/PageReader.h) for a comment that cannot be read, naming `fileName`
// (kFile) and the comment's fault with its line in the text.
[[nodiscard]] std::optional<koyomi::BusinessRules> FindRulesComment(std::string_view bytes,
                                                                    RulesSource source,
                                                                    std::string_view fileName = {});

}  // namespace page

#endif  // PAGE_RULESCOMMENTSEARCH_H_
