/*
 * Takes pictures of one page by three routes and finds the day cells in them again. The preview is
 * grabbed from a widget, while Chromium and pdftoppm run as child processes whose failure comes
 * back as a null image. PageCells and SheetCells then compute where each cell must lie, from the
 * page layout or from the printed boxes, and pass these places to SeenCells. The width or
 * resolution given to them must be the one the picture was made with, or the boxes miss the cells.
 */
#include "PagePictures.h"

#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "drawing/PageLayout.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"

namespace {

// Under the page's last line: room that Chromium leaves empty too.
constexpr int kPageFoot = 24;
// One minute for each run of an outside tool; past it the caller gets a null image and QProcess's
// destructor kills the tool.
constexpr int kToolMilliseconds = 60000;

}  // namespace

std::string HostPage(const std::string& fragment) {
  return "<!DOCTYPE html>\r\n<html lang=\"ja\">\r\n<head>\r\n<meta charset=\"UTF-8\">\r\n"
         "<title>preview</title>\r\n</head>\r\n<body>\r\n" +
         fragment + "</body>\r\n</html>\r\n";
}

QSize WholePage(const page::PageModel& model, int width) {
  // This view is never shown; it only lays the page out to learn its height. A page 900 pixels
  // high gives a viewport of 924.
  PageView measure(nullptr);
  measure.SetModel(model);
  return {width, measure.PageSize(width).height() + kPageFoot};
}

QImage PreviewPicture(const page::PageModel& model, QSize size) {
  PreviewWindow window(nullptr);
  // The frame lies outside the viewport on both sides: a frame 1 pixel wide makes a 640 pixel
  // viewport need 642.
  const int frame = 2 * window.pageView->frameWidth();
  window.show();
  // Larger than the offscreen platform's screen, where the window opened smaller.
  window.resize(size + QSize(frame, frame));
  window.ShowPage(model);
  return window.pageView->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString ChromiumProgram() {
  const QString named = qEnvironmentVariable("CHROMIUM");
  return named.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("chromium")) : named;
}

QImage ChromiumPicture(const QString& chromium, const QTemporaryDir& folder,
                       const std::string& fragment, QSize size) {
  const QString page = folder.filePath(QStringLiteral("page.html"));
  const QString picture = folder.filePath(QStringLiteral("chromium.png"));
  QFile file(page);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QByteArray::fromStdString(HostPage(fragment)));
  // Closing flushes the page to disk before the browser opens it.
  file.close();
  // A picture left by an earlier call in the same folder would otherwise pass for this one's if
  // the browser writes none.
  QFile::remove(picture);
  QProcess browser;
  browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A scale factor of 1 makes a CSS pixel one picture pixel, as the layout's boxes expect, and the
  // profile inside `folder` keeps the user's own out of the run.
  browser.start(chromium,
                {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                 QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                 QStringLiteral("--force-device-scale-factor=1"),
                 QStringLiteral("--user-data-dir=") + folder.filePath(QStringLiteral("profile")),
                 QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
                 QStringLiteral("--screenshot=") + picture, QUrl::fromLocalFile(page).toString()});
  // Also false when the program could not be started.
  if (!browser.waitForFinished(kToolMilliseconds)) return {};
  return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

QImage SheetPicture(const QString& pdf, int sheet, int dotsPerInch) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (tool.isEmpty()) return {};
  QProcess process;
  // pdftoppm counts pages from 1, so sheet 0 is page 1. First and last page are the same, and with
  // no output name the PNG goes to standard output.
  const QString page = QString::number(sheet + 1);
  process.start(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
                       QStringLiteral("-f"), page, QStringLiteral("-l"), page, pdf});
  if (!process.waitForFinished(kToolMilliseconds)) return {};
  return QImage::fromData(process.readAllStandardOutput(), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

std::vector<SeenCell> PageCells(const QImage& picture, const page::PageModel& model, int width) {
  const PageLayout layout = LayOutPage(model, width);
  std::vector<SeenCell> cells;
  // Months are paired by index, and the shorter list ends the loop.
  for (std::size_t month = 0; month < model.months.size() && month < layout.months.size();
       ++month) {
    const std::vector<SeenCell> seen =
        SeenCells(picture, model.months[month], layout.months[month].cells);
    cells.insert(cells.end(), seen.begin(), seen.end());
  }
  return cells;
}

std::vector<SeenCell> SheetCells(const QString& pdf, const page::PageModel& model,
                                 const std::vector<PrintedMonth>& printed, int dotsPerInch) {
  // An inch is 25.4 mm: at 254 dots per inch a millimetre is 10 pixels, and a cell 20 mm from the
  // left edge starts at pixel 200.
  const double pixelsPerMillimetre = dotsPerInch / 25.4;
  std::vector<SeenCell> cells;
  for (const PrintedMonth& month : printed) {
    const QImage picture = SheetPicture(pdf, static_cast<int>(month.sheet), dotsPerInch);
    // One missing sheet drops the cells already read too, so a partial reading can't pass for the
    // whole PDF.
    if (picture.isNull()) return {};
    std::array<std::array<QRectF, 7>, 7> boxes{};
    for (std::size_t row = 0; row < boxes.size(); ++row) {
      for (std::size_t column = 0; column < boxes[row].size(); ++column) {
        const QRectF& cell = month.cells[row][column];
        boxes[row][column] =
            QRectF(cell.topLeft() * pixelsPerMillimetre, cell.size() * pixelsPerMillimetre);
      }
    }
    // `month.month` is the index into the model's months; at() throws when it is out of range.
    const std::vector<SeenCell> seen = SeenCells(picture, model.months.at(month.month), boxes);
    cells.insert(cells.end(), seen.begin(), seen.end());
  }
  return cells;
}
