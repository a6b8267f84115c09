// Every kind of day told without colour, in the preview's and the printed
// sheet's pictures: for a table of months and settings (each colour set, half
// days, 臨時休業, 臨時営業, 定休日, holidays), each day cell's fills and text are
// read from the pixels (where the page's layout, or the sheet's print, puts
// the cell), and every two kinds must stay apart in grey and under the three
// dichromacies, every text at 4.5:1 on its fill. Chromium's pictures of the
// same pages are read in DayKindsChromiumTest.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "app/pictures/DayCellReading.h"
#include "app/pictures/DayKindCases.h"
#include "app/pictures/PagePictures.h"
#include "drawing/PagePrinting.h"
#include "page/PageModel.h"

namespace {

using day_kinds::kFewestKinds;
using day_kinds::kViewportWidth;

// The sheet's pictures: enough for a cell's lines and words to be whole pixels.
constexpr int kSheetDotsPerInch = 100;

class DayKindsPictureTest : public testing::TestWithParam<DayKindsCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(DayKindsPictureTest, PreviewTellsEveryKindWithoutColour) {
  const page::PageModel model = page::PageModelOf(day_kinds::RequestOf(GetParam()));
  const QSize size = WholePage(model, kViewportWidth);
  const QImage picture = PreviewPicture(model, size);
  ASSERT_EQ(picture.size(), size);
  const std::vector<SeenCell> cells = PageCells(picture, model, kViewportWidth);
  EXPECT_GE(KindCount(cells), kFewestKinds);
  EXPECT_EQ(UnreadableDays(cells), "");
}

TEST_P(DayKindsPictureTest, SheetTellsEveryKindWithoutColour) {
  ASSERT_TRUE(folder_.isValid());
  const page::PageModel model = page::PageModelOf(day_kinds::RequestOf(GetParam()));
  const QString pdf = folder_.filePath(QStringLiteral("sheet.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultSheet(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  std::vector<PrintedMonth> printed;
  PrintPage(printer, model, QStringLiteral("さくらクリニック 休診日のお知らせ"), &printed);
  ASSERT_EQ(printed.size(), model.months.size());
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
    GTEST_SKIP() << "no pdftoppm to render the sheet (under Wine)";
  }
  const std::vector<SeenCell> cells = SheetCells(pdf, model, printed, kSheetDotsPerInch);
  ASSERT_FALSE(cells.empty()) << "pdftoppm gave no picture";
  EXPECT_GE(KindCount(cells), kFewestKinds);
  EXPECT_EQ(UnreadableDays(cells), "");
}

INSTANTIATE_TEST_SUITE_P(Pages, DayKindsPictureTest, testing::ValuesIn(day_kinds::Rows()),
                         CaseName());

}  // namespace
