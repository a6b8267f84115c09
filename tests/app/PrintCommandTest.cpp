// The print command and the preview window: where a print goes with and
// without printers, the PDF's name, the print preview with its title box and
// the print dialog through the window, and the preview window's keys and place
// on the screen. The sheet itself is drawing/PagePrintingTest's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "OtherPlatformFiles.h"
#include "PrintCommand.h"
#include "PrintedPdf.h"
#include "dialogs/FileDialogNameBox.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"
#include "page/MakePage.h"

namespace {

// Windows' print dialog is the system's own, which no Qt event shows and the
// tests cannot answer; there PrintToPdfTest prints without it.
#ifdef Q_OS_WIN
constexpr bool kQtPrintDialog = false;
#else
constexpr bool kQtPrintDialog = true;
#endif

// In each case the inner braces, as in {"None"}, fill the NamedCase base, and the remaining values
// fill the fields here in their order.
struct RouteCase : NamedCase {
  QStringList printers;
  PrintRoute route;
};

class PrintRouteTest : public testing::TestWithParam<RouteCase> {};

// An empty list must give kAskForPdf, while one printer or two must both give kPrinter: whether
// there is a printer counts, not how many.
TEST_P(PrintRouteTest, APdfOnlyWithoutPrinters) {
  EXPECT_EQ(RouteFor(GetParam().printers), GetParam().route);
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrintRouteTest,
    testing::Values(RouteCase{{"None"}, {}, PrintRoute::kAskForPdf},
                    RouteCase{{"One"}, {QStringLiteral("Office")}, PrintRoute::kPrinter},
                    RouteCase{{"Two"},
                              {QStringLiteral("Office"), QStringLiteral("受付")},
                              PrintRoute::kPrinter}),
    CaseName());

struct PdfNameCase : NamedCase {
  const char* pageName;
  const char* pdfName;
};

class ProposedPdfTest : public testing::TestWithParam<PdfNameCase> {};

// The folder is never created, since only the paths are compared. Just the last suffix gives way
// to .pdf: clinic.v2.html becomes clinic.v2.pdf, its first dot kept.
TEST_P(ProposedPdfTest, ThePagesNameInItsFolder) {
  const QString folder = QDir::temp().filePath(QStringLiteral("ページ"));
  EXPECT_EQ(ProposedPdfPath(folder, QString::fromUtf8(GetParam().pageName)),
            QDir(folder).filePath(QString::fromUtf8(GetParam().pdfName)));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProposedPdfTest,
    testing::Values(PdfNameCase{{"OneMonth"}, "2024年5月.htm", "2024年5月.pdf"},
                    PdfNameCase{{"Months"}, "2024年12月-2025年2月.htm", "2024年12月-2025年2月.pdf"},
                    PdfNameCase{{"TheYear"}, "2024年.htm", "2024年.pdf"},
                    PdfNameCase{{"OpenedPageWithDots"}, "clinic.v2.html", "clinic.v2.pdf"}),
    CaseName());

// Gives every test a page already written to the test's folder, the path where the PDF is then
// expected, and ways to set the printers and answer the preview.
class PrintCommandTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // A page written here makes this folder the page's, and the PDF's.
    WriteTo(PathFor(QStringLiteral("written.htm")));
    // The PDF is expected under the name of the month shown, not as written.pdf: writing the page
    // above settles the folder only.
    proposedPdf_ = PathFor(QStringLiteral("2024年5月.pdf"));
  }

  // Replaces the window's source of printer names, so that a test does not depend on the printers
  // of the machine. The lambda holds its own copy of the list, as it is called after this method
  // has returned.
  void UsePrinters(const QStringList& printers) {
    window_->Printing().SetPrinterNames([printers] { return printers; });
  }

  // What the print preview showed, and its answer: type `title` into its title
  // box, then press its print button (`then` answering the next dialog) or close it.
  struct PreviewRecord {
    bool shown = false, onScreen = false, titleBoxFocused = false;
    QString titleShown, titleLabel;
  };

  // Call this before triggering the print: the trigger does not return until the modal preview
  // closes, so the answer must be waiting. The lambda copies the title and `then` but only the
  // pointer to the record, which must therefore outlive the preview.
  static void AnswerPreview(PreviewRecord* record, const QString& title, bool print,
                            const std::function<void()>& then = {}) {
    ModalDriver::OnNext<QPrintPreviewDialog>([=](QPrintPreviewDialog* preview) {
      record->shown = true;
      record->onScreen = preview->screen()->availableGeometry().contains(preview->frameGeometry());
      auto* box = preview->findChild<QLineEdit*>(QStringLiteral("titleBox"));
      ASSERT_NE(box, nullptr);
      // Focus arrives through events after the dialog is shown, so this lets them run until the
      // box has it or the wait times out; the outcome is recorded for the test to judge.
      record->titleBoxFocused = QTest::qWaitFor([box] { return box->hasFocus(); });
      // Read before the box is changed below, so it is the title the preview opened with, such as
      // one kept from the print before.
      record->titleShown = box->text();
      // The label is found as the one whose buddy is the title box, which also shows that its Alt
      // key leads to that box.
      for (auto* label : preview->findChildren<QLabel*>()) {
        if (label->buddy() == box) record->titleLabel = label->text();
      }
      // With everything selected, insert replaces the old title instead of adding to it, and an
      // empty `title` clears the box.
      box->selectAll();
      box->insert(title);  // as typed: QTest types no Japanese
      if (!print) {
        preview->reject();
        return;
      }
      // The click opens the next dialog and blocks until that closes, so its answer has to be
      // registered first.
      if (then) then();
      preview->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
      // A preview still open after the click would keep the trigger in the test from returning.
      if (preview->isVisible()) preview->reject();  // the print was cancelled
    });
  }

  QString proposedPdf_;
};

