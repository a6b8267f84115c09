#ifndef TESTS_APP_MAINWINDOWFIXTURE_H_
#define TESTS_APP_MAINWINDOWFIXTURE_H_

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "ModalDriver.h"
#include "TfrmMain.h"
#include "page/PageRequest.h"

class BusinessDaysDialog;
class QFileDialog;
class QLineEdit;

// A real main window on the offscreen platform, with today fixed at
// 15 May 2024 and Japanese weekday names, and a fresh folder for pages.
class MainWindowFixture : public testing::Test {
 protected:
  static constexpr std::chrono::year_month_day kToday{std::chrono::year{2024} / std::chrono::May /
                                                      15};

  void SetUp() override;
  void TearDown() override;

  // Makes the window again with another "today".
  void RecreateWindow(std::chrono::year_month_day today);

  QString PathFor(const QString& name) const { return folder_.filePath(name); }

  // Queues the user's answer to the next save dialog: run `choose` on it (to set
  // its other choices), type `path` and press Enter.
  static void SaveAs(const QString& path, const std::function<void(QFileDialog*)>& choose = {});
  static void CancelSave();

  // Selects all of `box` and types `text` over it, key by key.
  static void TypeOver(QLineEdit* box, const QString& text);

  static std::string ReadFile(const QString& path);
  static void MakeFile(const QString& path, const QByteArray& content);

  // What a press of the write button led to.
  struct WriteOutcome {
    ModalDriver::MessageRecord question;  // the overwrite question, if it was asked
    ModalDriver::MessageRecord error;     // the error box, if it was shown
  };

  // Presses the write button and answers its dialogs as a user would: saves as
  // `path`, answers the overwrite question with `answer` (after running
  // `beforeAnswer`, a fault that strikes in between), and closes an error box.
  WriteOutcome WriteTo(const QString& path, QMessageBox::StandardButton answer = QMessageBox::Yes,
                       const std::function<void()>& beforeAnswer = {});

  // Writes the page through the window to a new file and returns its bytes.
  std::string WriteThroughWindow();

  // The written page's heading holds the box texts and its table the
  // calendar's month.
  void ExpectPageShowsWindow();

  // What the window asks the page core for with its settings as FormCreate
  // leaves them (15 May 2024, every choice off) in `encoding` and `form`.
  static page::PageRequest DefaultRequest(page::PageEncoding encoding,
                                          page::PageForm form = page::PageForm::kClassic);

  // Makes the window the active one, as the keyboard tests need it.
  void ActivateWindow();

  // Opens 書式 → 営業日 and runs `act` on the dialog while it is up.
  void InDialog(const std::function<void(BusinessDaysDialog*)>& act);

  std::unique_ptr<TfrmMain> window_;

 private:
  QTemporaryDir folder_;
  int pages_ = 0;
};

#endif  // TESTS_APP_MAINWINDOWFIXTURE_H_
