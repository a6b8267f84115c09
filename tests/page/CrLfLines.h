#ifndef TESTS_PAGE_CRLFLINES_H_
#define TESTS_PAGE_CRLFLINES_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The page's lines without their CR LF; fails the test where the page does not
// end in one.
inline std::vector<std::string> CrLfLines(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(page.substr(start, end - start));
  }
  EXPECT_EQ(start, page.size()) << "the page ends in CR LF";
  return lines;
}

#endif  // TESTS_PAGE_CRLFLINES_H_