TEST_F(PrintCommandTest, StartsOnA4Portrait) {
  QPrinter* printer = window_->Printer();
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
}

// Goes the whole way: the preview opens, gets a title and its print button is clicked, the print
// dialog is accepted, and the PDF is read back. A second preview then shows what is remembered of
// the title.
TEST_F(PrintCommandTest, PrintsThroughThePreviewAndThePrintDialogWithTheTitle) {
  if (!kQtPrintDialog) GTEST_SKIP() << "Windows' print dialog is the system's own";
  UsePrinters({QStringLiteral("Office")});
  window_->Printer()->setOutputFormat(QPrinter::PdfFormat);  // "print to file" chosen before
  const QString title = QStringLiteral("さくらクリニック 休診日のお知らせ");
  PreviewRecord preview;
  QString dialogTitle, dialogFile;
  // Capturing by reference is sound here, since the locals live until the trigger below has
  // returned, and both dialogs are closed by then.
  AnswerPreview(&preview, title, true, [&] {
    ModalDriver::OnNext<QPrintDialog>([&](QPrintDialog* dialog) {
      dialogTitle = dialog->windowTitle();
      // Taken before the dialog is accepted, to show that the file was already proposed there and
      // not chosen by the test.
      dialogFile = dialog->printer()->outputFileName();
      dialog->accept();
    });
  });
  window_->printAction->trigger();
  EXPECT_TRUE(preview.shown);
  EXPECT_TRUE(preview.onScreen);
  EXPECT_TRUE(preview.titleBoxFocused);
  EXPECT_EQ(preview.titleLabel, "表題(&T):");
  EXPECT_EQ(dialogTitle, "印刷");
  EXPECT_EQ(dialogFile, proposedPdf_);
  const PdfFacts facts = FactsOf(proposedPdf_);
  EXPECT_EQ(facts.pages, 1);
  // One entry for each page, so this asks for a single page that is A4 portrait.
  EXPECT_EQ(facts.a4Portrait, std::vector<bool>{true});
  const QString text = TextOf(proposedPdf_);
  // The text is checked only where some could be read; the pages and their size are checked in
  // either case.
  if (!text.isEmpty()) {
    EXPECT_TRUE(text.contains(QStringLiteral("2024年 5月")));
    EXPECT_TRUE(text.contains(title));
  }
  // The title holds for the next print; it is no part of the page.
  PreviewRecord again;
  // Closes the preview without printing, after its box was emptied.
  AnswerPreview(&again, QString(), false);
  window_->printAction->trigger();
  EXPECT_EQ(again.titleShown, title);
  // Closing the preview is enough to take over its title: `again` saw the old one on opening, then
  // put an empty text in its place.
  EXPECT_EQ(window_->Printing().Title(), QString());
}

