/*
 * Translates between characters and HTML references with one loop for each direction, both driven
 * by a table the caller passes in. The escaping wrappers and their inverses differ only in which
 * table, or part of one, they hand over. kShownReferences starts with the entries of kReferences,
 * in the same order, and AsEscapedHtml depends on that when it skips them by count.
 */
#include "page/HtmlText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace page {
namespace {

constexpr std::array<CharacterReference, 4> kReferences{{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
}};

// The four, and what wptexturize changes in text, of the characters that are
// never a trail byte of Shift_JIS (` and x may be one).
constexpr std::array<CharacterReference, 7> kShownReferences{{
    kReferences[0],
    kReferences[1],
    kReferences[2],
    kReferences[3],
    {'-', "&#45;"},
    {'\'', "&#39;"},
    {'.', "&#46;"},
}};

}  // namespace

std::string WithReferences(const std::string_view text,
                           const std::span<const CharacterReference> references) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto reference = std::find_if(references.begin(), references.end(),
                                        [c](const auto& entry) { return entry.first == c; });
    if (reference != references.end()) {
      out.append(reference->second);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string WithoutReferences(std::string_view text,
                              const std::span<const CharacterReference> references) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    // What is put out is never scanned again, so one call undoes one level of escaping: "&amp;lt;"
    // becomes "&lt;", not "<". A lone & that begins no listed reference passes through as a plain
    // byte.
    const auto reference =
        std::find_if(references.begin(), references.end(),
                     [text](const auto& entry) { return text.starts_with(entry.second); });
    if (reference != references.end()) {
      out.push_back(reference->first);
      text.remove_prefix(reference->second.size());
    } else {
      out.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  return out;
}

std::string EscapeHtml(const std::string_view text) {
  return WithReferences(text, kReferences);
}

std::string EscapeShownHtml(const std::string_view text) {
  return WithReferences(text, kShownReferences);
}

std::string AsEscapedHtml(const std::string_view text) {
  // The subspan drops the first four entries, leaving - ' and . to be restored, so "&amp;&#45;"
  // becomes "&amp;-".
  return WithoutReferences(text, std::span(kShownReferences).subspan(kReferences.size()));
}

std::string UnescapeHtml(const std::string_view text) {
  return WithoutReferences(text, kShownReferences);
}

}  // namespace page
