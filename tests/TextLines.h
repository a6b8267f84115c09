// A text cut into lines as the rules' readers take them, for the tests of
// koyomi's lines and of the page's comment.

#ifndef TESTS_TEXTLINES_H_
#define TESTS_TEXTLINES_H_

#include <string>
#include <vector>

// `text` cut into its lines at LF, each without its CR; a last line end ends
// the last line.
inline std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

#endif  // TESTS_TEXTLINES_H_
