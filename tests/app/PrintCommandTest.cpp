// The print command and the preview window: how months share the sheets, the
// page printed to PDF (its sheets, their size and their text), the print
// dialog through the window, and the preview's keys and place on the screen.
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
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "PagePrinting.h"
#include "PageView.h"
#include "PreviewWindow.h"
#include "SampleRequest.h"
#include "page/MakePage.h"
#include "page/PageModel.h"

namespace {

struct SheetCase : NamedCase {
  std::size_t months;
  int across, down;
  std::vector<std::vector<std::size_t>> sheets;
};

class SheetPlanTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetPlanTest, OneMonthPerSheetOrTheYearOnOne) {
  const SheetPlan plan = SheetsFor(GetParam().months);
  EXPECT_EQ(plan.across, GetParam().across);
  EXPECT_EQ(plan.down, GetParam().down);
  EXPECT_EQ(plan.sheets, GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SheetPlanTest,
    testing::Values(SheetCase{{"OneMonth"}, 1, 1, 1, {{0}}},
                    SheetCase{{"ThreeMonths"}, 3, 1, 1, {{0}, {1}, {2}}},
                    SheetCase{{"SixMonths"}, 6, 1, 1, {{0}, {1}, {2}, {3}, {4}, {5}}},
                    SheetCase{{"TheYear"}, 12, 3, 4, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}}),
    CaseName());

// What a PDF that Qt wrote holds: its pages and, for each page, whether it is
// A4 portrait (595.3 x 841.9 points, which Qt writes to the nearest point).
struct PdfFacts {
  int pages = 0;
  std::vector<bool> a4Portrait;
};

bool IsA4Portrait(const QString& mediaBox) {
  const QStringList numbers = mediaBox.simplified().split(QLatin1Char(' '));
  if (numbers.size() != 4) return false;
  const double width = numbers[2].toDouble() - numbers[0].toDouble();
  const double height = numbers[3].toDouble() - numbers[1].toDouble();
  return std::abs(width - 595.3) < 1 && std::abs(height - 841.9) < 1;
}

PdfFacts FactsOf(const QString& path) {
  QFile file(path);
  PdfFacts facts;
  if (!file.open(QIODevice::ReadOnly)) return facts;
  const QString pdf = QString::fromLatin1(file.readAll());
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
  facts.pages = static_cast<int>(pdf.count(page));
  for (const auto& match : box.globalMatch(pdf))
    facts.a4Portrait.push_back(IsA4Portrait(match.captured(1)));
  return facts;
}

// The PDF's text as pdftotext reads it, or nothing where it is not installed.
QString TextOf(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Every day number 1 to `days` stands in `text` as a word of its own.
void ExpectDayNumbers(const QString& text, int days) {
  const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
  for (int day = 1; day <= days; ++day) {
    EXPECT_TRUE(words.contains(QString::number(day))) << "day " << day;
  }
}

struct PrintCase : NamedCase {
  page::PageForm form;
  int months;
  int sheets;
  std::vector<const char*> headings;
};

class PrintToPdfTest : public testing::TestWithParam<PrintCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(PrintToPdfTest, SheetsAreA4WithTheHeadingsAndDays) {
  page::PageRequest request = sample::May2024();
  request.choices.form = GetParam().form;
  request.choices.monthCount = GetParam().months;
  request.choices.markDays = true;
  const QString path = folder_.filePath(QStringLiteral("page.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultSheet(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  PrintPage(printer, page::PageModelOf(request));

  const PdfFacts facts = FactsOf(path);
  EXPECT_EQ(facts.pages, GetParam().sheets);
  EXPECT_EQ(facts.a4Portrait, std::vector<bool>(static_cast<std::size_t>(GetParam().sheets), true));
  const QString text = TextOf(path);
  if (text.isEmpty()) {
    // Under Wine no pdftotext runs; the sheets and their sizes are checked all the same.
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
    return;
  }
  for (const char* heading : GetParam().headings) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading << "\n" << text.toStdString();
  }
  ExpectDayNumbers(text, 31);
  EXPECT_FALSE(text.contains(QStringLiteral("憲法記念日"))) << "hidden names are not printed";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintToPdfTest,
    testing::Values(PrintCase{{"OneClassicMonth"}, page::PageForm::kClassic, 1, 1, {"2024年 5月"}},
                    PrintCase{{"ThreeHtml5Months"},
                              page::PageForm::kHtml5,
                              3,
                              3,
                              {"2024年 5月", "2024年 6月", "2024年 7月"}},
                    PrintCase{{"TheYearOnOneSheet"},
                              page::PageForm::kClassic,
                              12,
                              1,
                              {"2024年 5月", "2024年 12月", "2025年 1月", "2025年 4月"}}),
    CaseName());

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
