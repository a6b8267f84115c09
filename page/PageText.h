// -----------------------------------------------------------------------------
// File: PageText.h
// -----------------------------------------------------------------------------
//
// The texts of a page in the page's encoding: the boxes' texts checked and
// encoded once, before anything is formatted, and any other text (day names,
// numbers, holiday names) encoded the same way. Internal to the page library.

#ifndef PAGE_PAGETEXT_H_
#define PAGE_PAGETEXT_H_

#include <string>
#include <string_view>
#include <vector>

#include "page/PageRequest.h"

namespace page {

// Returns `utf8` as the page in `encoding` holds it, with HanToZen applied when
// `fullWidth`. Shift_JIS: the encoded bytes (EncodingError for a character it
// cannot hold). UTF-8: runs of characters that Shift_JIS holds come out as the
// Shift_JIS page decoded would have them (so ～ and ¥ read as there), every
// other character as it is. `utf8` must be valid UTF-8 under UTF-8.
[[nodiscard]] std::string PageText(std::string_view utf8, PageEncoding encoding, bool fullWidth);

// PageText of each of `utf8`, in one conversion where no text holds a line
// break: the weekday names and day numbers, a month's holiday names and
// titles, which would each open the converter again.
[[nodiscard]] std::vector<std::string> PageTextsOf(const std::vector<std::string>& utf8,
                                                   PageEncoding encoding, bool fullWidth);

// PageText of a box's text; BoxEncodingError naming `box` where the text
// cannot be written in `encoding`, or is no valid UTF-8.
[[nodiscard]] std::string BoxText(PageBox box, std::string_view utf8, PageEncoding encoding,
                                  bool fullWidth);

// Returns the fixed Japanese text `utf8` (年, 月) in `encoding`.
[[nodiscard]] std::string FixedText(std::string_view utf8, PageEncoding encoding);

}  // namespace page

#endif  // PAGE_PAGETEXT_H_
