#include "Appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <initializer_list>

#include "LazyIconStyle.h"

namespace {

QIcon IconFromSizes(const QString& name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    // Read as the PNGs they are: a reader left to find the format itself first loads
    // every image format plugin (and libjpeg) to ask it, which costs start-up time.
    QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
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
  // The faces in the order of preference: Windows', macOS's, then Linux's.
  QStringList faces{QStringLiteral("ＭＳ Ｐゴシック"),  QStringLiteral("MS PGothic"),
                    QStringLiteral("Yu Gothic UI"),     QStringLiteral("Meiryo UI"),
                    QStringLiteral("Hiragino Sans"),    QStringLiteral("IPAPGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")};
  // The first face the system has is the only one asked for. Asked first for a face
  // it lacks, or given more faces to fall back on, Qt has fontconfig rank every font
  // for each script of the window's texts at once, which costs more start-up time
  // than the rest of the window. A glyph the face lacks still comes from the
  // system's fallback faces, looked up when such a glyph first shows.
  const QStringList installed = QFontDatabase::families();
  const auto first = std::find_if(faces.cbegin(), faces.cend(), [&installed](const QString& face) {
    return installed.contains(face, Qt::CaseInsensitive);
  });
  if (first != faces.cend()) faces = QStringList{*first};
  QFont font(faces);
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
  // The style the application chose (its default, -style or QT_STYLE_OVERRIDE),
  // wrapped so that the menu bar's extension icon is read only if it shows.
  QApplication::setStyle(new LazyIconStyle(QApplication::style()));
  application.setFont(JapaneseFont(12));
  QApplication::setWindowIcon(ProgramIcon());
}
