// The window's keys and its fit: access keys for every box, group and button,
// captions within the designed sizes, the window on its screen and an error
// box wide enough for its caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "dialogs/ErrorBox.h"

namespace {

// Starts with the window active and the focus on the calendar. No case of the key table targets
// the calendar, so a key that does nothing leaves the focus there and is noticed.
class AccessKeyTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window_->activateWindow();
    // Access keys work only in the active window, and activateWindow() is merely a request, so the
    // test waits for it to be granted.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->calMain->setFocus();
  }
};

struct KeyCase : NamedCase {
  Qt::Key key;
  // A function rather than a pointer to the widget, because the cases are built before the fixture
  // has made the window they refer to.
  QWidget* (*target)(const TfrmMain& window);  // where Alt and the key move the focus
  const char* toolTip;                         // what tells the key; empty: the caption does
};

class AccessKeyMoveTest : public AccessKeyTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AccessKeyMoveTest, AltAndTheLetterMoveThere) {
  QTest::keyClick(window_.get(), GetParam().key, Qt::AltModifier);
  QWidget* target = GetParam().target(*window_);
  EXPECT_TRUE(target->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
  // Applies to the line edits alone: the cast gives null for the fill combo box and for the radio
  // buttons, and the check is passed over.
  if (const auto* box = qobject_cast<const QLineEdit*>(target)) {
    EXPECT_EQ(box->selectedText(), box->text()) << "ready to be typed over";
  }
  if (*GetParam().toolTip != '\0') {
    EXPECT_EQ(target->toolTip(), QString::fromUtf8(GetParam().toolTip));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AccessKeyMoveTest,
    testing::Values(KeyCase{{"Year"},
                            Qt::Key_Y,
                            [](const TfrmMain& w) -> QWidget* { return w.edYear; },
                            "年 (Alt+Y)"},
                    KeyCase{{"Month"},
                            Qt::Key_M,
                            [](const TfrmMain& w) -> QWidget* { return w.edMonth; },
                            "月 (Alt+M)"},
                    KeyCase{{"Fill"},
                            Qt::Key_J,
                            [](const TfrmMain& w) -> QWidget* { return w.cbFilling; },
                            "充填文字 (Alt+J)\n日付のない枠のすべてに入るので、64 文字までです"},
                    KeyCase{{"Border"},
                            Qt::Key_B,
                            [](const TfrmMain& w) -> QWidget* { return w.edBorder; },
                            "ボーダー (Alt+B)"},
                    KeyCase{{"Position"},
                            Qt::Key_P,
                            [](const TfrmMain& w) -> QWidget* { return w.rgAlign->Item(0); },
                            ""},
                    KeyCase{{"Width"},
                            Qt::Key_Z,
                            [](const TfrmMain& w) -> QWidget* { return w.rgZenHan->Item(0); },
                            ""}),
    CaseName());

// Gathers the keys in one list, first the menu bar's, then those of the buttons and groups, then
// those told in the tooltips. Each key after the menu bar's is looked up before it is added, so a
// clash between any two of these is found, and not just a clash with a menu.
TEST_F(AccessKeyTest, KeysAreTheirOwnAndNotTheMenuBars) {
  QList<QKeySequence> keys;
  for (const QAction* menu : window_->mnMain->actions()) {
    keys << QKeySequence::mnemonic(menu->text());
  }
  EXPECT_EQ(keys, QList<QKeySequence>({QKeySequence(Qt::ALT | Qt::Key_F),
                                       QKeySequence(Qt::ALT | Qt::Key_O),
                                       QKeySequence(Qt::ALT | Qt::Key_A)}));
  for (const QString& caption : {window_->bbtWrite->text(), window_->bbtEnd->text(),
                                 window_->rgAlign->title(), window_->rgZenHan->title()}) {
    EXPECT_FALSE(keys.contains(QKeySequence::mnemonic(caption))) << caption.toStdString();
    keys << QKeySequence::mnemonic(caption);
  }
  for (const QWidget* box :
       {static_cast<QWidget*>(window_->edYear), static_cast<QWidget*>(window_->edMonth),
        static_cast<QWidget*>(window_->cbFilling), static_cast<QWidget*>(window_->edBorder)}) {
    // The key is on the tooltip's first line; the fill box's second says how long it may be.
    const QString told =
        box->toolTip().section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('('), 1).chopped(1);
    // The tooltip "年 (Alt+Y)" is cut after the bracket to "Alt+Y)", loses its last character and
    // is parsed as Alt+Y. A tooltip without a bracket gives an empty text, hence an empty key,
    // which the next check reports.
    const QKeySequence key = QKeySequence::fromString(told, QKeySequence::NativeText);
    EXPECT_FALSE(key.isEmpty()) << box->objectName().toStdString();
    EXPECT_FALSE(keys.contains(key)) << box->objectName().toStdString();
    keys << key;
  }
}

TEST_F(AccessKeyTest, AltWWrites) {
  bool asked = false;
  // Set before the key is sent, so that the file dialog is met as soon as it opens; rejecting it
  // lets the click finish without a file name.
  ModalDriver::OnNext<QFileDialog>([&asked](QFileDialog* dialog) {
    asked = true;
    dialog->reject();
  });
  // A button's key presses it as a click does, shown for a moment first.
  QTest::keyClick(window_.get(), Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked; })) << "書き出し opened the save dialog";
}

