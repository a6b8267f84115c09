// -----------------------------------------------------------------------------
// File: TextForPage.h
// -----------------------------------------------------------------------------
//
// A text the user typed or pasted, as UTF-8 for the page's rule of characters
// (page/encoding/PageCharacters.h) to judge, and the rule applied to the
// business days' texts where the dialog and the day menu take them.

#ifndef APP_RUNTIME_TEXTFORPAGE_H_
#define APP_RUNTIME_TEXTFORPAGE_H_

#include <QString>
#include <string>
#include <string_view>

// `text` as UTF-8, but a lone surrogate (pasted from a broken source) as the
// three bytes of its code point, which no UTF-8 holds: Qt would quietly turn
// it into '?', and the rule names it instead.
[[nodiscard]] std::string TextForPage(const QString& text);

// Throws koyomi::BusinessDaysError naming `line` (from 1; 0 for none) when
// `text` holds a character no page may hold, named by its code point; `whose`
// says whose text it is ("休業期間", "メモ").
void CheckTextForPage(std::string_view text, std::string_view whose, int line);

#endif  // APP_RUNTIME_TEXTFORPAGE_H_
