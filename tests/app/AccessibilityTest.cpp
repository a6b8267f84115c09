#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "TCalendar.h"

namespace {

class AccessibilityTest : public MainWindowFixture {};

QString AccessibleText(QWidget* widget, QAccessible::Text t = QAccessible::Name) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QString() : face->text(t);
}

TEST_F(AccessibilityTest, EveryControlHasAnAccessibleName) {
  int checked = 0;
  for (QWidget* widget : window_->findChildren<QWidget*>()) {
    if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window_.get())) continue;
    if (widget->parentWidget() == window_->cbFilling) continue;  // the combo box speaks for it
    EXPECT_FALSE(AccessibleText(widget).isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    ++checked;
  }
  EXPECT_EQ(checked, 14) << "the calendar, 4 boxes, 5 radio buttons, 2 buttons, 2 spinners";
  for (QToolButton* arrow : {window_->udYear->UpArrow(), window_->udYear->DownArrow(),
                             window_->udMonth->UpArrow(), window_->udMonth->DownArrow()}) {
    EXPECT_FALSE(AccessibleText(arrow).isEmpty());
  }
}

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
  EXPECT_EQ(table->text(QAccessible::Name), "カレンダー");
  EXPECT_EQ(table->text(QAccessible::Value), "2024年5月15日");
  ASSERT_EQ(table->childCount(), 49);

  QAccessibleInterface* sunday = table->child(0);
  EXPECT_EQ(sunday->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(sunday->text(QAccessible::Name), "日");

  QAccessibleInterface* today = table->child(3 * 7 + 3);  // 15 May 2024: row 3, Wednesday
  EXPECT_EQ(today->role(), QAccessible::Cell);
  EXPECT_EQ(today->text(QAccessible::Name), "15");
  EXPECT_EQ(today->text(QAccessible::Description), "2024年5月15日");
  EXPECT_TRUE(today->state().selected);
  EXPECT_EQ(table->focusChild(), today);
  EXPECT_EQ(table->indexOfChild(today), 24);
  EXPECT_FALSE(table->child(7)->state().selectable) << "the empty cell before the 1st";

  QTest::keyClick(window_->calMain, Qt::Key_Right);
  EXPECT_EQ(table->text(QAccessible::Value), "2024年5月16日");
  EXPECT_FALSE(today->state().selected);
  EXPECT_TRUE(table->child(3 * 7 + 4)->state().selected);
  const QPoint centre = table->child(4 * 7 + 1)->rect().center();
  EXPECT_EQ(table->childAt(centre.x(), centre.y()), table->child(4 * 7 + 1));
}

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
  QTest::keyClick(window_->bbtWrite, Qt::Key_Return);
  EXPECT_TRUE(dialogShown) << "書き出し opened the save dialog";

  QTest::keyClick(window_->bbtEnd, Qt::Key_Return);
  EXPECT_FALSE(window_->isVisible()) << "終了 closed the window";
}

}  // namespace
