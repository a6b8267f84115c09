// -----------------------------------------------------------------------------
// File: PageLines.h
// -----------------------------------------------------------------------------
//
// The page's lines: every one, the last included, ends in CR LF, whatever the
// form and the encoding; and a text read back cut into its lines, whatever
// ends them. Internal to the page library.

#ifndef PAGE_PAGELINES_H_
#define PAGE_PAGELINES_H_

#include <string>
#include <string_view>
#include <vector>

namespace page {

inline constexpr std::string_view kNewLine = "\r\n";

// Appends `line` and its CR LF.
inline void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append(kNewLine);
}

// A text's lines without their line ends, and whether each ended in CR LF.
struct TextLines {
  std::vector<std::string_view> lines;
  std::vector<bool> crLf;
};

// Split at LF, a CR before it taken off; a last line without its end counts as
// one (an editor may have dropped it).
inline TextLines SplitLines(std::string_view bytes) {
  TextLines file;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    const bool crLf = line.ends_with('\r') && end != std::string_view::npos;
    if (crLf) line.remove_suffix(1);
    file.lines.push_back(line);
    file.crLf.push_back(crLf || end == std::string_view::npos);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return file;
}

}  // namespace page

#endif  // PAGE_PAGELINES_H_
