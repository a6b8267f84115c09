#include "drawing/PageFont.h"

#include <QString>
#include <QStringList>

namespace {

// Faces tried in turn for each glyph: the serif face that "Times New Roman"
// stands for where it is missing, then the Japanese face Chromium falls back on.
const QStringList kFaces{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                         QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")};

}  // namespace

QFont PageFont(bool bold) {
  QFont font;
  font.setFamilies(kFaces);
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(kPageFontPixels);
  font.setBold(bold);
  font.setKerning(true);
  return font;
}
