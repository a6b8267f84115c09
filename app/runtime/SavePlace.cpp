/*
 * Remembers a folder and an opened page's path, from which the proposals for the next dialog are
 * worked out. Opened sets both; Written moves the folder and drops the opened path when another
 * file was written. While either is empty, Folder falls back to the documents folder and Name to
 * one built from the months.
 */
#include "runtime/SavePlace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>

QString SavePlace::Folder() const {
  return folder_.isEmpty() ? DocumentsFolder() : folder_;
}

QString MonthsPageName(int year, int month, int monthCount) {
  using std::chrono::January;
  using std::chrono::months;
  const std::chrono::year_month first{std::chrono::year{year},
                                      std::chrono::month{static_cast<unsigned>(month)}};
  // A count below 1 is taken as one month. The sum carries into the year: 2024年12月 with 3 months
  // ends at 2025年2月.
  const std::chrono::year_month last = first + months{std::max(monthCount, 1) - 1};
  const auto yearText = [](std::chrono::year y) {
    return QStringLiteral("%1年").arg(static_cast<int>(y));
  };
  const auto monthText = [](std::chrono::month m) {
    return QStringLiteral("%1月").arg(static_cast<unsigned>(m));
  };
  QString stem = yearText(first.year());
  // Twelve months from April 2024 fail the January test and give 2024年4月-2025年3月.
  if (first.month() != January || last != first + months{11}) {  // not one calendar year
    stem += monthText(first.month());
    if (last != first) {
      stem += QLatin1Char('-');
      if (last.year() != first.year()) stem += yearText(last.year());
      stem += monthText(last.month());
    }
  }
  return stem + QLatin1Char('.') + QLatin1String(kPageSuffix);
}

QString SavePlace::Name(int year, int month, int monthCount) const {
  if (!openedPath_.isEmpty()) return QFileInfo(openedPath_).fileName();
  return MonthsPageName(year, month, monthCount);
}

void SavePlace::Opened(const QString& path) {
  const QFileInfo page(path);
  folder_ = page.absolutePath();
  openedPath_ = page.absoluteFilePath();
}

void SavePlace::Written(const QString& path) {
  const QFileInfo page(path);
  folder_ = page.absolutePath();
  // Both sides are absolute, so a relative path to the opened page can still match.
  if (page.absoluteFilePath() != openedPath_) openedPath_.clear();
}

QString SavePlace::DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt may return a location that does not exist, hence the isDir test.
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
