#include "Appearance.h"

#include <QApplication>
#include <QLabel>
#include <initializer_list>

namespace {

QIcon IconFromSizes(const QString& name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  return IconFromSizes(QStringLiteral("makesorvane"), {16, 24, 32, 48, 64, 128});
}

QIcon ButtonGlyph(const QString& name) {
  return IconFromSizes(name, {16, 32});
}

QFont JapaneseFont(int pixelSize) {
  QFont font(QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                         QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                         QStringLiteral("Hiragino Sans"), QStringLiteral("IPAPGothic"),
                         QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
  font.setPixelSize(pixelSize);
  return font;
}

void AutoSize(QLabel* label) {
  if (label->wordWrap()) {
    label->resize(label->width(), label->heightForWidth(label->width()));
  } else {
    label->resize(label->sizeHint());
  }
}

void ApplyApplicationAppearance(QApplication& application) {
  application.setFont(JapaneseFont(12));
  QApplication::setWindowIcon(ProgramIcon());
}
