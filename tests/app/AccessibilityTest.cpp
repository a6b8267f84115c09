/*
 * Checks what a screen reader and a keyboard user get from the main window: names for the
 * controls, the calendar as a table of cells, a visible focus on the spinners, the window's icon
 * and Enter on the buttons. The accessible texts are asked of Qt's QAccessible interfaces, the way
 * a platform's bridge reads them. The calendar tests count on May 2024 with the 15th selected, and
 * their child numbers are row * 7 + column with the weekday names in row 0.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "TestPalettes.h"
#include "controls/TCalendar.h"
#include "controls/TUpDown.h"
#include "look/Contrast.h"

namespace {

class AccessibilityTest : public MainWindowFixture {};

// Gives an empty text both for a widget without an interface and for one without a name, so a
// check for emptiness covers the two.
QString AccessibleText(QWidget* widget, QAccessible::Text t = QAccessible::Name) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QString() : face->text(t);
}

TEST_F(AccessibilityTest, EveryControlHasAnAccessibleName) {
  int checked = 0;
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    // isVisibleTo asks whether the widget would show if the window did, which leaves out parts
    // that are hidden on purpose.
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window_.get())) continue;
    if (widget->parentWidget() == window_->cbFilling) continue;  // the combo box speaks for it
    EXPECT_FALSE(AccessibleText(widget).isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    ++checked;
  }
  // The exact count keeps the loop honest: if the filter above let nothing through, the name
  // checks would pass without testing anything. A new tab stop has to be added to the sum 1 + 4 +
  // 5 + 2 + 2.
  EXPECT_EQ(checked, 14) << "the calendar, 4 boxes, 5 radio buttons, 2 buttons, 2 spinners";
  // The count above has the two spinners but not their arrows, so the arrows' names are checked on
  // their own.
  for (QToolButton* arrow : {window_->udYear->UpArrow(), window_->udYear->DownArrow(),
                             window_->udMonth->UpArrow(), window_->udMonth->DownArrow()}) {
    EXPECT_FALSE(AccessibleText(arrow).isEmpty());
  }
}

// The buddy link does two jobs: the label's access key moves the focus to the box, and the box
// takes its accessible name from the label.
TEST_F(AccessibilityTest, LabelsAreTheBuddiesOfTheirBoxes) {
  EXPECT_EQ(window_->Label1->buddy(), window_->edYear);
  EXPECT_EQ(window_->Label2->buddy(), window_->edMonth);
  EXPECT_EQ(window_->Label3->buddy(), window_->cbFilling);
  EXPECT_EQ(window_->Label4->buddy(), window_->edBorder);
  EXPECT_EQ(AccessibleText(window_->edYear), "年");
  EXPECT_EQ(AccessibleText(window_->edBorder), "ボーダー");
}

TEST_F(AccessibilityTest, CalendarReadsAsATableOfNamedCells) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->calMain);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "カレンダー 2024年5月");
  EXPECT_EQ(table->text(QAccessible::Value), "2024年5月15日");
  // Seven columns by seven rows: the weekday names and six weeks.
  ASSERT_EQ(table->childCount(), 49);

  QAccessibleInterface* sunday = table->child(0);
  EXPECT_EQ(sunday->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(sunday->text(QAccessible::Name), "日");

  QAccessibleInterface* today = table->child(3 * 7 + 3);  // 15 May 2024: row 3, Wednesday
  EXPECT_EQ(today->role(), QAccessible::Cell);
  EXPECT_EQ(today->text(QAccessible::Name), "5月15日 水曜日");
  EXPECT_EQ(today->text(QAccessible::Description), "2024年5月15日");
  EXPECT_TRUE(today->state().selected);
  EXPECT_EQ(table->focusChild(), today);
  EXPECT_EQ(table->indexOfChild(today), 24);
  EXPECT_FALSE(table->child(7)->state().selectable) << "the empty cell before the 1st";

  QTest::keyClick(window_->calMain, Qt::Key_Right);
  EXPECT_EQ(table->text(QAccessible::Value), "2024年5月16日");
  // The same interface pointer is asked again after the key press, so the cell must work out its
  // state when asked and not keep the old one.
  EXPECT_FALSE(today->state().selected);
  EXPECT_TRUE(table->child(3 * 7 + 4)->state().selected);
  // Accessible rectangles are in screen coordinates, and childAt takes the same, so the centre can
  // be passed on unchanged. It has to lead back to the cell it came from.
  const QPoint centre = table->child(4 * 7 + 1)->rect().center();
  EXPECT_EQ(table->childAt(centre.x(), centre.y()), table->child(4 * 7 + 1));
}

TEST_F(AccessibilityTest, HolidaysAreNamedInTheCellsDescription) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window_->calMain);
  ASSERT_NE(table, nullptr);
  // May 2024 starts on a Wednesday: the 6th is in row 2, column 1.
  EXPECT_EQ(table->child(2 * 7 + 1)->text(QAccessible::Description), "2024年5月6日 振替休日");
  EXPECT_EQ(table->child(1 * 7 + 5)->text(QAccessible::Description), "2024年5月3日 憲法記念日");
  EXPECT_EQ(table->child(2 * 7 + 2)->text(QAccessible::Description), "2024年5月7日");

  // With Monday first, a date moves one column to the left: 1 May goes from column 3 to 2, and the
  // 6th from column 1 to 0. Sunday goes to the last column.
  window_->calMain->SetStartOfWeek(1);  // the cells read the new layout
  EXPECT_EQ(table->child(0)->text(QAccessible::Name), "月");
  EXPECT_EQ(table->child(6)->text(QAccessible::Name), "日");
  EXPECT_EQ(table->child(1 * 7 + 2)->text(QAccessible::Name), "5月1日 水曜日");
  EXPECT_EQ(table->child(2 * 7 + 0)->text(QAccessible::Description), "2024年5月6日 振替休日");
  EXPECT_EQ(table->focusChild(), table->child(3 * 7 + 2)) << "the 15th, a Wednesday";
}

// ---- the spinners' focus ----

struct PaletteCase : NamedCase {
  QPalette (*palette)();
};

class SpinnerFocusTest : public MainWindowFixture,
                         public testing::WithParamInterface<PaletteCase> {};

// Tab stops on a spinner show: a frame around its arrows that reads against
// what surrounds it, gone again when focus leaves.
TEST_P(SpinnerFocusTest, FocusShowsAsAFrameAroundTheArrows) {
  window_->setPalette(GetParam().palette());
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  for (TUpDown* spinner : {window_->udYear, window_->udMonth}) {
    // Takes the focus off the spinner first, so that the first picture is a true unfocused one to
    // compare with.
    window_->edYear->setFocus();
    const QImage unfocused = spinner->grab().toImage();
    spinner->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(spinner->hasFocus());
    const QImage focused = spinner->grab().toImage();
    window_->edBorder->setFocus();
    EXPECT_EQ(spinner->grab().toImage(), unfocused) << "the frame goes with the focus";

    const int w = focused.width(), h = focused.height();
    // The frame's colour is read from the picture, at the left edge, and the other sides are
    // compared with it. The test thus holds for whatever colour the palette leads to.
    const QColor frame = focused.pixelColor(0, h / 4);
    const QColor face = spinner->palette().color(QPalette::Button);
    const QColor window = spinner->palette().color(QPalette::Window);
    // All four sides, two pixels deep.
    for (const QPoint at :
         {QPoint(0, h / 4), QPoint(1, 3 * h / 4), QPoint(w - 1, h / 2), QPoint(w - 2, h / 4),
          QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h - 1), QPoint(w / 2, h - 2)}) {
      EXPECT_EQ(focused.pixel(at), frame.rgb()) << at.x() << "," << at.y();
      // The same points must differ without the focus; otherwise an ordinary border would pass for
      // the focus frame.
      EXPECT_NE(unfocused.pixel(at), frame.rgb()) << at.x() << "," << at.y();
    }
    EXPECT_GE(ContrastRatio(frame, face), kMinimumContrast);
    EXPECT_GE(ContrastRatio(frame, window), kMinimumContrast);
    // The frame fills columns 0 and 1, so column 2 is the first pixel inside it.
    EXPECT_GE(ContrastRatio(frame, focused.pixelColor(2, h / 4)), kMinimumContrast)
        << "against the arrow it frames";
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, SpinnerFocusTest,
                         testing::Values(PaletteCase{{"Light"}, LightPalette},
                                         PaletteCase{{"Dark"}, DarkPalette}),
                         CaseName());

TEST_F(AccessibilityTest, WindowCarriesTheProgramIcon) {
  EXPECT_FALSE(window_->windowIcon().isNull());
  EXPECT_FALSE(window_->windowIcon().pixmap(32).isNull());
}

TEST_F(AccessibilityTest, EnterPressesTheFocusedButton) {
  bool dialogShown = false;
  ModalDriver::OnNext<QDialog>([&dialogShown](QDialog* dialog) {
    dialogShown = true;
    dialog->reject();
  });
  // The key goes straight to the button, without Alt or a default button being involved.
  QTest::keyClick(window_->bbtWrite, Qt::Key_Return);
  EXPECT_TRUE(dialogShown) << "書き出し opened the save dialog";

  QTest::keyClick(window_->bbtEnd, Qt::Key_Return);
  EXPECT_FALSE(window_->isVisible()) << "終了 closed the window";
}

}  // namespace
