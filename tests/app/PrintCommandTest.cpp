// The print command and the preview window: the print dialog through the
// window, and the preview's keys and place on the screen. The printing itself
// is drawing/PagePrintingTest's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "PrintedPdf.h"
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

class PrintCommandTest : public MainWindowFixture {};

TEST_F(PrintCommandTest, StartsOnA4PortraitAndPrintsThroughTheDialog) {
  QPrinter* printer = window_->Printer();
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
  if (!kQtPrintDialog) GTEST_SKIP() << "Windows' print dialog is the system's own";
  const QString path = PathFor(QStringLiteral("printed.pdf"));
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  QString title;
  ModalDriver::OnNext<QPrintDialog>([&title](QPrintDialog* dialog) {
    title = dialog->windowTitle();
    dialog->accept();
  });
  window_->printAction->trigger();
  EXPECT_EQ(title, "印刷");
  const PdfFacts facts = FactsOf(path);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_EQ(facts.a4Portrait, std::vector<bool>{true});
  EXPECT_TRUE(TextOf(path).contains(QStringLiteral("2024年 5月")));
}

TEST_F(PrintCommandTest, CancelledDialogPrintsNothing) {
  if (!kQtPrintDialog) GTEST_SKIP() << "Windows' print dialog is the system's own";
  const QString path = PathFor(QStringLiteral("never.pdf"));
  window_->Printer()->setOutputFormat(QPrinter::PdfFormat);
  window_->Printer()->setOutputFileName(path);
  bool shown = false;
  ModalDriver::OnNext<QPrintDialog>([&shown](QPrintDialog* dialog) {
    shown = true;
    dialog->reject();
  });
  window_->printAction->trigger();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(QFile::exists(path));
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

  static void Activate(PreviewWindow* preview) {
    preview->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }));
  }
};

struct CloseCase : NamedCase {
  QKeySequence keys;
};

class PreviewCloseTest : public PreviewWindowTest, public testing::WithParamInterface<CloseCase> {};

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
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(preview, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(),
            QString::fromStdString(page::MakePage(DefaultRequest(page::PageEncoding::kUtf8))));

  const QString path = PathFor(QStringLiteral("from-preview.htm"));
  SaveAs(path);
  QTest::keyClick(preview, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadFile(path), page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis)));

  EXPECT_TRUE(preview->actions().contains(window_->printAction));
  if (!kQtPrintDialog) return;  // Windows' own print dialog: nothing to answer it
  bool printDialog = false;
  ModalDriver::OnNext<QPrintDialog>([&printDialog](QPrintDialog* dialog) {
    printDialog = true;
    dialog->reject();
  });
  Activate(preview);
  QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(printDialog);
}

TEST_F(PreviewWindowTest, OpensWithinTheScreenOnWhite) {
  PreviewWindow* preview = OpenPreview();
  EXPECT_TRUE(preview->screen()->availableGeometry().contains(preview->frameGeometry()))
      << "the main window's right leaves no room on the offscreen platform's screen";
  const QImage picture = preview->pageView->viewport()->grab().toImage();
  EXPECT_EQ(picture.pixel(picture.width() - 2, picture.height() - 2), qRgb(255, 255, 255));
}

}  // namespace
