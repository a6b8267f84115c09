// The preview against Chromium: for a table of pages (each form, alignment,
// border, marks, several months, full-width texts), on a light and a dark
// desktop, the preview's picture (QWidget::grab on the offscreen platform) and
// headless Chromium's screenshot of the same page in a host page must agree:
// the page on white, and every inked pixel of one picture matched by a pixel of
// about its colour within a small distance in the other, so that the faces'
// small differences pass and a line, a cell or a colour out of place does not.
// A failing case leaves both pictures in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "app/TestPalettes.h"
#include "app/drawing/InkMatch.h"
#include "app/pictures/PagePictures.h"
#include "drawing/PageLayout.h"
#include "drawing/PageShading.h"
#include "look/Appearance.h"
#include "page/MakePage.h"
#include "page/PageModel.h"

namespace {

constexpr int kViewportWidth = 640;
// A phone's viewport, and a small tablet's half: too narrow for two months of
// full-width cells side by side.
constexpr int kPhoneWidth = 360;
constexpr int kNarrowWidth = 520;
// How many pixels of an area's colour may differ: corners and mitres.
constexpr int kAreaSlack = 24;
// The share of ink either picture may hold unmatched: the faces' rendering
// differs in a few edge pixels of some glyphs (Qt's and Skia's synthetic bold most).
constexpr double kUnmatchedShare = 0.01;

struct PictureCase : NamedCase {
  std::function<void(page::PageRequest&)> choose;
  bool dark = false;
  int width = kViewportWidth;
};

PictureCase Case(const char* name, std::function<void(page::PageRequest&)> choose,
                 bool dark = false) {
  return {{name}, std::move(choose), dark};
}

// A case in a viewport `width` px wide, on a light desktop.
PictureCase NarrowCase(const char* name, int width,
                       std::function<void(page::PageRequest&)> choose) {
  return {{name}, std::move(choose), false, width};
}

// How many pixels of each colour `image` holds.
std::map<QRgb, int> ColourCounts(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  return counts;
}

// The colours the page paints areas in: the business days' fills, the grey
// lines, and where the classic table has a border the shades of its bevels
// (of black and of the marks' colours).
std::vector<QRgb> AreaColours(const page::PageModel& model) {
  std::vector<QRgb> colours{qRgb(0x80, 0x80, 0x80)};
  for (const page::MonthGrid& month : model.months) {
    for (const std::string& fill : month.fills) {
      if (!fill.empty()) colours.push_back(QColor(QString::fromStdString(fill)).rgb());
    }
  }
  const bool bevels = model.form == page::PageForm::kClassic && model.tableBorder > 0;
  for (const page::MarkStyle& style : page::kMarkStyles) {
    if (!bevels) break;
    const QColor base =
        style.colour.empty() ? QColor(Qt::black) : QColor(QString::fromLatin1(style.colour));
    colours.push_back(DarkerShade(base).rgb());
    colours.push_back(LighterShade(base).rgb());
  }
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  return colours;
}

class PreviewChromiumTest : public testing::TestWithParam<PictureCase> {
 protected:
  void SetUp() override {
    chromium_ = ChromiumProgram();
    ASSERT_FALSE(chromium_.isEmpty()) << "Chromium is not on PATH";
    ASSERT_TRUE(folder_.isValid());
    QApplication::setPalette(GetParam().dark ? DarkPalette() : LightPalette());
  }
  void TearDown() override { QApplication::setPalette(LightPalette()); }

