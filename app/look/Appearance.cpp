#include "look/Appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <array>
#include <future>
#include <initializer_list>
#include <vector>

#include "look/LazyIconStyle.h"

namespace {

// The sizes the program icon is drawn at, in pixels.
constexpr std::array kProgramIconSizes{16, 24, 32, 48, 64, 128};

// A picture's PNGs, one for each size, decoded. Images (unlike pixmaps) may be
// made on any thread.
template <typename Sizes>
std::vector<QImage> ReadPngs(const QString& name, const Sizes& sizes) {
  std::vector<QImage> images;
  for (const int size : sizes) {
    // Read as the PNGs they are: a reader left to find the format itself first loads
    // every image format plugin (and libjpeg) to ask it, which costs start-up time.
    QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    images.push_back(reader.read());
  }
  return images;
}

std::vector<QImage> ReadProgramIcon() {
  return ReadPngs(QStringLiteral("makesorvane"), kProgramIconSizes);
}

QIcon IconFromImages(const std::vector<QImage>& images) {
  QIcon icon;
  for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

}  // namespace

QIcon ProgramIcon() {
  return IconFromImages(ReadProgramIcon());
}

QIcon ButtonGlyph(const QString& name) {
  return IconFromImages(ReadPngs(name, std::initializer_list<int>{16, 32}));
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
  // The icon's PNGs are decoded on another thread while this one loads the font
  // database, the longest step of start-up; only their pixmaps need this thread.
  // Where no thread can be started, they are decoded at get(). On Windows a program
  // whose images were decoded on another thread hangs as it exits, so there they
  // are decoded at get() too.
#ifdef Q_OS_WIN
  constexpr std::launch kDecoding = std::launch::deferred;
#else
  constexpr std::launch kDecoding = std::launch::async | std::launch::deferred;
#endif
  auto iconImages = std::async(kDecoding, ReadProgramIcon);
  application.setFont(JapaneseFont(12));
  QApplication::setWindowIcon(IconFromImages(iconImages.get()));
}
