// -----------------------------------------------------------------------------
// File: ElidedFileName.h
// -----------------------------------------------------------------------------
//
// A file name cut to a width the way a reader still knows it: the start and
// the end of its stem with "…" between them, and its extension whole, so that
// "2024年5月の…営業日.htm" still says what was written and what kind of file.

#ifndef APP_CONTROLS_ELIDEDFILENAME_H_
#define APP_CONTROLS_ELIDEDFILENAME_H_

#include <QFontMetrics>
#include <QString>

// `fileName` as it is where it fits in `width` pixels of `metrics`; else its
// stem cut in the middle before its extension (from the last ".", unless that
// starts the name). Where not even "…" and the extension fit, the whole name is
// cut in the middle.
[[nodiscard]] QString ElidedFileName(const QString& fileName, const QFontMetrics& metrics,
                                     int width);

#endif  // APP_CONTROLS_ELIDEDFILENAME_H_
