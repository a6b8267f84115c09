/*
 * Converts text to UTF-8 in a form that keeps lone surrogates recognisable, and throws on the
 * first character a page cannot hold.
 */
#include "runtime/TextForPage.h"

#include <optional>

#include "koyomi/BusinessDays.h"
#include "page/encoding/PageCharacters.h"

std::string TextForPage(const QString& text) {
  if (text.isValidUtf16()) return text.toStdString();
  std::string utf8;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text[i];
    if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      // Both halves go through the conversion together, as either alone would be taken for a lone
      // surrogate.
      utf8 += QStringView(text).mid(i, 2).toString().toStdString();
      ++i;
    } else if (unit.isSurrogate()) {
      const char16_t c = unit.unicode();
      // The three-byte pattern applied by hand: 0xD800 becomes ED A0 80.
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += QString(unit).toStdString();
    }
  }
  return utf8;
}

void CheckTextForPage(const std::string_view text, const std::string_view whose, const int line) {
  if (const std::optional<page::UnwritableCharacter> c = page::FirstUnwritableCharacter(text)) {
    const std::string where = line > 0 ? std::to_string(line) + "行目: " : std::string();
    throw koyomi::BusinessDaysError(line,
                                    where + page::UnwritableCharacterMessage(whose, c->codePoint));
  }
}
