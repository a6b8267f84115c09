/*
 * Gives the window tests a fresh main window with a fixed date and Japanese weekday names, and the
 * means to work it as a user would. Modal dialogs are handled by queueing a handler with
 * ModalDriver first and triggering the action afterwards, because the click does not return while
 * a dialog is open. WriteTo is built on this order, and the helpers that inspect a written page go
 * through it. Handlers that found no dialog are cancelled, so that none is left for a later step.
 */
#include "MainWindowFixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "BusinessDaysCommands.h"
#include "ModalDriver.h"
#include "SampleRequest.h"
#include "controls/TCalendar.h"
#include "dialogs/BusinessDaysDialog.h"
#include "page/encoding/ShiftJis.h"
#include "runtime/WeekdayNames.h"

namespace {
WeekdayNames JapaneseNames() {
  return WeekdayNames::FromLocale(QLocale(QLocale::Japanese));
}
}  // namespace

void MainWindowFixture::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  RecreateWindow(kToday);
}

// Cancelling comes first, so that no handler left by this test waits for a dialog of the next one.
void MainWindowFixture::TearDown() {
  ModalDriver::CancelPending();
  window_.reset();
}

void MainWindowFixture::RecreateWindow(std::chrono::year_month_day today) {
  // The old window goes before the new one is built, so two never exist side by side.
  window_.reset();
  window_ = std::make_unique<TfrmMain>([today] { return today; }, JapaneseNames());
  window_->show();
  // A failed ASSERT returns from this function only; a test calling it directly would go on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void MainWindowFixture::SaveAs(const QString& path,
                               const std::function<void(QFileDialog*)>& choose) {
  ModalDriver::OnNext<QFileDialog>([path, choose](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // As for a user, the name box has the focus before the name goes in: only then
    // does the dialog drop the file it selected the last time.
    ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
    if (choose) {
      choose(dialog);
      // `choose` may have moved the focus by clicking elsewhere in the dialog.
      name->setFocus();
    }
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
}

void MainWindowFixture::CancelSave() {
  ModalDriver::OnNext<QFileDialog>([](QFileDialog* dialog) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Cancel)->click();
  });
}

void MainWindowFixture::TypeOver(QLineEdit* box, const QString& text) {
  // The first key typed replaces the selected text. With an empty `text` no key is sent and the
  // old content stays.
  box->selectAll();
  QTest::keyClicks(box, text);
}

std::string MainWindowFixture::ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty result as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

void MainWindowFixture::MakeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Covers three courses: no message box at all, an error straight away, or a warning that asks a
// question and may be followed by an error once it is answered with Yes. Whatever did not occur
// stays at its default in the outcome.
MainWindowFixture::WriteOutcome MainWindowFixture::WriteTo(
    const QString& path, QMessageBox::StandardButton answer,
    const std::function<void()>& beforeAnswer) {
  WriteOutcome outcome;
  SaveAs(path);
  // Captures locals by reference, which holds because the handler is run or cancelled before this
  // function returns.
  ModalDriver::OnNext<QMessageBox>([&](QMessageBox* box) {
    if (box->icon() != QMessageBox::Warning) {  // no question: this is already the error
      outcome.error = ModalDriver::Record(box);
      box->button(QMessageBox::Ok)->click();
      return;
    }
    outcome.question = ModalDriver::Record(box);
    if (beforeAnswer) beforeAnswer();
    // Queued before the button is clicked, since the error box can open during that very click.
    if (answer == QMessageBox::Yes) ModalDriver::Answer(QMessageBox::Ok, &outcome.error);
    box->button(answer)->click();
  });
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  ModalDriver::CancelPending();  // whatever did not come
  return outcome;
}

std::string MainWindowFixture::WriteThroughWindow() {
  // Each call takes a new number (page-1.htm, page-2.htm), so that one page does not bring up the
  // overwrite question for the page before it.
  const QString path = PathFor(QStringLiteral("page-%1.htm").arg(++pages_));
  WriteTo(path);
  return ReadFile(path);
}

void MainWindowFixture::ExpectPageShowsWindow() {
  const std::string bytes = WriteThroughWindow();
  // The escapes are the Shift_JIS bytes of 年 and 月, so 2024 and 5 in the boxes give "2024年 5月".
  const std::string heading =
      "<P align=\"left\">" + page::EncodeShiftJis(window_->edYear->text().toStdString()) +
      "\x94\x4E " + page::EncodeShiftJis(window_->edMonth->text().toStdString()) +
      "\x8C\x8E</P>\r\n";
  EXPECT_EQ(bytes.substr(0, heading.size()), heading);
  const TCalendar& calendar = *window_->calMain;
  const page::CellTexts cells =
      page::MonthCells(calendar.Year(), calendar.Month(), 0, JapaneseNames().ShiftJis());
  // The first day of the calendar's month stands in the first week row.
  std::string firstWeek = "  <TR>\r\n";
  // Row 0 holds the headings, so row 1 is the first week. Blank cells are written as "*": for May
  // 2024 the row is three asterisks and then 1 to 4.
  for (const std::string& cell : cells[1]) {
    firstWeek +=
        "    <TD align=\"center\">" + (cell.empty() ? std::string("*") : cell) + "</TD>\r\n";
  }
  EXPECT_NE(bytes.find(firstWeek), std::string::npos) << "the table shows the calendar's month";
  // Page and widget are both held against the same computed cells, so they cannot agree on a wrong
  // month.
  EXPECT_EQ(window_->calMain->Cells(), cells);
}

page::PageRequest MainWindowFixture::DefaultRequest(page::PageEncoding encoding,
                                                    page::PageForm form) {
  page::PageRequest request = sample::May2024();
  request.choices.encoding = encoding;
  request.choices.form = form;
  return request;
}

void MainWindowFixture::ActivateWindow() {
  window_->activateWindow();
  // Being exposed is not enough for keyboard focus; the window must also be the active one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void MainWindowFixture::InDialog(const std::function<void(BusinessDaysDialog*)>& act) {
  bool shown = false;
  ModalDriver::OnNext<BusinessDaysDialog>([&](BusinessDaysDialog* dialog) {
    shown = true;
    act(dialog);
  });
  window_->businessDaysCommands->businessDaysAction->trigger();
  ModalDriver::CancelPending();
  // Without this, a dialog that never opened would go unnoticed, since the checks inside `act`
  // would not run.
  EXPECT_TRUE(shown);
}
