// -----------------------------------------------------------------------------
// File: PageLines.h
// -----------------------------------------------------------------------------
//
// The page's lines: every one, the last included, ends in CR LF, whatever the
// form and the encoding. Internal to the page library.

#ifndef PAGE_PAGELINES_H_
#define PAGE_PAGELINES_H_

#include <string>
#include <string_view>

namespace page {

inline constexpr std::string_view kNewLine = "\r\n";

// Appends `line` and its CR LF.
inline void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append(kNewLine);
}

}  // namespace page

#endif  // PAGE_PAGELINES_H_
