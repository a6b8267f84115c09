// What start-up leaves until it is needed or does only once: the About box is made
// when it is first opened, the window shares the application's decoded icon, the
// icons keep every drawn size, and the windows' face is the one face asked for, one
// the system has, so that Qt need not rank every font as a substitute; a glyph the
// face lacks still comes from a fallback face.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QIcon>
#include <QList>
#include <QRawFont>
#include <QSize>
#include <QTextLayout>

#include "Appearance.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "TAboutBox.h"

namespace {

class StartUpTest : public MainWindowFixture {};

TEST_F(StartUpTest, AboutBoxIsMadeWhenFirstOpenedAndThenKept) {
  EXPECT_FALSE(window_->AboutBox.IsMade());
  EXPECT_TRUE(window_->findChildren<TAboutBox*>().isEmpty());
  for (int opening = 0; opening < 2; ++opening) {
    bool modal = false;
    ModalDriver::OnNext<TAboutBox>([&modal](TAboutBox* box) {
      modal = box->isModal();
      box->OKButtonClick();
    });
    window_->About1->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(window_->findChildren<TAboutBox*>().size(), 1) << "opening " << opening;
  }
  EXPECT_EQ(window_->AboutBox->parentWidget(), window_.get());
}

TEST_F(StartUpTest, WindowSharesTheApplicationsIcon) {
  ASSERT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(window_->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

QList<QSize> Squares(std::initializer_list<int> sides) {
  QList<QSize> sizes;
  for (const int side : sides) sizes << QSize(side, side);
  return sizes;
}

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
  EXPECT_EQ(QFontInfo(font).family(), face);
  EXPECT_EQ(font.pixelSize(), 12);
}

TEST(AppearanceTest, AGlyphTheFaceLacksComesFromAFallbackFace) {
  const QFont font = JapaneseFont(16);
  const char32_t smile = U'\u263A';  // WHITE SMILING FACE, in no JIS table
  if (QRawFont::fromFont(font).supportsCharacter(smile)) GTEST_SKIP() << "the face has it";
  QTextLayout layout(QString::fromUcs4(&smile, 1), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  ASSERT_EQ(runs.size(), 1);
  EXPECT_NE(runs[0].rawFont().familyName(), font.families().front());
  EXPECT_NE(runs[0].glyphIndexes().value(0), 0U) << "drawn as the face's missing glyph";
}

}  // namespace
