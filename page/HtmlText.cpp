#include "page/HtmlText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace page {
namespace {

constexpr std::array<std::pair<char, std::string_view>, 4> kReferences{{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
}};

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto* reference = std::find_if(kReferences.begin(), kReferences.end(),
                                         [c](const auto& entry) { return entry.first == c; });
    if (reference != kReferences.end()) {
      out.append(reference->second);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string UnescapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto* reference =
        std::find_if(kReferences.begin(), kReferences.end(),
                     [text](const auto& entry) { return text.starts_with(entry.second); });
    if (reference != kReferences.end()) {
      out.push_back(reference->first);
      text.remove_prefix(reference->second.size());
    } else {
      out.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace page
