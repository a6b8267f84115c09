// Every kind of day told without colour in Chromium's pictures of the page,
// both forms, for the rows DayKindsPictureTest reads in the preview and on
// the sheet: each day cell is where the preview's layout puts it (which
// PreviewChromiumTest holds to Chromium's within 2 px), its fills and text
// read from Chromium's pixels.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "app/pictures/DayCellReading.h"
#include "app/pictures/DayKindCases.h"
#include "app/pictures/PagePictures.h"
#include "page/MakePage.h"
#include "page/PageModel.h"

namespace {

using day_kinds::kFewestKinds;
using day_kinds::kViewportWidth;

class DayKindsChromiumTest : public testing::TestWithParam<DayKindsCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(DayKindsChromiumTest, ChromiumTellsEveryKindWithoutColour) {
  const QString chromium = ChromiumProgram();
  ASSERT_FALSE(chromium.isEmpty()) << "Chromium is not on PATH";
  ASSERT_TRUE(folder_.isValid());
  const page::PageRequest request = day_kinds::RequestOf(GetParam());
  const page::PageModel model = page::PageModelOf(request);
  const QSize size = WholePage(model, kViewportWidth);
  const QImage picture = ChromiumPicture(chromium, folder_, page::MakePage(request), size);
  ASSERT_EQ(picture.size(), size) << "Chromium gave no screenshot";
  const std::vector<SeenCell> cells = PageCells(picture, model, kViewportWidth);
  EXPECT_GE(KindCount(cells), kFewestKinds);
  EXPECT_EQ(UnreadableDays(cells), "");
  if (HasFailure()) {
    picture.save(QStringLiteral(SORVANE_PICTURE_DIR "/") + QString::fromUtf8(GetParam().name) +
                 QStringLiteral("-kinds-chromium.png"));
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, DayKindsChromiumTest, testing::ValuesIn(day_kinds::Rows()),
                         CaseName());

}  // namespace
