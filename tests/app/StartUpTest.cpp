// What start-up leaves until it is needed or does only once: the About box is made
// when it is first opened, the bars' extension icons are read when first drawn, the window shares
// the application's decoded icon, the icons keep every drawn size, and the windows' face is the one
// face asked for, one the system has, so that Qt need not rank every font as a substitute; a glyph
// the face lacks still comes from a fallback face.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QIcon>
#include <QList>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRawFont>
#include <QSize>
#include <QStyleOption>
#include <QTextLayout>
#include <QToolButton>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "dialogs/TAboutBox.h"
#include "look/Appearance.h"

namespace {

// Adds nothing to the fixture; it groups the tests that need a main window. Those that look only
// at the application's icon, style or font go without one.
class StartUpTest : public MainWindowFixture {};

TEST_F(StartUpTest, AboutBoxIsMadeWhenFirstOpenedAndThenKept) {
  EXPECT_FALSE(window_->AboutBox.IsMade());
  // Looks among the window's children as well, which would reveal a box made without its holder
  // knowing.
  EXPECT_TRUE(window_->findChildren<TAboutBox*>().isEmpty());
  for (int opening = 0; opening < 2; ++opening) {
    // Starts as false in each round, so the test also fails if the box never opens.
    bool modal = false;
    ModalDriver::OnNext<TAboutBox>([&modal](TAboutBox* box) {
      modal = box->isModal();
      box->OKButtonClick();
    });
    window_->About1->trigger();
    EXPECT_TRUE(modal);
    // Still one child after the second round: the box was reused, not made anew.
    EXPECT_EQ(window_->findChildren<TAboutBox*>().size(), 1) << "opening " << opening;
  }
  EXPECT_EQ(window_->AboutBox->parentWidget(), window_.get());
}

TEST_F(StartUpTest, WindowSharesTheApplicationsIcon) {
  // Two null icons would have equal keys and pass the comparison below.
  ASSERT_FALSE(QApplication::windowIcon().isNull());
  // Copies of a QIcon share their data and their key, whereas an icon decoded a second time would
  // look the same under another key.
  EXPECT_EQ(window_->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST(AppearanceTest, ApplicationIconHoldsTheProgramIconsPictures) {
  const QIcon expected = ProgramIcon();
  // The lists are compared first, so the loop over the expected sizes leaves no extra size of the
  // application's icon unnoticed.
  ASSERT_EQ(QApplication::windowIcon().availableSizes(), expected.availableSizes());
  for (const QSize& size : expected.availableSizes()) {
    EXPECT_EQ(QApplication::windowIcon().pixmap(size).toImage(), expected.pixmap(size).toImage())
        << size.width();
  }
}

// The application's style reads the bars' extension icons only when they are drawn.
struct StandardIconCase : NamedCase {
  QStyle::StandardPixmap which;
  // Passed to the style in the option, as the horizontal arrow may differ between the two reading
  // directions.
  Qt::LayoutDirection direction;
};

class StandardIconTest : public testing::TestWithParam<StandardIconCase> {};

// The application's style wraps another. Both are asked for the same icon, and the wrapped one's
// answer is the measure.
TEST_P(StandardIconTest, DrawsTheWrappedStylesPictures) {
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  QStyleOption option;
  option.direction = GetParam().direction;
  const QIcon icon = style->standardIcon(GetParam().which, &option);
  const QIcon expected = style->baseStyle()->standardIcon(GetParam().which, &option);
  // Without this, two empty pictures would count as equal.
  ASSERT_FALSE(expected.isNull());
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
  for (const int side : {16, 32}) {
    EXPECT_EQ(icon.pixmap(side).toImage(), expected.pixmap(side).toImage()) << side;
    // A side of 16 at a ratio of 2 asks for 32 device pixels, a separate request from a side of 32
    // at a ratio of 1.
    EXPECT_EQ(icon.pixmap(QSize(side, side), 2.0).toImage(),
              expected.pixmap(QSize(side, side), 2.0).toImage())
        << side << " at 2x";
  }
}

// The horizontal arrow is tried in both directions, and the warning icon stands for those that are
// not extension arrows.
INSTANTIATE_TEST_SUITE_P(
    Icons, StandardIconTest,
    testing::Values(
        StandardIconCase{
            {"HorizontalExtension"}, QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
        StandardIconCase{{"HorizontalExtensionRightToLeft"},
                         QStyle::SP_ToolBarHorizontalExtensionButton,
                         Qt::RightToLeft},
        StandardIconCase{
            {"VerticalExtension"}, QStyle::SP_ToolBarVerticalExtensionButton, Qt::LeftToRight},
        StandardIconCase{{"OtherIconsAsBefore"}, QStyle::SP_MessageBoxWarning, Qt::LeftToRight}),
    CaseName());

TEST_F(StartUpTest, MenuBarsExtensionButtonHasTheStylesIcon) {
  // The name is the one Qt itself gives the button, so the ASSERT also catches a Qt that names it
  // otherwise.
  const auto* extension =
      window_->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(extension, nullptr);
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  const QIcon expected =
      style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_EQ(extension->icon().pixmap(16).toImage(), expected.pixmap(16).toImage());
}

// Keeps the order given, which matters because QList compares element by element: {16, 32} becomes
// 16x16, then 32x32.
QList<QSize> Squares(std::initializer_list<int> sides) {
  QList<QSize> sizes;
  for (const int side : sides) sizes << QSize(side, side);
  return sizes;
}

// The lists must match exactly, so a size too many fails just as a missing one does.
TEST(AppearanceTest, IconsHoldEveryDrawnSize) {
  EXPECT_EQ(ProgramIcon().availableSizes(), Squares({16, 24, 32, 48, 64, 128}));
  EXPECT_EQ(ButtonGlyph(QStringLiteral("write")).availableSizes(), Squares({16, 32}));
  EXPECT_EQ(ButtonGlyph(QStringLiteral("end")).availableSizes(), Squares({16, 32}));
}

TEST(AppearanceTest, WindowsFaceIsOneFaceTheSystemHas) {
  const QFont font = JapaneseFont(12);
  ASSERT_EQ(font.families().size(), 1) << font.families().join(u',').toStdString();
  const QString face = font.families().front();
  EXPECT_TRUE(QFontDatabase::families().contains(face, Qt::CaseInsensitive)) << face.toStdString();
  // QFontInfo tells which font was really matched, so a silent substitute would show under its own
  // name.
  EXPECT_EQ(QFontInfo(font).family(), face);
  // A font sized in points would give -1 here.
  EXPECT_EQ(font.pixelSize(), 12);
}

TEST(AppearanceTest, AGlyphTheFaceLacksComesFromAFallbackFace) {
  const QFont font = JapaneseFont(16);
  const char32_t smile = U'\u263A';  // WHITE SMILING FACE, in no JIS table
  // The test means something only if the face lacks the character, so it is skipped where the
  // installed face has it.
  if (QRawFont::fromFont(font).supportsCharacter(smile)) GTEST_SKIP() << "the face has it";
  QTextLayout layout(QString::fromUcs4(&smile, 1), font);
  // Glyph runs exist only after a line has been laid out.
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  // A single character in a single font makes one run.
  ASSERT_EQ(runs.size(), 1);
  EXPECT_NE(runs[0].rawFont().familyName(), font.families().front());
  // Index 0 is a font's missing glyph. value(0) also gives 0 for an empty list, so a run without
  // glyphs fails too.
  EXPECT_NE(runs[0].glyphIndexes().value(0), 0U) << "drawn as the face's missing glyph";
}

}  // namespace
