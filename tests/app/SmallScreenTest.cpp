// Every window the program opens on a small screen at a high scale: a
// 1366 x 768 screen at 150 % or 200 % (the offscreen platform's screen as its
// configuration file sets it, with window frames), where each window, frame
// included, stays inside the screen's free area and shows its controls whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenCommand.h"
#include "PictureCommands.h"
#include "dialogs/BusinessDaysDialog.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/PictureDialog.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TSaveDialog.h"
#include "drawing/PreviewWindow.h"

namespace {

// The names of the controls a window must show whole, each a child of it.
using ControlNames = std::vector<const char*>;

// Gathers what the rows share: SetUp proves the screen is the small one, and ExpectWhollyOnScreen
// judges a window while it is up. The rows below are lambdas outside the class, so the
// using-declarations make the helpers they call public.
class SmallScreenTest : public MainWindowFixture {
 public:
  // For the rows that open a window.
  using MainWindowFixture::MakeFile;
  using MainWindowFixture::PathFor;
  using MainWindowFixture::SaveAs;

 protected:
  // The screen is tested before any row runs. A failed ASSERT here makes GoogleTest skip the test
  // body, so a wrong configuration shows up as such and not as windows that happen to fit.
  void SetUp() override {
    MainWindowFixture::SetUp();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The configuration took: the screen has 1366 x 768 pixels at a scale above 100 %.
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    // Qt gives the geometry in whole device-independent pixels, so the product can miss by one. At
    // 150 % a width of 911 gives 1366.5, while at 200 % 683 gives 1366 exactly.
    ASSERT_NEAR(pixels.width(), 1366, 1) << "rounded at 150 %";
    ASSERT_NEAR(pixels.height(), 768, 1);
    // At a scale of 100 % the windows would have far more room and the rows would prove little.
    ASSERT_GE(screen->devicePixelRatio(), 1.5);
  }

  // The window, frame included, lies in the screen's free area, and so do the
  // named controls, each whole inside the window.
  static void ExpectWhollyOnScreen(const QWidget* window, const ControlNames& controls) {
    // Both rectangles are in global device-independent pixels, so they compare without scaling.
    // The available area leaves out what the system reserves, such as a task bar.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << window->objectName().toStdString() << " frame "
                                           << Text(frame) << " on " << Text(available);
    // A window without a frame has equal rectangles here, and the test above would then have
    // measured the contents alone.
    EXPECT_NE(frame, window->geometry()) << "the frame is counted";
    for (const char* name : controls) {
      // The search goes by object name through all descendants, so a control may sit inside nested
      // containers. A missing one ends this function only: the remaining names are skipped, but
      // the caller still goes on to close the dialog.
      const auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_TRUE(control->isVisible()) << name;
      // A control's own position is relative to its parent, so its corner is mapped to the screen
      // before it is compared with the window.
      const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
      // Visibility does not tell of clipping: a control pushed past the edge still counts as
      // visible. Its whole rectangle must therefore lie in the window's inner area, without the
      // frame.
      EXPECT_TRUE(window->geometry().contains(onScreen)) << name << " " << Text(onScreen);
      // Tested apart from the window, so that when the window hangs over the edge the message
      // names the controls that are lost with it.
      EXPECT_TRUE(available.contains(onScreen)) << name << " " << Text(onScreen);
    }
  }

