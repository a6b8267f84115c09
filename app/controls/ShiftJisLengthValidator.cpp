#include "controls/ShiftJisLengthValidator.h"

#include <QLineEdit>

ShiftJisLengthValidator::ShiftJisLengthValidator(int maxBytes, QLineEdit* box)
    : SingleLineValidator(box, box), maxBytes_(maxBytes) {}

int ShiftJisLengthValidator::ByteLength(const QString& text) {
  int bytes = 0;
  for (const char32_t c : text.toUcs4()) {
    // Single bytes in code page 932: ASCII, the half-width katakana, and the
    // yen sign and overline that it folds onto 0x5C and 0x7E.
    const bool single = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || c == 0xA5 || c == 0x203E;
    bytes += single ? 1 : 2;
  }
  return bytes;
}

QValidator::State ShiftJisLengthValidator::ValidateLine(const QString& line) const {
  return ByteLength(line) <= maxBytes_ ? Acceptable : Invalid;
}
