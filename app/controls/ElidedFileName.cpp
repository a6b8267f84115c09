/*
 * Tries the whole name, then a shortened stem with its extension, then the whole name shortened.
 */
#include "controls/ElidedFileName.h"

QString ElidedFileName(const QString& fileName, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(fileName) <= width) return fileName;
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) {
    const QString extension = fileName.mid(dot);
    // The extension's width is taken off first: of 100 pixels, a 30-pixel extension leaves the
    // stem 70.
    const QString stem = metrics.elidedText(fileName.left(dot), Qt::ElideMiddle,
                                            width - metrics.horizontalAdvance(extension));
    // More than the ellipsis alone, which would say nothing of the name.
    if (stem.size() > 1) return stem + extension;
  }
  return metrics.elidedText(fileName, Qt::ElideMiddle, width);
}
