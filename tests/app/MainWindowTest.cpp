/*
 * Checks a newly made main window against its design: starting values, geometry, texts, tab order,
 * the selected day's colours, the save dialog's settings and the close button. gtest makes a new
 * fixture object for each test, so a test may change window_ without touching the next one. The
 * table-driven suites take rows built on NamedCase, whose name field also finds the control in the
 * layout suite. Tests that run a modal dialog queue their ModalDriver handler first, because
 * exec() does not return until that handler has closed the dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "dialogs/TAboutBox.h"
#include "look/SelectionColours.h"

namespace {

class MainWindowTest : public MainWindowFixture {};

// The boxes and the spinners are checked apart: the year stands as the text "2024" in edYear and
// as the number 2024 in udYear. A changed kToday means changed literals here.
TEST_F(MainWindowTest, FormCreateFillsTodayAndTheDefaults) {
  EXPECT_EQ(window_->edYear->text(), "2024");
  EXPECT_EQ(window_->edMonth->text(), "5");
  EXPECT_EQ(window_->udYear->Position(), 2024);
  EXPECT_EQ(window_->udMonth->Position(), 5);
  EXPECT_EQ(window_->rgAlign->ItemIndex(), 0);
  EXPECT_EQ(window_->rgZenHan->ItemIndex(), 0);
  EXPECT_EQ(window_->cbFilling->currentText(), "*");
  EXPECT_EQ(window_->edBorder->text(), "1");
  EXPECT_EQ(window_->calMain->Year(), 2024);
  EXPECT_EQ(window_->calMain->Month(), 5);
  EXPECT_EQ(window_->calMain->Day(), 15);
}

TEST_F(MainWindowTest, FixedSizeWindowWithOnlyACloseBox) {
  EXPECT_EQ(window_->windowTitle(), "Make Sorvane");
  EXPECT_EQ(window_->centralWidget()->size(), QSize(457, 271));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize()) << "not resizable";
  const Qt::WindowFlags flags = window_->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window_->mnMain->actions().size(), 3) << "ファイル, 書式 and About";
}

// One designed control, looked up by its object name. The rectangle is left, top, width and height
// in its parent's coordinates, and the inner braces of a row fill the NamedCase base.
struct ControlCase : NamedCase {
  QRect geometry;
  int fontPixels;
};

class ControlLayoutTest : public MainWindowFixture,
                          public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlLayoutTest, SitsWhereTheDesignPutsIt) {
  const auto* control = window_->centralWidget()->findChild<QWidget*>(GetParam().name);
  ASSERT_NE(control, nullptr);
  if (qobject_cast<const QLabel*>(control) != nullptr) {
    // A label sizes itself to its text from its designed left and top.
    EXPECT_EQ(control->pos(), GetParam().geometry.topLeft());
  } else {
    EXPECT_EQ(control->geometry(), GetParam().geometry);
  }
  // pixelSize() is -1 for a font set in points, so this also demands that the control's font is
  // given in pixels.
  EXPECT_EQ(control->font().pixelSize(), GetParam().fontPixels);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlLayoutTest,
                         testing::Values(ControlCase{{"Bevel1"}, {0, 0, 457, 271}, 12},
                                         ControlCase{{"Label1"}, {199, 14, 19, 19}, 19},
                                         ControlCase{{"Label2"}, {263, 14, 19, 19}, 19},
                                         ControlCase{{"Label3"}, {328, 16, 64, 16}, 16},
                                         ControlCase{{"Label4"}, {328, 48, 60, 16}, 16},
                                         ControlCase{{"calMain"}, {40, 40, 281, 177}, 15},
                                         ControlCase{{"edYear"}, {104, 12, 81, 23}, 15},
                                         ControlCase{{"udYear"}, {185, 12, 15, 23}, 12},
                                         ControlCase{{"edMonth"}, {220, 12, 25, 23}, 15},
                                         ControlCase{{"udMonth"}, {245, 12, 15, 23}, 12},
                                         ControlCase{{"cbFilling"}, {396, 15, 41, 20}, 12},
                                         ControlCase{{"edBorder"}, {396, 44, 41, 20}, 12},
                                         ControlCase{{"rgAlign"}, {332, 76, 109, 81}, 15},
                                         ControlCase{{"rgZenHan"}, {332, 164, 109, 57}, 15},
                                         ControlCase{{"bbtWrite"}, {256, 232, 89, 25}, 12},
                                         ControlCase{{"bbtEnd"}, {360, 232, 83, 25}, 12}),
                         CaseName());

TEST_F(MainWindowTest, NoLabelOfEitherWindowCutsItsText) {
  for (const QWidget* window :
       {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(window_->AboutBox)}) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;  // the icon
      const QFontMetrics metrics(label->font());
      const std::string name = label->objectName().toStdString();
      // The ampersand marks the shortcut letter and takes no room: "月(&M)" is measured as "月(M)".
      const QString shown = QString(label->text()).remove(QLatin1Char('&'));  // as drawn
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
      } else {
        EXPECT_GE(label->width(), metrics.horizontalAdvance(shown)) << name;
        EXPECT_GE(label->height(), metrics.height()) << name;
      }
      // A label can be wide enough for its text and still run past its parent's edge, where it
      // would be clipped.
      EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name;
    }
  }
}

struct SelectionCase : NamedCase {
  const char* highlight;  // empty: the application's own palette
  const char* highlightedText;
};

class SelectedDayTest : public MainWindowFixture,
                        public testing::WithParamInterface<SelectionCase> {
 protected:
  // The colour of the selected day's cell, just inside its grid lines, and the cell's picture.
  QColor SelectedBackground(QImage* cellPicture) const {
    // Row 0 holds the weekday names, so the search covers rows 1 to 6. With today at the 15th it
    // stops at the first cell whose text is "15".
    const TCalendar& calendar = *window_->calMain;
    for (int row = 1; row < 7; ++row) {
      for (int column = 0; column < 7; ++column) {
        if (calendar.CellText(column, row) != std::to_string(calendar.Day())) continue;
        const QRect cell = calendar.CellRect(column, row);
        const QImage picture = window_->calMain->grab().toImage();
        *cellPicture = picture.copy(cell);
        return picture.pixelColor(cell.topLeft() + QPoint(1, 1));
      }
    }
    // ASSERT macros need a function returning void, so the failure is recorded here and an invalid
    // colour returned; the picture is left untouched.
    ADD_FAILURE() << "no selected cell";
    return {};
  }
};

TEST_P(SelectedDayTest, IsDrawnInTheActiveHighlightReadablyWithOrWithoutFocus) {
  if (*GetParam().highlight != '\0') {
    // The palette goes on the calendar before the expected colours are worked out, so From() sees
    // the same palette that the drawing uses.
    QPalette palette = window_->calMain->palette();
    palette.setColor(QPalette::Highlight, QColor(GetParam().highlight));
    palette.setColor(QPalette::HighlightedText, QColor(GetParam().highlightedText));
    window_->calMain->setPalette(palette);
  }
  const SelectionColours expected = SelectionColours::From(window_->calMain->palette());
  EXPECT_GE(ContrastRatio(expected.background, expected.text), kMinimumContrast);

  // hasFocus() is true only in the active window, so without this wait the calendar could not
  // count as focused further down.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  window_->edYear->setFocus();  // after typing a year, as users do
  ASSERT_FALSE(window_->calMain->hasFocus());
  QImage unfocused, focused;
  EXPECT_EQ(SelectedBackground(&unfocused).rgb(), expected.background.rgb());
  window_->calMain->setFocus();
  ASSERT_TRUE(window_->calMain->hasFocus());
  EXPECT_EQ(SelectedBackground(&focused).rgb(), expected.background.rgb());
  EXPECT_NE(focused, unfocused) << "focus shows as a frame";
}

// White on #cce8ff has a contrast of about 1.27 to 1, while #303030 on #ffe08a has about 10 to 1,
// so the rows try a pair that is hard to read as well as one that is clear.
INSTANTIATE_TEST_SUITE_P(Palettes, SelectedDayTest,
                         testing::Values(SelectionCase{{"Default"}, "", ""},
                                         SelectionCase{{"LightHighlight"}, "#cce8ff", "#ffffff"},
                                         SelectionCase{
                                             {"DarkTextOnPaleHighlight"}, "#ffe08a", "#303030"}),
                         CaseName());

// The ratio is the lighter luminance plus 0.05 over the darker plus 0.05. Black and white give
// 1.05 / 0.05 = 21, equal colours give 1, and #767676, with a luminance near 0.181, gives 1.05 /
// 0.231, about 4.54.
TEST(SelectionColoursTest, ContrastFollowsWcag) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::white), 1.0);
  EXPECT_NEAR(ContrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01);
  QPalette readable;
  readable.setColor(QPalette::Highlight, QColor("#0b3d91"));
  readable.setColor(QPalette::HighlightedText, Qt::white);
  EXPECT_EQ(SelectionColours::From(readable).background, QColor("#0b3d91")) << "kept as it is";
}

TEST_F(MainWindowTest, TextsAndItemsAsDesigned) {
  EXPECT_EQ(window_->Label1->text(), "年");
  // 月 has the room for its key up to 充填文字; the other captions have none (the
  // control beside each begins too near), and their keys are window shortcuts.
  EXPECT_EQ(window_->Label2->text(), "月(&M)");
  EXPECT_EQ(window_->Label3->text(), "充填文字");
  EXPECT_EQ(window_->Label4->text(), "ボーダー");
  EXPECT_EQ(window_->bbtWrite->text(), "書き出し(&W)");
  EXPECT_EQ(window_->bbtEnd->text(), "終了(&X)");
  EXPECT_FALSE(window_->bbtWrite->icon().isNull());
  EXPECT_FALSE(window_->bbtEnd->icon().isNull());
  EXPECT_EQ(window_->rgAlign->title(), "位置(&P)");
  EXPECT_EQ(window_->rgAlign->Item(0)->text(), "左寄せ");
  EXPECT_EQ(window_->rgAlign->Item(1)->text(), "中央");
  EXPECT_EQ(window_->rgAlign->Item(2)->text(), "右寄せ");
  EXPECT_EQ(window_->rgZenHan->title(), "全角・半角(&Z)");
  EXPECT_EQ(window_->rgZenHan->Item(0)->text(), "半角");
  EXPECT_EQ(window_->rgZenHan->Item(1)->text(), "全角");
  ASSERT_EQ(window_->cbFilling->count(), 2);
  EXPECT_EQ(window_->cbFilling->itemText(0), "*");
  EXPECT_EQ(window_->cbFilling->itemText(1), "/");
  EXPECT_TRUE(window_->cbFilling->isEditable());
}

TEST_F(MainWindowTest, TabOrderFollowsTheDesign) {
  // Serves twice: as the set of controls an inner widget is traced back to, and as the order they
  // must come in. The spinners follow both buttons here, although they stand beside the year and
  // month boxes.
  const QList<QWidget*> expected{window_->calMain,   window_->edYear,   window_->edMonth,
                                 window_->cbFilling, window_->edBorder, window_->rgAlign,
                                 window_->bbtWrite,  window_->bbtEnd,   window_->udYear,
                                 window_->udMonth,   window_->rgZenHan};
  // Walk the focus chain from the calendar as Tab does, naming each control
  // that takes focus after the designed control it belongs to.
  QList<QWidget*> order;
  QWidget* w = window_->calMain;
  // The focus chain is a ring, so the walk ends on coming back to the calendar.
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_.get())) {
      QWidget* owner = w;
      while (owner != nullptr && !expected.contains(owner)) owner = owner->parentWidget();
      // A radio group's buttons may take focus one after another but belong to one control, so
      // neighbours with the same owner count once. A control reached again later would be listed
      // twice and fail the comparison.
      if (owner != nullptr && (order.isEmpty() || order.back() != owner)) order << owner;
    }
    w = w->nextInFocusChain();
  } while (w != window_->calMain);
  EXPECT_EQ(order, expected);
}

TEST_F(MainWindowTest, SaveDialogAsksForAnHtmlFileWithoutItsOwnOverwritePrompt) {
  QFileDialog* dialog = window_->SaveDialog();
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->defaultSuffix(), "htm");
  // The window asks the overwrite question itself; with the dialog's own prompt left on, the user
  // would be asked twice.
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  ModalDriver::OnNext<QFileDialog>([](QFileDialog* shown) {
    // This is the object name inside Qt's own file dialog; a native platform dialog has no such
    // child.
    auto* filter = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->currentText(), "HTMLファイル (*.htm,*.html)");
    shown->reject();
  });
  dialog->exec();
}

TEST_F(MainWindowTest, SaveDialogListsHtmAndHtmlFilesOnly) {
  for (const char* name : {"a.htm", "b.html", "c.txt"}) {
    QFile file(PathFor(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QStringList listed;
  ModalDriver::OnNext<QFileDialog>([&listed, this](QFileDialog* shown) {
    shown->setDirectory(PathFor(QString()));
    auto* view = shown->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // The file system model fills in the background.
    EXPECT_TRUE(
        QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 2; }));
    const QModelIndex root = view->rootIndex();
    // Takes each row present, not just two, so a c.txt let through by the filter can show up in
    // the list.
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      listed << view->model()->index(row, 0, root).data().toString();
    }
    shown->reject();
  });
  window_->SaveDialog()->exec();
  listed.sort();
  EXPECT_EQ(listed, QStringList({"a.htm", "b.html"}));
}

TEST_F(MainWindowTest, EndButtonClosesTheWindow) {
  QTest::mouseClick(window_->bbtEnd, Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