  // Writes size first, then position: a rectangle at (10, 20) of 300 by 200 reads "300x200+10+20",
  // and an x of -5 reads "+-5".
  static std::string Text(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
           std::to_string(rect.x()) + "+" + std::to_string(rect.y());
  }
};

// How the user opens a window, and what of it must show.
struct WindowCase : NamedCase {
  // Opens the window from `window` and runs `check` on it while it is shown.
  void (*open)(SmallScreenTest& test, TfrmMain& window, const std::function<void(QWidget*)>& check);
  // Object names, looked up with findChild. With an empty list only the window's frame is checked.
  ControlNames controls;
};

class SmallScreenWindowTest : public SmallScreenTest,
                              public testing::WithParamInterface<WindowCase> {};

// The check is handed to the row as a callback because a dialog has to be measured while it is
// open, and by the time the row returns it has been closed again.
TEST_P(SmallScreenWindowTest, FitsTheFreeAreaFrameIncluded) {
  bool checked = false;
  // The flag is set only when the row really runs the check. Without it, a row whose window never
  // appeared would pass with nothing measured.
  GetParam().open(*this, *window_, [&checked](QWidget* shown) {
    checked = true;
    ExpectWhollyOnScreen(shown, GetParam().controls);
  });
  ModalDriver::CancelPending();
  EXPECT_TRUE(checked) << "the window was shown";
}

// A dialog the write command opens: checked, then closed as a user would.
template <typename Dialog>
void CheckNext(const std::function<void(QWidget*)>& check,
               const std::function<void(Dialog*)>& close) {
  // Both functions are captured by value, since the handler runs after this call has returned and
  // the temporaries passed to it are gone. The check comes before the close, as a closed dialog
  // can no longer be measured.
  ModalDriver::OnNext<Dialog>([check, close](Dialog* dialog) {
    check(dialog);
    close(dialog);
  });
}

// Shared by the rows that end at a file dialog. Rows name the dialog type in CheckNext's angle
// brackets, as it cannot be deduced from a plain function or a lambda.
void Cancel(QFileDialog* dialog) {
  dialog->reject();
}

// A row for a modal dialog first arms its handler with CheckNext and then triggers the action,
// because the dialog is met while the trigger is still running. The lambdas capture nothing, which
// lets them convert to the plain function pointer in WindowCase; all they need comes in as
// arguments.
INSTANTIATE_TEST_SUITE_P(
    Windows, SmallScreenWindowTest,
    testing::Values(
        WindowCase{
            {"MainWindow"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // Guards against fitting the screen by shrinking the contents. The size is
              // device-independent: at 200 % it covers 914 x 542 of the screen's pixels.
              EXPECT_EQ(window.centralWidget()->size(), QSize(457, 271)) << "as designed";
              check(&window);
            },
            {"bbtWrite", "bbtEnd", "rgZenHan", "calMain"}},
        WindowCase{
            {"SaveDialog"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              CheckNext<QFileDialog>(check, Cancel);
              window.writeAction->trigger();
            },
            {"fileNameEdit", "fileTypeCombo", "buttonBox"}},
        WindowCase{
            {"SaveDialogAgain"},  // reopened at the size it grew to
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // The first opening is only closed, with an empty check; the second one is measured.
              CheckNext<QFileDialog>([](QWidget*) {}, Cancel);
              window.writeAction->trigger();
              CheckNext<QFileDialog>(check, Cancel);
              window.writeAction->trigger();
            },
            {"fileNameEdit", "buttonBox"}},
        WindowCase{
            {"OpenDialog"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              CheckNext<QFileDialog>(check, Cancel);
              window.openCommand->openAction->trigger();
            },
            {"fileNameEdit", "buttonBox"}},
        WindowCase{
            {"BusinessDaysDialog"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              CheckNext<BusinessDaysDialog>(check,
                                            [](BusinessDaysDialog* dialog) { dialog->reject(); });
              window.businessDaysCommands->businessDaysAction->trigger();
            },
            {"showCheck", "closingGroup"}},
        WindowCase{
            {"DayNote"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              CheckNext<QInputDialog>(check, [](QInputDialog* dialog) { dialog->reject(); });
              window.businessDaysCommands->dayClosedAction->trigger();
            },
            {}},
        WindowCase{
            {"PrintPreview"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // A fixed list keeps the row independent of the printers on the machine. With an
              // empty list the same action leads to the question of the NoPrinterQuestion row
              // instead.
              window.Printing().SetPrinterNames(
                  [] { return QStringList{QStringLiteral("Office")}; });
              CheckNext<QPrintPreviewDialog>(check,
                                             [](QPrintPreviewDialog* dialog) { dialog->reject(); });
              window.printAction->trigger();
            },
            {"titleBox", "printButton"}},
#ifndef _WIN32  // Windows' print dialog is the system's own, placed by the system
        WindowCase{
            {"PrintDialog"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              window.Printing().SetPrinterNames(
                  [] { return QStringList{QStringLiteral("Office")}; });
              // The preview is only a step on the way here, so its check is empty and its close
              // function does the work.
              CheckNext<QPrintPreviewDialog>(
                  [](QWidget*) {},
                  [check](QPrintPreviewDialog* preview) {
                    // Armed before the click, since the print dialog opens from within it. Once
                    // that dialog is rejected the click returns, and the preview is closed in
                    // turn.
                    CheckNext<QPrintDialog>(check, [](QPrintDialog* dialog) { dialog->reject(); });
                    preview->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
                    preview->reject();
                  });
              window.printAction->trigger();
            },
            {}},
#endif
        WindowCase{
            {"NoPrinterQuestion"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // No printer at all brings up the question, and No ends the action there.
              window.Printing().SetPrinterNames([] { return QStringList(); });
              CheckNext<QMessageBox>(
                  check, [](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
              window.printAction->trigger();
            },
            {}},
        WindowCase{
            {"PdfSaveDialog"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // Three windows follow one another: the question is answered Yes, the preview opens,
              // and its print button leads to the file dialog. Only the last is measured.
              window.Printing().SetPrinterNames([] { return QStringList(); });
              CheckNext<QMessageBox>(
                  [](QWidget*) {},
                  [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
              CheckNext<QPrintPreviewDialog>(
                  [](QWidget*) {},
                  [check](QPrintPreviewDialog* preview) {
                    // Armed from inside the preview's handler, so it is waiting when the print
                    // button is clicked on the next line.
                    CheckNext<QFileDialog>(check, Cancel);
                    preview->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
                    preview->reject();
                  });
              window.printAction->trigger();
            },
            {"fileNameEdit", "buttonBox"}},
        WindowCase{
            {"PictureDialog"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              CheckNext<PictureDialog>(check, [](PictureDialog* dialog) { dialog->reject(); });
              window.pictureCommands->pictureFileAction->trigger();
            },
            {"titleBox", "okButton"}},
        WindowCase{
            {"AboutBox"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              CheckNext<TAboutBox>(check, [](TAboutBox* box) { box->accept(); });
              window.About1->trigger();
            },
            {}},
        WindowCase{{"ErrorBox"},
                   [](SmallScreenTest& test, TfrmMain& window,
                      const std::function<void(QWidget*)>& check) {
                     // The row does not create the folder "gone", so writing the page there is
                     // expected to end in a message box.
                     SmallScreenTest::SaveAs(test.PathFor(QStringLiteral("gone/page.htm")));
                     CheckNext<QMessageBox>(check, [](QMessageBox* box) { box->accept(); });
                     window.writeAction->trigger();
                   },
                   {}},
        WindowCase{
            {"ErrorBoxOfTenThousandCharacters"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // These tests sit in the close function because they concern the text; the size has
              // already been checked by then.
              CheckNext<QMessageBox>(check, [](QMessageBox* box) {
                // The message passed in has no ellipsis, so finding one proves that it was
                // shortened.
                EXPECT_TRUE(box->text().contains(QChar(0x2026))) << "cut, with …";
                // The last four characters survive the cut, so what was dropped lies before them.
                EXPECT_TRUE(box->text().endsWith(QStringLiteral("終わり。"))) << "its end shows";
                box->accept();
              });
              // Calls the box directly with 10004 characters: 10000 times the same one, then the
              // ending looked for above.
              ErrorBox::Show(&window, QString(10000, QChar(0x3042)) + QStringLiteral("終わり。"));
            },
            {}},
        WindowCase{{"OverwriteQuestion"},
                   [](SmallScreenTest& test, TfrmMain& window,
                      const std::function<void(QWidget*)>& check) {
                     const QString page = test.PathFor(QStringLiteral("page.htm"));
                     // The file must exist before the action runs, or there would be nothing to
                     // overwrite and no question to measure.
                     SmallScreenTest::MakeFile(page, "old");
                     SmallScreenTest::SaveAs(page);
                     CheckNext<QMessageBox>(
                         check, [](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
                     window.writeAction->trigger();
                   },
                   {}},
        WindowCase{
            {"Preview"},
            [](SmallScreenTest&, TfrmMain& window, const std::function<void(QWidget*)>& check) {
              // This window is reached through a pointer and not through a modal handler, so the
              // row itself waits until it is exposed before measuring. A failed ASSERT leaves only
              // the lambda; the check is then never run, and the flag in the test body reports
              // that too.
              window.previewAction->trigger();
              ASSERT_NE(window.previewWindow, nullptr);
              ASSERT_TRUE(QTest::qWaitForWindowExposed(window.previewWindow));
              check(window.previewWindow);
            },
            {"pageView"}}),
    CaseName());

}  // namespace
