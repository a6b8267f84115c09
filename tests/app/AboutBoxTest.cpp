/*
 * Opens the About dialog from the main window's menu entry and checks the entry's place, the
 * dialog's designed layout, the ways to end it and that both openings use one object. OpenAbout
 * hands ModalDriver a callback before it triggers the entry, because the dialog is modal and the
 * callback has to run while it is up. Each callback must end the dialog itself, since OpenAbout
 * expects it hidden once trigger() returns.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "dialogs/TAboutBox.h"

namespace {

class AboutBoxTest : public MainWindowFixture {
 protected:
  // Opens the dialog through the menu entry and runs `whileShown` on it.
  void OpenAbout(std::function<void(TAboutBox*)> whileShown) {
    // Captured by reference, so the callback must have run before OpenAbout returns; the check
    // after trigger() also fails when no dialog came up.
    bool shown = false;
    ModalDriver::OnNext<TAboutBox>([&shown, whileShown](TAboutBox* box) {
      shown = true;
      EXPECT_TRUE(box->isModal());
      whileShown(box);
    });
    window_->About1->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window_->AboutBox->isVisible());
  }
};

TEST_F(AboutBoxTest, MenuBarEndsWithTheAboutEntry) {
  ASSERT_FALSE(window_->mnMain->actions().isEmpty());
  EXPECT_EQ(window_->mnMain->actions().back(), window_->About1);
  EXPECT_EQ(window_->About1->text(), "&About");
  EXPECT_EQ(window_->About1->menu(), nullptr);
}

TEST_F(AboutBoxTest, ShowsTheVersionAsDesigned) {
  OpenAbout([](TAboutBox* box) {
    EXPECT_EQ(box->windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(box->size(), QSize(298, 213));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_EQ(box->Panel1->geometry(), QRect(8, 8, 281, 161));
    EXPECT_EQ(box->ProgramIcon->geometry(), QRect(8, 8, 65, 57));
    EXPECT_FALSE(box->ProgramIcon->pixmap().isNull());
    EXPECT_EQ(box->ProductName->text(), "Sorvane");
    EXPECT_EQ(box->ProductName->pos(), QPoint(88, 16));
    EXPECT_EQ(box->Version->text(), "Version 0.2");
    EXPECT_EQ(box->Version->pos(), QPoint(88, 40));
    EXPECT_EQ(box->Copyright->pos(), QPoint(8, 80));
    EXPECT_EQ(box->Comments->pos(), QPoint(8, 104));
    EXPECT_TRUE(box->Comments->wordWrap());
    EXPECT_EQ(box->OKButton->text(), "OK");
    EXPECT_EQ(box->OKButton->geometry(), QRect(111, 180, 75, 25));
    EXPECT_TRUE(box->OKButton->isDefault());
    const QPoint centre = box->screen()->availableGeometry().center();
    // Two pixels of slack absorb the rounding when odd widths and heights are halved.
    EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2) << "centred";
    box->OKButton->click();
  });
}

TEST_F(AboutBoxTest, OkEnterAndTheCloseBoxEndIt) {
  OpenAbout([](TAboutBox* box) { QTest::mouseClick(box->OKButton, Qt::LeftButton); });
  EXPECT_EQ(window_->AboutBox->result(), QDialog::Accepted);
  OpenAbout([](TAboutBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_EQ(window_->AboutBox->result(), QDialog::Accepted);
  // For the close box and Escape the check is OpenAbout's own: the dialog is no longer visible
  // afterwards.
  OpenAbout([](TAboutBox* box) { box->close(); });
  OpenAbout([](TAboutBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
}

TEST_F(AboutBoxTest, EveryOpeningUsesTheSameDialog) {
  QList<TAboutBox*> opened;
  OpenAbout([&opened](TAboutBox* box) {
    opened << box;
    box->OKButtonClick();
  });
  OpenAbout([&opened](TAboutBox* box) {
    opened << box;
    box->OKButtonClick();
  });
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_EQ(opened[0], window_->AboutBox);
}

}  // namespace
