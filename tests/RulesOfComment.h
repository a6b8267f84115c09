#ifndef TESTS_RULESOFCOMMENT_H_
#define TESTS_RULESOFCOMMENT_H_

#include <string>
#include <string_view>
#include <vector>

#include "koyomi/BusinessRules.h"
#include "page/RulesComment.h"

// The rules of a comment given as one UTF-8 text, from "<!--" on, as the
// page tests, the window's tests and the fuzzer cut it from a page.
namespace sample {

inline koyomi::BusinessRules RulesOfComment(std::string_view comment) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = comment.find('\n');
    std::string_view line = comment.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    comment.remove_prefix(end + 1);
  }
  return page::ReadRulesComment(lines, page::PageEncoding::kUtf8, {"「comment」", true, 1});
}

}  // namespace sample

#endif  // TESTS_RULESOFCOMMENT_H_
