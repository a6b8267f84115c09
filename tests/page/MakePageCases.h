#ifndef TESTS_PAGE_MAKEPAGECASES_H_
#define TESTS_PAGE_MAKEPAGECASES_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "CaseName.h"
#include "CrLfLines.h"
#include "page/PageRequest.h"

// What the MakePage tests of each form and choice share: a request turned to
// UTF-8 or HTML5, a box's text set by the box, and what a page holds.

namespace page_cases {

inline page::PageRequest InUtf8(page::PageRequest request) {
  request.choices.encoding = page::PageEncoding::kUtf8;
  return request;
}

inline page::PageRequest InHtml5(page::PageRequest request) {
  request.choices.form = page::PageForm::kHtml5;
  return request;
}

inline void SetBox(page::PageRequest& request, page::PageBox box, const std::string& text) {
  std::string* const texts[] = {&request.yearText, &request.monthText, &request.borderText,
                                &request.fillText};  // in PageBox order
  *texts[static_cast<int>(box)] = text;
}

// A box's text, and a line of the page that shows it.
struct BoxLineCase : NamedCase {
  page::PageBox box;
  std::string text;
  bool fullWidth;
  std::string line;
};

inline bool HasLine(const std::string& page, const std::string& line) {
  const std::vector<std::string> lines = CrLfLines(page);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace page_cases

#endif  // TESTS_PAGE_MAKEPAGECASES_H_
