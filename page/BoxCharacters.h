// -----------------------------------------------------------------------------
// File: BoxCharacters.h
// -----------------------------------------------------------------------------
//
// How a message names a character: one that shows nothing or turns the text
// round (format characters such as U+202E, separators, combining marks,
// private use) would garble the very message that names it, so it is named by
// its code point. Which characters a page may hold at all is the one rule of
// page/encoding/PageCharacters.h.

#ifndef PAGE_BOXCHARACTERS_H_
#define PAGE_BOXCHARACTERS_H_

#include <string>
#include <string_view>

#include "page/encoding/PageCharacters.h"  // the rule itself, and CodePointName

namespace page {

// How a message shows the one character `utf8` (a valid UTF-8 sequence, or
// any text): 「X」 for a character that shows as itself, "U+XXXX" for one that
// shows nothing, joins the quote or turns the text round.
[[nodiscard]] std::string CharacterInMessage(std::string_view utf8);

}  // namespace page

#endif  // PAGE_BOXCHARACTERS_H_
