#ifndef APP_JAPANESEFONT_H_
#define APP_JAPANESEFONT_H_

#include <QFont>

// The windows' face at `pixelSize`: ＭＳ Ｐゴシック where it is installed, else a
// Japanese proportional gothic (IPAPGothic, then the system's Japanese face).
inline QFont JapaneseFont(int pixelSize) {
  QFont font(QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                         QStringLiteral("sans-serif")});
  font.setPixelSize(pixelSize);
  return font;
}

#endif  // APP_JAPANESEFONT_H_
