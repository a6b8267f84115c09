#include "runtime/SavePlace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SavePlace::Folder() const {
  return folder_.isEmpty() ? DocumentsFolder() : folder_;
}

QString SavePlace::Name() const {
  return openedPath_.isEmpty() ? QString() : QFileInfo(openedPath_).fileName();
}

void SavePlace::Opened(const QString& path) {
  const QFileInfo page(path);
  folder_ = page.absolutePath();
  openedPath_ = page.absoluteFilePath();
}

void SavePlace::Written(const QString& path) {
  const QFileInfo page(path);
  folder_ = page.absolutePath();
  if (page.absoluteFilePath() != openedPath_) openedPath_.clear();
}

QString SavePlace::DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