TEST_F(AccessKeyTest, AltXEnds) {
  QTest::keyClick(window_.get(), Qt::Key_X, Qt::AltModifier);
  // The wait is needed because the button is pressed for a moment before its click takes effect.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->isVisible(); }))
      << "終了 closed the window";
}

// The captions with their keys fit the designed sizes: the buttons' text and
// glyph within 89 x 25 and 83 x 25, the groups' titles within their frames.
TEST_F(AccessKeyTest, CaptionsFitTheDesignedSizes) {
  for (const QPushButton* button : {window_->bbtWrite, window_->bbtEnd}) {
    // The ampersand marks the access key and is not drawn, so it must not count in the measured
    // width.
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    QStyleOptionButton option;
    // initFrom copies the state the widget shares with others, such as its rectangle, font and
    // palette. The text and the icon belong to the button and have to be set by hand.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The style draws the glyph, 4 pixels, then the text.
    const int needed =
        button->iconSize().width() + 4 + QFontMetrics(button->font()).horizontalAdvance(shown);
    EXPECT_LE(needed, room.width()) << shown.toStdString();
  }
  EXPECT_EQ(window_->bbtWrite->size(), QSize(89, 25));
  EXPECT_EQ(window_->bbtEnd->size(), QSize(83, 25));
  for (const RadioGroup* group : {window_->rgAlign, window_->rgZenHan}) {
    const QString shown = QString(group->title()).remove(QLatin1Char('&'));
    // Keeps 16 pixels of the group's width for the frame on either side of its title.
    EXPECT_LE(QFontMetrics(group->font()).horizontalAdvance(shown) + 16, group->width())
        << shown.toStdString();
  }
}

// Each box's caption, with its key where shown, ends before the control beside it.
TEST_F(AccessKeyTest, BoxCaptionsEndBeforeTheControlBesideThem) {
  const std::pair<const QLabel*, const QWidget*> captions[] = {
      {window_->Label1, window_->edMonth},
      {window_->Label2, window_->Label3},
      {window_->Label3, window_->cbFilling},
      {window_->Label4, window_->edBorder}};
  int shown = 0;
  // Two limits per label: the drawn text must end before the neighbour starts, and the label's own
  // rectangle must not reach over it. The text is measured without its ampersand, because a text
  // wider than its label would not show in the geometry.
  for (const auto& [label, beside] : captions) {
    const QString drawn = QString(label->text()).remove(QLatin1Char('&'));
    EXPECT_LT(label->x() + QFontMetrics(label->font()).horizontalAdvance(drawn), beside->x())
        << drawn.toStdString();
    EXPECT_LE(label->geometry().right(), beside->x()) << drawn.toStdString();
    if (!QKeySequence::mnemonic(label->text()).isEmpty()) ++shown;
  }
  EXPECT_GE(shown, 1) << "月(M) has the room";
}

TEST_F(AccessKeyTest, WindowFitsItsScreenNearestTheDesignedPlace) {
  // The offscreen screen is 800 pixels wide, too narrow for the window at 345.
  const QRect available = window_->screen()->availableGeometry();
  // A precondition: on a screen wide enough for x = 345 the window would not have to move, and the
  // checks below would test nothing.
  ASSERT_GT(345 + window_->width(), available.right());
  EXPECT_TRUE(available.contains(window_->frameGeometry()));
  EXPECT_EQ(window_->pos().y(), 227) << "it fits from top to bottom";
  EXPECT_LT(window_->pos().x(), 345);
  // Flush with the right edge would be the smallest move; 20 pixels are allowed for the window's
  // frame.
  EXPECT_GE(window_->pos().x(), available.right() - window_->width() - 20) << "moved the least";
}

TEST_F(AccessKeyTest, ErrorBoxIsWideEnoughForItsCaption) {
  int width = 0;
  QFont titleFont;
  int titleBar = 0;
  // The measures are taken inside the callback, while the box is up, and kept in locals for the
  // comparison after it has closed. The font is made bold before measuring, so the caption is
  // reckoned at its wider form.
  ModalDriver::OnNext<QMessageBox>([&](QMessageBox* box) {
    width = box->width();
    titleFont = box->font();
    titleFont.setBold(true);
    titleBar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    box->button(QMessageBox::Ok)->click();
  });
  // The folder "gone" does not exist, so the write fails and brings up the error box.
  SaveAs(PathFor(QStringLiteral("gone/page.htm")));  // a short message: ﾊﾟｽが見つかりません.
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  ASSERT_GT(width, 0) << "the error box was shown";
  // The caption's width plus three title bar heights leaves room beside the text for the title
  // bar's buttons.
  EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("Make Sorvane")) +
                       3 * titleBar);
}

}  // namespace