// The printer is set to PDF output, so a print made despite the cancel would leave a file to find.
// `shown` rules out that the file is missing merely because the print dialog never came.
TEST_F(PrintCommandTest, CancelledDialogPrintsNothing) {
  if (!kQtPrintDialog) GTEST_SKIP() << "Windows' print dialog is the system's own";
  UsePrinters({QStringLiteral("Office")});
  window_->Printer()->setOutputFormat(QPrinter::PdfFormat);
  bool shown = false;
  PreviewRecord preview;
  AnswerPreview(&preview, QString(), true, [&shown] {
    ModalDriver::OnNext<QPrintDialog>([&shown](QPrintDialog* dialog) {
      shown = true;
      dialog->reject();
    });
  });
  window_->printAction->trigger();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(QFile::exists(proposedPdf_));
}

// Three dialogs follow one another: the question answered with Yes, the preview, and the file
// dialog in place of a print dialog. No print dialog of the system is involved, so this test is
// not skipped on Windows.
TEST_F(PrintCommandTest, WithoutPrintersSaysSoAndWritesThePdfUnderThePagesName) {
  UsePrinters({});
  ModalDriver::MessageRecord question;
  ModalDriver::Answer(QMessageBox::Yes, &question);
  PreviewRecord preview;
  QString proposedName, proposedFolder;
  const QString title = QStringLiteral("受付 休診日");
  AnswerPreview(&preview, title, true, [&] {
    ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
      proposedName = NameBox(*dialog)->text();
      proposedFolder = dialog->directory().absolutePath();
      // Return accepts the proposed name unchanged, so the PDF lands at proposedPdf_.
      QTest::keyClick(NameBox(*dialog), Qt::Key_Return);
    });
  });
  window_->printAction->trigger();
  EXPECT_TRUE(question.shown);
  EXPECT_EQ(question.text, "プリンターが見つかりません。PDF ファイルに書き出しますか？");
  EXPECT_EQ(question.buttons,
            QStringList({QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));
  EXPECT_TRUE(preview.shown);
  EXPECT_TRUE(preview.onScreen);
  EXPECT_EQ(proposedName, QFileInfo(proposedPdf_).fileName());
  EXPECT_EQ(proposedFolder, QFileInfo(proposedPdf_).absolutePath());
  // The name and folder above are those of this run, but the contents from here on may be those of
  // the PDF another platform kept.
  const QString pdf = FileToCheck(proposedPdf_);
  const PdfFacts facts = FactsOf(pdf);
  EXPECT_EQ(facts.pages, 1);
  const QString text = TextOf(pdf);
  if (text.isEmpty()) {
    // Under Wine; Linux reads the PDF kept (OtherPlatformFiles.h).
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
  } else {
    EXPECT_TRUE(text.contains(QStringLiteral("2024年 5月")));
    EXPECT_TRUE(text.contains(title));
  }
}

