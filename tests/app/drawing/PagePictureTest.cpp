// The page as a picture (drawing/PagePicture): at each size the services ask
// for, the picture is of that size, holds the preview's own drawing of the
// page placed where the picture says (every inked pixel matched within 2 px by
// one of about its colour), within its margins and filling them across or
// down; months side by side wrap as fills the picture best. A failing case
// (or any, with SORVANE_KEEP_PICTURES set) leaves both pictures in the temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <set>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "app/drawing/InkMatch.h"
#include "drawing/PagePicture.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"
#include "page/PageModel.h"

namespace {

using R = page::PageRequest;

// The share of ink either picture may hold unmatched, as the preview's own test allows.
constexpr double kUnmatchedShare = 0.01;
// How much of the room within the margins the page may leave in the
// dimension it fills: a text line's box is taller than its glyphs.
constexpr double kFillSlack = 0.04;

void Shop(R& r) {
  r.choices.form = page::PageForm::kHtml5;
  r.choices.encoding = page::PageEncoding::kUtf8;
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ShopRules();
}

void ClassicMarked(R& r) {
  r.choices.markDays = true;
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ShopRules();
  r.borderText = "3";
  r.alignIndex = 1;  // centred: a legend and notes wider than the table stand either side
}

void Clinic(R& r) {
  Shop(r);
  r.choices.businessRules = sample::ClinicRules();
}

void ThreeAcross(R& r) {
  Shop(r);
  r.choices.monthCount = 3;
  r.choices.layout = page::MonthLayout::kHorizontal;
}

page::PageModel ModelOf(const std::function<void(R&)>& choose) {
  R request = sample::May2024();
  choose(request);
  return page::PageModelOf(request);
}

// The preview window's drawing of `model`, its viewport as wide as the
// picture lays the page out, painted into a white picture of `size` through
// the picture's placement.
QImage PreviewDrawing(const page::PageModel& model, const PicturePlacement& placed, QSize size) {
  PreviewWindow window(nullptr);
  const int frame = 2 * window.pageView->frameWidth();
  window.show();
  const int width = static_cast<int>(placed.viewportWidth);
  // Tall enough for the whole page, so that no scroll bar narrows it.
  window.resize(QSize(width, static_cast<int>(placed.layout.size.height()) + 24) +
                QSize(frame, frame));
  window.ShowPage(model);
  EXPECT_EQ(window.pageView->viewport()->width(), width);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(placed.origin);
  painter.scale(placed.scale, placed.scale);
  window.pageView->widget()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  return image;
}

void WhitenAbove(QImage& image, double y) {
  QPainter painter(&image);
  painter.fillRect(QRectF(0, 0, image.width(), std::ceil(y)), Qt::white);
}

struct PictureCase : NamedCase {
  QSize size;
  std::function<void(R&)> choose;
  const char* title = "";
};

class PagePictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PagePictureTest, ThePreviewsDrawingFillsThePictureWithinItsMargins) {
  const PictureCase& c = GetParam();
  const page::PageModel model = ModelOf(c.choose);
  const QString title = QString::fromUtf8(c.title);
  QImage picture = DrawPicture(model, c.size, title);
  ASSERT_EQ(picture.size(), c.size);
  const PicturePlacement placed = PlacePicture(model, c.size, title);
  const double margin = kPictureMargin * std::min(c.size.width(), c.size.height());

  // The title above the page, and nothing of the page there.
  const double pageTop = placed.title.isEmpty() ? 0 : placed.title.bottom();
  if (!placed.title.isEmpty()) {
    const QRect titleInk = InkBounds(picture.copy(placed.title.toAlignedRect()));
    EXPECT_GT(titleInk.height(), placed.title.height() / 3) << "the title drawn";
  }

