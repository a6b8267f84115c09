// -----------------------------------------------------------------------------
// File: PageCharacters.h
// -----------------------------------------------------------------------------
//
// The one rule of which characters a text may bring into a page, whichever
// text it is (a box, a closure period's name, a single day's note) and
// wherever it comes from (the window, the 営業日 dialog, the day menu, a page
// read back): control characters and noncharacters have no place in an HTML
// page (they are parse errors, and checkers report them as forbidden code
// points), and a lone surrogate is no character at all. It lives here, below
// the page and the window's plain rules, because both judge texts with it.

#ifndef PAGE_ENCODING_PAGECHARACTERS_H_
#define PAGE_ENCODING_PAGECHARACTERS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace page {

// True for C0 and C1 control characters and DEL.
[[nodiscard]] bool IsControlCharacter(char32_t c);

// True for the 66 noncharacters: U+FDD0-U+FDEF and the last two of every plane.
[[nodiscard]] bool IsNoncharacter(char32_t c);

// True for U+D800-U+DFFF, which stand for nothing on their own.
[[nodiscard]] bool IsSurrogate(char32_t c);

// "U+202E" for U+202E: four hex digits at least, upper case.
[[nodiscard]] std::string CodePointName(char32_t c);

// The first character of a text that no page may hold.
struct UnwritableCharacter {
  char32_t codePoint = 0;
  std::size_t offset = 0, length = 0;  // its bytes in the text
};

// Judges `utf8`: the first control character, noncharacter or lone surrogate,
// or nothing. A lone surrogate is found as the three bytes that TextForPage
// (app/runtime) keeps it as; any other byte that is no UTF-8 is the encoding's
// to refuse and is passed over here.
[[nodiscard]] std::optional<UnwritableCharacter> FirstUnwritableCharacter(std::string_view utf8);

// The message for `c` in the text that `whose` names, which no page may hold:
// "「充填文字」の制御文字 U+0009 はページに書き出せません。消してください。",
// "メモの U+FFFF は文字ではないので、ページに書き出せません。消してください。"
[[nodiscard]] std::string UnwritableCharacterMessage(std::string_view whose, char32_t c);

}  // namespace page

#endif  // PAGE_ENCODING_PAGECHARACTERS_H_
