// -----------------------------------------------------------------------------
// File: HtmlText.h
// -----------------------------------------------------------------------------
//
// Texts in HTML: the four characters that must not stand as themselves in
// text or a quoted attribute value, as character references and back. The
// HTML5 form escapes every text from the boxes; the reader undoes it.
// Internal to the page library.

#ifndef PAGE_HTMLTEXT_H_
#define PAGE_HTMLTEXT_H_

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace page {

// A character and the reference that stands for it.
using CharacterReference = std::pair<char, std::string_view>;

// Returns `text` with each character of `references` as its reference; every
// other byte as it is.
[[nodiscard]] std::string WithReferences(std::string_view text,
                                         std::span<const CharacterReference> references);

// Returns `text` with each reference of `references` back as its character;
// every other byte as it is.
[[nodiscard]] std::string WithoutReferences(std::string_view text,
                                            std::span<const CharacterReference> references);

// Returns `text` with & < > " as character references. Works on the bytes of
// Shift_JIS as of UTF-8: none of the four is ever a trail byte.
[[nodiscard]] std::string EscapeHtml(std::string_view text);

// Returns `text` as EscapeHtml does, and with the characters that WordPress
// turns into others as it shows a post (wptexturize: - ' . into dashes, curly
// quotes, an ellipsis) as references too, which it leaves alone. None of them
// is ever a trail byte of Shift_JIS. The HTML5 form with business days writes
// its texts so.
[[nodiscard]] std::string EscapeShownHtml(std::string_view text);

// Returns `text`, escaped by EscapeShownHtml, as EscapeHtml escapes it: the
// references only EscapeShownHtml writes back as their characters.
[[nodiscard]] std::string AsEscapedHtml(std::string_view text);

// Returns `text` with the references EscapeHtml and EscapeShownHtml write back
// as their characters; every other byte as it is.
[[nodiscard]] std::string UnescapeHtml(std::string_view text);

}  // namespace page

#endif  // PAGE_HTMLTEXT_H_