  QString chromium_;
  QTemporaryDir folder_;
};

TEST_P(PreviewChromiumTest, PreviewDrawsWhatChromiumDraws) {
  page::PageRequest request = sample::May2024();
  request.choices.encoding = page::PageEncoding::kUtf8;
  GetParam().choose(request);
  const page::PageModel model = page::PageModelOf(request);
  const int width = GetParam().width;
  const QSize size = WholePage(model, width);
  const QImage preview = PreviewPicture(model, size);
  const QImage chromium = ChromiumPicture(chromium_, folder_, page::MakePage(request), size);
  ASSERT_EQ(preview.size(), size);
  ASSERT_EQ(chromium.size(), size) << "Chromium gave no screenshot";

  const auto keep = [&] {
    const QString where =
        QStringLiteral(SORVANE_PICTURE_DIR "/") + QString::fromUtf8(GetParam().name);
    preview.save(where + QStringLiteral("-preview.png"));
    chromium.save(where + QStringLiteral("-chromium.png"));
  };
  EXPECT_EQ(preview.pixel(1, 1), qRgb(255, 255, 255)) << "the page on white";
  EXPECT_EQ(preview.pixel(size.width() - 2, size.height() - 2), qRgb(255, 255, 255));
  const QRect previewInk = InkBounds(preview);
  const QRect chromiumInk = InkBounds(chromium);
  ASSERT_FALSE(chromiumInk.isEmpty());
  for (const auto& [mine, theirs] : {std::pair{previewInk.left(), chromiumInk.left()},
                                     {previewInk.top(), chromiumInk.top()},
                                     {previewInk.right(), chromiumInk.right()},
                                     {previewInk.bottom(), chromiumInk.bottom()}}) {
    EXPECT_LE(std::abs(mine - theirs), kReach)
        << "ink within the preview's " << previewInk.x() << "," << previewInk.y() << " "
        << previewInk.width() << "x" << previewInk.height() << ", Chromium's " << chromiumInk.x()
        << "," << chromiumInk.y() << " " << chromiumInk.width() << "x" << chromiumInk.height();
  }
  const Coverage ofPreview = Matched(preview, chromium);
  const Coverage ofChromium = Matched(chromium, preview);
  EXPECT_LE(ofPreview.Share(), kUnmatchedShare)
      << ofPreview.unmatched << " of the preview's " << ofPreview.ink << " ink pixels";
  EXPECT_LE(ofChromium.Share(), kUnmatchedShare)
      << ofChromium.unmatched << " of Chromium's " << ofChromium.ink << " ink pixels";
  // The areas the page paints in flat colours (fills, grey lines, bevels) cover
  // as many pixels in both, but for corners and mitres.
  const auto mine = ColourCounts(preview);
  const auto theirs = ColourCounts(chromium);
  for (const QRgb colour : AreaColours(model)) {
    const int expected = theirs.contains(colour) ? theirs.at(colour) : 0;
    const int drawn = mine.contains(colour) ? mine.at(colour) : 0;
    EXPECT_LE(std::abs(drawn - expected), std::max(kAreaSlack, expected / 20))
        << QColor(colour).name().toStdString() << ": Chromium " << expected
        << " pixels, the preview " << drawn;
  }
  if (HasFailure() || qEnvironmentVariableIsSet("SORVANE_KEEP_PICTURES")) keep();
}

using R = page::PageRequest;
using page::PageForm;

void Html5(R& r) {
  r.choices.form = PageForm::kHtml5;
}

void BusinessDays(R& r) {
  r.choices.businessDays = true;
  r.choices.businessRules = sample::ShopRules();
}

// The shop's rules with Saturday afternoons and the morning of 16 May closed.
void HalfDays(R& r) {
  BusinessDays(r);
  r.choices.businessRules.halfClosedWeekdays[6] = true;
  r.choices.businessRules.closedHalves[6] = koyomi::DayHalf::kAfternoon;
  r.choices.businessRules.singleDays[std::chrono::year{2024} / std::chrono::May / 16] = {
      koyomi::SingleDayKind::kMorningClosed, "10時から"};
}

// `count` months of full-width cells side by side, in the HTML5 or the classic
// form, with or without the shop's business days.
std::function<void(R&)> FullWidthSideBySide(PageForm form, int count, bool business) {
  return [=](R& r) {
    r.choices.form = form;
    r.fullWidth = true;
    r.choices.layout = page::MonthLayout::kHorizontal;
    r.choices.monthCount = count;
    r.choices.markDays = true;
    if (business) BusinessDays(r);
  };
}

// Where two or three months do not fit the viewport: the HTML5 blocks wrap to
// rows and a month's cells wrap inside it; the classic row of tables keeps
// one line, its cells wrapped as far as they go.
INSTANTIATE_TEST_SUITE_P(
    Narrow, PreviewChromiumTest,
    testing::Values(NarrowCase("Html5TwoAtPhone", kPhoneWidth,
                               FullWidthSideBySide(PageForm::kHtml5, 2, false)),
                    NarrowCase("Html5TwoBusinessAtPhone", kPhoneWidth,
                               FullWidthSideBySide(PageForm::kHtml5, 2, true)),
                    NarrowCase("Html5ThreeAtNarrow", kNarrowWidth,
                               FullWidthSideBySide(PageForm::kHtml5, 3, false)),
                    NarrowCase("Html5ThreeBusinessAtNarrow", kNarrowWidth,
                               FullWidthSideBySide(PageForm::kHtml5, 3, true)),
                    NarrowCase("Html5TwoBusinessAtNarrow", kNarrowWidth,
                               FullWidthSideBySide(PageForm::kHtml5, 2, true)),
                    NarrowCase("Html5ThreeBusinessAtPhone", kPhoneWidth,
                               FullWidthSideBySide(PageForm::kHtml5, 3, true)),
                    NarrowCase("ClassicTwoAtPhone", kPhoneWidth,
                               FullWidthSideBySide(PageForm::kClassic, 2, false)),
                    NarrowCase("ClassicTwoBusinessAtPhone", kPhoneWidth,
                               FullWidthSideBySide(PageForm::kClassic, 2, true)),
                    NarrowCase("ClassicThreeAtNarrow", kNarrowWidth,
                               FullWidthSideBySide(PageForm::kClassic, 3, false)),
                    NarrowCase("ClassicThreeBusinessAtNarrow", kNarrowWidth,
                               FullWidthSideBySide(PageForm::kClassic, 3, true)),
                    NarrowCase("ClassicTwoBusinessAtNarrow", kNarrowWidth,
                               FullWidthSideBySide(PageForm::kClassic, 2, true)),
                    NarrowCase("ClassicThreeBusinessAtPhone", kPhoneWidth,
                               FullWidthSideBySide(PageForm::kClassic, 3, true)),
                    // One below another, a month's cells wrap all the same.
                    NarrowCase("Html5BusinessOneBelowAnotherAtPhone", kPhoneWidth,
                               [](R& r) {
                                 FullWidthSideBySide(PageForm::kHtml5, 2, true)(r);
                                 r.choices.layout = page::MonthLayout::kVertical;
                                 r.alignIndex = 1;
                               }),
                    NarrowCase("ClassicBusinessOneBelowAnotherAtPhone", kPhoneWidth,
                               [](R& r) {
                                 FullWidthSideBySide(PageForm::kClassic, 2, true)(r);
                                 r.choices.layout = page::MonthLayout::kVertical;
                                 r.alignIndex = 2;
                               })),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Pages, PreviewChromiumTest,
    testing::Values(Case("ClassicLeft", [](R&) {}),
                    Case("ClassicCentre", [](R& r) { r.alignIndex = 1; }),
                    Case("ClassicRight", [](R& r) { r.alignIndex = 2; }),
                    Case("ClassicNoBorder", [](R& r) { r.borderText = "0"; }),
                    Case("ClassicWideBorder", [](R& r) { r.borderText = "6"; }),
                    Case("ClassicBorderWord", [](R& r) { r.borderText = "abc"; }),
                    Case("ClassicMarkedDays", [](R& r) { r.choices.markDays = true; }),
                    Case("ClassicFullWidthMondayFirst",
                         [](R& r) {
                           r.fullWidth = true;
                           r.choices.mondayFirst = true;
                         }),
                    Case("ClassicThreeMonthsCentred",
                         [](R& r) {
                           r.alignIndex = 1;
                           r.choices.monthCount = 3;
                           r.choices.markDays = true;
                         }),
                    Case("ClassicFebruaryEra",
                         [](R& r) {
                           r.month = 2;
                           r.monthText = "2";
                           r.choices.eraHeading = true;
                         }),
                    Case("Html5Left", Html5),
                    Case("Html5Centre",
                         [](R& r) {
                           Html5(r);
                           r.alignIndex = 1;
                         }),
                    Case("Html5Right",
                         [](R& r) {
                           Html5(r);
                           r.alignIndex = 2;
                         }),
                    Case("Html5NoBorder",
                         [](R& r) {
                           Html5(r);
                           r.borderText = "";
                         }),
                    Case("Html5WideBorder",
                         [](R& r) {
                           Html5(r);
                           r.borderText = "7";
                         }),
                    Case("Html5MarkedDays",
                         [](R& r) {
                           Html5(r);
                           r.choices.markDays = true;
                         }),
                    Case("Html5TwoMonthsRightMarked",
                         [](R& r) {
                           Html5(r);
                           r.alignIndex = 2;
                           r.choices.monthCount = 2;
                           r.choices.markDays = true;
                         }),
                    Case("ClassicBusinessDaysCentred",
                         [](R& r) {
                           BusinessDays(r);
                           r.alignIndex = 1;
                           r.choices.markDays = true;
                         }),
                    Case("ClassicBusinessDaysThreeMonthsRight",
                         [](R& r) {
                           BusinessDays(r);
                           r.alignIndex = 2;
                           r.month = 12;
                           r.monthText = "12";
                           r.choices.monthCount = 3;
                         }),
                    Case("Html5BusinessDays",
                         [](R& r) {
                           Html5(r);
                           BusinessDays(r);
                         }),
                    Case("Html5BusinessDaysThreeMonthsCentred",
                         [](R& r) {
                           Html5(r);
                           BusinessDays(r);
                           r.alignIndex = 1;
                           r.month = 12;
                           r.monthText = "12";
                           r.choices.monthCount = 3;
                           r.choices.markDays = true;
                         }),
                    Case("ClassicHalfDays", HalfDays),
                    Case("Html5HalfDaysCentred",
                         [](R& r) {
                           Html5(r);
                           HalfDays(r);
                           r.alignIndex = 1;
                         }),
                    Case("ClassicSideBySideBusinessDaysCentred",
                         [](R& r) {
                           BusinessDays(r);
                           r.choices.layout = page::MonthLayout::kHorizontal;
                           r.alignIndex = 1;
                           r.choices.monthCount = 3;
                           r.choices.markDays = true;
                         }),
                    Case("ClassicSideBySideRightWideBorder",
                         [](R& r) {
                           r.choices.layout = page::MonthLayout::kHorizontal;
                           r.alignIndex = 2;
                           r.borderText = "4";
                           r.choices.monthCount = 2;
                         }),
                    Case("Html5SideBySideSixWrapping",
                         [](R& r) {
                           Html5(r);
                           r.choices.layout = page::MonthLayout::kHorizontal;
                           r.choices.monthCount = 6;
                           r.choices.markDays = true;
                         }),
                    Case("Html5SideBySideBusinessDaysCentred",
                         [](R& r) {
                           Html5(r);
                           BusinessDays(r);
                           r.choices.layout = page::MonthLayout::kHorizontal;
                           r.alignIndex = 1;
                           r.choices.monthCount = 3;
                         }),
                    Case("Html5SideBySideRight",
                         [](R& r) {
                           Html5(r);
                           r.choices.layout = page::MonthLayout::kHorizontal;
                           r.alignIndex = 2;
                           r.choices.monthCount = 2;
                         }),
                    Case(
                        "ClassicDark", [](R& r) { r.choices.markDays = true; }, true),
                    Case(
                        "Html5CentreDark",
                        [](R& r) {
                          Html5(r);
                          r.alignIndex = 1;
                          r.choices.markDays = true;
                        },
                        true)),
    CaseName());

}  // namespace
