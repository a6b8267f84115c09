#ifndef APP_APPICONS_H_
#define APP_APPICONS_H_

#include <QIcon>
#include <QString>
#include <initializer_list>

// The program's pictures, as PNG sizes rendered from the SVGs beside them:
// cheaper to load at start-up than the SVG renderer, and sharp at scale 2.
inline QIcon IconFromSizes(const QString& name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
  }
  return icon;
}

inline QIcon ProgramIcon() {
  return IconFromSizes(QStringLiteral("makesorvane"), {16, 32, 48, 64, 128});
}

// A button glyph: "write" or "end".
inline QIcon ButtonGlyph(const QString& name) {
  return IconFromSizes(name, {16, 32});
}

#endif  // APP_APPICONS_H_
