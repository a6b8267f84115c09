// -----------------------------------------------------------------------------
// File: BoxCharacters.h
// -----------------------------------------------------------------------------
//
// Which characters a box's text may bring into the page, and how a message
// names a character: control characters and noncharacters have no place in an
// HTML page (they are parse errors, and a NUL would be in every fill cell), and
// a character that shows nothing or turns the text round (format characters
// such as U+202E, separators, combining marks, private use) would garble the
// very message that names it, so it is named by its code point.

#ifndef PAGE_BOXCHARACTERS_H_
#define PAGE_BOXCHARACTERS_H_

#include <string>
#include <string_view>

namespace page {

// True for C0 and C1 control characters and DEL.
[[nodiscard]] bool IsControlCharacter(char32_t c);

// True for the 66 noncharacters: U+FDD0-U+FDEF and the last two of every plane.
[[nodiscard]] bool IsNoncharacter(char32_t c);

// "U+202E" for U+202E: four hex digits at least, upper case.
[[nodiscard]] std::string CodePointName(char32_t c);

// How a message shows the one character `utf8` (a valid UTF-8 sequence, or
// any text): 「X」 for a character that shows as itself, "U+XXXX" for one that
// shows nothing, joins the quote or turns the text round.
[[nodiscard]] std::string CharacterInMessage(std::string_view utf8);

}  // namespace page

#endif  // PAGE_BOXCHARACTERS_H_