// The preview gets an answer although none is expected: should one open, it would be recorded and
// closed instead of holding up the test.
TEST_F(PrintCommandTest, WithoutPrintersNoPrintsNothing) {
  UsePrinters({});
  ModalDriver::MessageRecord question;
  ModalDriver::Answer(QMessageBox::No, &question);
  PreviewRecord preview;
  AnswerPreview(&preview, QString(), false);
  window_->printAction->trigger();
  ModalDriver::CancelPending();
  EXPECT_TRUE(question.shown);
  EXPECT_FALSE(preview.shown);
  EXPECT_FALSE(QFile::exists(proposedPdf_));
}

class PreviewWindowTest : public MainWindowFixture {
 protected:
  // Opens the preview and waits until it, not the main window, takes the keys.
  PreviewWindow* OpenPreview() {
    window_->previewAction->trigger();
    PreviewWindow* preview = window_->previewWindow;
    Activate(preview);
    return preview;
  }

  // A window becomes active only once the window system's events have been handled, so asking
  // right after activateWindow could still name the main window. A timeout is reported as a
  // failure, but the test goes on.
  static void Activate(PreviewWindow* preview) {
    preview->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }));
  }
};

struct CloseCase : NamedCase {
  QKeySequence keys;
};

// The parameter comes through WithParamInterface because the fixture is already a test;
// TestWithParam would bring in testing::Test a second time.
class PreviewCloseTest : public PreviewWindowTest, public testing::WithParamInterface<CloseCase> {};

// The pointer is used after the key has closed the window, so closing must hide the preview and
// not delete it.
TEST_P(PreviewCloseTest, KeyClosesThePreview) {
  PreviewWindow* preview = OpenPreview();
  QTest::keySequence(preview, GetParam().keys);
  EXPECT_FALSE(preview->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, PreviewCloseTest,
                         testing::Values(CloseCase{{"Escape"}, QKeySequence(Qt::Key_Escape)},
                                         CloseCase{{"CtrlW"}, QKeySequence(Qt::CTRL | Qt::Key_W)}),
                         CaseName());

TEST_F(PreviewWindowTest, WriteCopyAndPrintKeysWorkInThePreview) {
  PreviewWindow* preview = OpenPreview();
  // Emptied first, so that the text found below can only come from the key pressed here.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(preview, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(),
            QString::fromStdString(page::MakePage(DefaultRequest(page::PageEncoding::kUtf8))));

  const QString path = PathFor(QStringLiteral("from-preview.htm"));
  SaveAs(path);
  QTest::keyClick(preview, Qt::Key_S, Qt::ControlModifier);
  // The same page is expected in two encodings: UTF-8 on the clipboard above, Shift_JIS in the
  // file.
  EXPECT_EQ(ReadFile(path), page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis)));

  // A shortcut reaches a window through the actions added to it, so the main window's own print
  // action has to be among the preview's for Ctrl+P to work here.
  EXPECT_TRUE(preview->actions().contains(window_->printAction));
  window_->Printing().SetPrinterNames([] { return QStringList{QStringLiteral("Office")}; });
  bool printPreview = false;
  ModalDriver::OnNext<QPrintPreviewDialog>([&printPreview](QPrintPreviewDialog* dialog) {
    printPreview = true;
    dialog->reject();
  });
  // The keys before this may have left another window active, and the shortcut needs the preview
  // to be the active one.
  Activate(preview);
  QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(printPreview);
}

TEST_F(PreviewWindowTest, OpensWithinTheScreenOnWhite) {
  PreviewWindow* preview = OpenPreview();
  EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()))
      << "the main window's right leaves no room on the offscreen platform's screen";
  // The pixel lies one in from the corner, close to where the page view ends: in a picture of 800
  // by 600 it is (798, 598), the last being (799, 599). It must be opaque white, as qRgb sets full
  // alpha.
  const QImage picture = preview->pageView->viewport()->grab().toImage();
  EXPECT_EQ(picture.pixel(picture.width() - 2, picture.height() - 2), qRgb(255, 255, 255));
}

}  // namespace