  // Nothing cut off: all ink within the margins, the page centred across.
  const QRect ink = InkBounds(picture);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), margin - 1);
  EXPECT_GE(ink.top(), margin - 1);
  EXPECT_LE(ink.right(), c.size.width() - margin);
  EXPECT_LE(ink.bottom(), c.size.height() - margin);
  QImage pageOnly = picture;
  WhitenAbove(pageOnly, pageTop);
  const QRect pageInk = InkBounds(pageOnly);
  EXPECT_LE(std::abs(pageInk.left() - (c.size.width() - 1 - pageInk.right())), 3)
      << "the page's ink from " << pageInk.left() << " to " << pageInk.right();
  // Filling the room across or down.
  const double roomWidth = c.size.width() - 2 * margin;
  const double roomHeight =
      c.size.height() - 2 * margin - (placed.title.isEmpty() ? 0 : pageTop - margin);
  EXPECT_TRUE(pageInk.width() >= roomWidth * (1 - kFillSlack) ||
              pageInk.height() >= roomHeight * (1 - kFillSlack))
      << "the page's ink " << pageInk.width() << " x " << pageInk.height() << " in a room of "
      << roomWidth << " x " << roomHeight;

  // The preview's drawing where the picture places the page.
  QImage preview = PreviewDrawing(model, placed, c.size);
  WhitenAbove(preview, pageTop);
  const Coverage ofPicture = Matched(pageOnly, preview);
  const Coverage ofPreview = Matched(preview, pageOnly);
  EXPECT_GT(ofPicture.ink, 0);
  EXPECT_LE(ofPicture.Share(), kUnmatchedShare)
      << ofPicture.unmatched << " of the picture's " << ofPicture.ink << " ink pixels";
  EXPECT_LE(ofPreview.Share(), kUnmatchedShare)
      << ofPreview.unmatched << " of the preview's " << ofPreview.ink << " ink pixels";
  if (HasFailure() || qEnvironmentVariableIsSet("SORVANE_KEEP_PICTURES")) {
    const QString where =
        QDir::temp().filePath(QStringLiteral("sorvane-picture-") + QString::fromUtf8(c.name));
    picture.save(where + QStringLiteral(".png"));
    preview.save(where + QStringLiteral("-preview.png"));
    std::cout << "pictures kept as " << where.toStdString() << "*.png\n";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, PagePictureTest,
    testing::Values(PictureCase{{"InstagramPortrait"}, {1080, 1350}, Shop},
                    PictureCase{{"InstagramSquare"}, {1080, 1080}, Shop},
                    PictureCase{{"Line"}, {1040, 1040}, Shop},
                    PictureCase{{"LinkCard"}, {1200, 630}, Shop},
                    PictureCase{{"A4At300Dpi"}, {2480, 3508}, Shop},
                    PictureCase{{"ClassicCentredWithBorder"}, {1040, 1040}, ClassicMarked},
                    PictureCase{{"ClinicHalfDays"}, {1080, 1350}, Clinic},
                    PictureCase{{"ThreeMonthsSideBySide"}, {1200, 630}, ThreeAcross},
                    PictureCase{{"WithATitle"}, {1080, 1350}, Shop, "○○商店 休業日のお知らせ"},
                    PictureCase{
                        {"LongTitleOnALinkCard"},
                        {1200, 630},
                        Shop,
                        "○○商店 5月の休業日と臨時営業日のお知らせ（ご来店の前にご確認ください）"}),
    CaseName());

TEST(PagePictureSizeTest, ProposesThePresetsTheServicesAskFor) {
  const std::set<std::pair<int, int>> sizes = [] {
    std::set<std::pair<int, int>> all;
    for (const PicturePreset& preset : kPicturePresets) all.insert({preset.width, preset.height});
    return all;
  }();
  EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{
                       {1080, 1350}, {1080, 1080}, {1040, 1040}, {1200, 630}, {2480, 3508}}));
}

// A width of one's own: the page across it within the margins, as tall as it needs.
TEST(PagePictureSizeTest, AWidthOfOnesOwnIsAsTallAsThePageNeeds) {
  for (const int width : {kSmallestPictureWidth, 800, 1600}) {
    const page::PageModel model = ModelOf(Shop);
    const QSize size = PictureSizeFor(model, width, QStringLiteral("休業日のお知らせ"));
    EXPECT_EQ(size.width(), width);
    const QImage picture = DrawPicture(model, size, QStringLiteral("休業日のお知らせ"));
    const QRect ink = InkBounds(picture);
    const double margin = kPictureMargin * std::min(size.width(), size.height());
    EXPECT_GE(ink.width(), (width - 2 * margin) * (1 - kFillSlack)) << width;
    EXPECT_GE(ink.top(), margin - 1) << width;
    EXPECT_LE(ink.bottom(), size.height() - margin) << width;
  }
}

// 並べ方: months one below the other stay so; side by side, their rows wrap
// as fills the picture best.
struct ArrangementCase : NamedCase {
  int months;
  page::MonthLayout layout;
  QSize size;
  std::size_t rows;
};

class PictureArrangementTest : public testing::TestWithParam<ArrangementCase> {};

TEST_P(PictureArrangementTest, MonthsStandInRowsAsTheyFillThePicture) {
  const ArrangementCase& c = GetParam();
  const page::PageModel model = ModelOf([&c](R& r) {
    Shop(r);
    r.choices.monthCount = c.months;
    r.choices.layout = c.layout;
  });
  const PicturePlacement placed = PlacePicture(model, c.size, {});
  std::set<double> tops;
  for (const PlacedMonth& month : placed.layout.months) tops.insert(month.table.top());
  EXPECT_EQ(tops.size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PictureArrangementTest,
    testing::Values(
        ArrangementCase{{"BelowEachOther"}, 3, page::MonthLayout::kVertical, {1200, 630}, 3},
        ArrangementCase{
            {"ThreeInARowOnALinkCard"}, 3, page::MonthLayout::kHorizontal, {1200, 630}, 1},
        ArrangementCase{
            {"FourInTwoRowsOnASquare"}, 4, page::MonthLayout::kHorizontal, {1080, 1080}, 2}),
    CaseName());

}  // namespace
