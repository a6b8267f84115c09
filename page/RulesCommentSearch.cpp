// The comment is taken as it stands where it is whole; escaped, its markup
// (the editor's line breaks and paragraphs) is dropped and one level of
// references undone, which gives back what was pasted.

#include "page/RulesCommentSearch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "koyomi/RulesLines.h"
#include "page/PageLines.h"
#include "page/RulesComment.h"
#include "page/encoding/ShiftJis.h"
#include "page/encoding/Utf8.h"

namespace page {
namespace {

// The opening of the rules' comment after `open`, the comment's start as it stands.
std::string Opening(std::string_view open) {
  return std::string(open) + " " + std::string(koyomi::kRulesHeading);
}

// The escaped comment's ends: as pasted, and as WordPress shows it, its "--"
// made an en dash (as a reference or as the character).
constexpr std::array<std::string_view, 3> kEscapedOpens{"&lt;!--", "&lt;!&#8211;", "&lt;!–"};
constexpr std::array<std::string_view, 3> kEscapedCloses{"--&gt;", "&#8211;&gt;", "–&gt;"};

// The code point of a numeric reference's digits ("45", "x2d"), if it is one.
std::optional<char32_t> NumericReference(std::string_view digits) {
  const bool hex = !digits.empty() && (digits.front() == 'x' || digits.front() == 'X');
  if (hex) digits.remove_prefix(1);
  unsigned value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
      value > 0x10FFFF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

void AppendUtf8(std::string& out, const char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The comment with the two references it writes in names and notes ("&amp;",
// "&#45;") in that form, however a filter wrote them ("&#045;", "&#x2D;").
std::string WithCommentReferences(std::string_view comment) {
  std::string out;
  while (!comment.empty()) {
    const std::size_t semicolon = comment.find(';');
    if (comment.starts_with("&#") && semicolon != std::string_view::npos && semicolon < 12) {
      const std::optional<char32_t> c = NumericReference(comment.substr(2, semicolon - 2));
      if (c == U'-' || c == U'&') {
        out.append(*c == U'-' ? "&#45;" : "&amp;");
        comment.remove_prefix(semicolon + 1);
        continue;
      }
    }
    out.push_back(comment.front());
    comment.remove_prefix(1);
  }
  return out;
}

// An escaped comment as it was pasted: a tag (the editor's <br />, <p>) is a
// line break unless one follows it; one level of references is undone.
std::string PastedText(std::string_view text) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed{{
      {"&lt;", "<"},
      {"&gt;", ">"},
      {"&amp;", "&"},
      {"&quot;", "\""},
      {"&#039;", "'"},
      {"&nbsp;", " "},
  }};
  std::string out;
  while (!text.empty()) {
    if (text.front() == '<') {
      const std::size_t end = text.find('>');
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
      if (!text.starts_with('\n') && !text.starts_with("\r\n")) out.push_back('\n');
      continue;
    }
    if (text.front() == '&') {
      const auto* named = std::find_if(kNamed.begin(), kNamed.end(), [text](const auto& entry) {
        return text.starts_with(entry.first);
      });
      if (named != kNamed.end()) {
        out.append(named->second);
        text.remove_prefix(named->first.size());
        continue;
      }
      const std::size_t semicolon = text.find(';');
      if (text.starts_with("&#") && semicolon != std::string_view::npos && semicolon < 12) {
        if (const auto c = NumericReference(text.substr(2, semicolon - 2))) {
          AppendUtf8(out, *c);
          text.remove_prefix(semicolon + 1);
          continue;
        }
      }
    }
    out.push_back(text.front());
    text.remove_prefix(1);
  }
  return out;
}

// Where the first of `ends` in `text` from `from` on starts.
std::size_t FirstOf(std::string_view text, const std::array<std::string_view, 3>& ends,
                    std::size_t from) {
  std::size_t first = std::string_view::npos;
  for (const std::string_view end : ends) first = std::min(first, text.find(end, from));
  return first;
}

// The comment as ReadRulesComment reads it, and its first line in `text`.
struct FoundComment {
  std::string comment;
  std::size_t line = 0;
};

std::size_t LineAt(std::string_view text, std::size_t at) {
  return static_cast<std::size_t>(
             std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) +
         1;
}

std::optional<FoundComment> FindComment(std::string_view text) {
  const std::string kept = Opening(kCommentOpen);
  if (const std::size_t at = text.find(kept); at != std::string_view::npos) {
    const std::size_t close = text.find(kCommentClose, at + kCommentOpen.size());
    const std::size_t end =
        close == std::string_view::npos ? text.size() : close + kCommentClose.size();
    return FoundComment{WithCommentReferences(text.substr(at, end - at)), LineAt(text, at)};
  }
  for (const std::string_view open : kEscapedOpens) {
    const std::size_t at = text.find(Opening(open));
    if (at == std::string_view::npos) continue;
    const std::size_t body = at + open.size();
    const std::size_t close = FirstOf(text, kEscapedCloses, body);
    std::string comment = std::string(kCommentOpen) + PastedText(text.substr(body, close - body));
    if (close != std::string_view::npos) comment.append(kCommentClose);
    return FoundComment{WithCommentReferences(comment), LineAt(text, at)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<koyomi::BusinessRules> FindRulesComment(std::string_view bytes,
                                                      const RulesSource source,
                                                      const std::string_view fileName) {
  const bool utf8 = IsValidUtf8(bytes);
  const std::string text = utf8 ? std::string(bytes) : DecodeShiftJis(bytes);
  const std::optional<FoundComment> found = FindComment(text);
  if (!found) return std::nullopt;
  const bool file = source == RulesSource::kFile;
  const CommentPlace place{file ? "「" + std::string(fileName) + "」" : "貼り付けたページ", file,
                           found->line};
  const std::vector<std::string_view> lines = SplitLines(found->comment).lines;
  return ReadRulesComment(std::vector<std::string>(lines.begin(), lines.end()),
                          utf8 ? PageEncoding::kUtf8 : PageEncoding::kShiftJis, place);
}

}  // namespace page
