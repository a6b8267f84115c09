// Pictures of the page as its readers see it: in headless Chromium (where
// Chromium is installed), in the preview window (on Qt's offscreen
// platform), and on the printed sheet (the PDF rendered by pdftoppm).
#ifndef TESTS_APP_PICTURES_PAGEPICTURES_H_
#define TESTS_APP_PICTURES_PAGEPICTURES_H_

#include <QImage>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "app/pictures/DayCellReading.h"
#include "drawing/PagePrinting.h"
#include "page/PageModel.h"

class QTemporaryDir;

// The host page the web checks use around `fragment`: HTML5, lang="ja", UTF-8.
[[nodiscard]] std::string HostPage(const std::string& fragment);

// A viewport `width` px wide and tall enough for the whole of `model`'s
// page, so that neither picture scrolls.
[[nodiscard]] QSize WholePage(const page::PageModel& model, int width);

// The preview window's picture of `model` (QWidget::grab), its viewport `size`.
[[nodiscard]] QImage PreviewPicture(const page::PageModel& model, QSize size);

// Chromium as $CHROMIUM names it, else `chromium` on PATH; empty where there is none.
[[nodiscard]] QString ChromiumProgram();

// Chromium's screenshot of `fragment` in the host page in a viewport of
// `size`, made in `folder`; an empty picture when Chromium gives none.
[[nodiscard]] QImage ChromiumPicture(const QString& chromium, const QTemporaryDir& folder,
                                     const std::string& fragment, QSize size);

// Sheet `sheet` (from 0) of the PDF at `pdf` as pdftoppm renders it at
// `dotsPerInch`; an empty picture where pdftoppm is not installed.
[[nodiscard]] QImage SheetPicture(const QString& pdf, int sheet, int dotsPerInch);

// The day cells of every month in `picture`, a picture of `model`'s page in
// a viewport `width` px wide (the preview's or Chromium's), where the page's
// layout puts them.
[[nodiscard]] std::vector<SeenCell> PageCells(const QImage& picture, const page::PageModel& model,
                                              int width);

// The day cells of every month that `printed` says the PDF at `pdf` holds,
// read from its sheets rendered at `dotsPerInch`; none when a sheet gives no
// picture.
[[nodiscard]] std::vector<SeenCell> SheetCells(const QString& pdf, const page::PageModel& model,
                                               const std::vector<PrintedMonth>& printed,
                                               int dotsPerInch);

#endif  // TESTS_APP_PICTURES_PAGEPICTURES_H_
