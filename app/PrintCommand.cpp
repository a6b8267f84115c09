/*
 * Takes a page model through Qt's print preview to a printer or a PDF file. Run asks for the
 * printer list, picks the route, builds the preview with a title row on top and blocks until it
 * closes. One QPrinter, made on first use, is shared by the preview, the print dialog and the PDF
 * save dialog, so a setting made in one holds in the next. All drawing goes through the preview's
 * paintRequested signal, on the screen and for the final print alike.
 */
#include "PrintCommand.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <exception>
#include <stdexcept>

#include "controls/AccessKeyText.h"
#include "dialogs/ExportDialogs.h"
#include "dialogs/ModalRun.h"
#include "drawing/PagePrinting.h"
#include "runtime/WindowPlacement.h"

namespace {

constexpr char kPdfSuffix[] = "pdf";

// The preview's own 印刷 button, found by the text Qt gives it in the
// language it runs in; null where Qt has none.
QAction* PreviewPrintAction(const QPrintPreviewDialog& preview) {
  // The context and source text must match those Qt translates its own button with, or the search
  // below finds nothing.
  const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : preview.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

PrintRoute RouteFor(const QStringList& printers) {
  return printers.isEmpty() ? PrintRoute::kAskForPdf : PrintRoute::kPrinter;
}

QString ProposedPdfPath(const QString& folder, const QString& pageName) {
  // completeBaseName drops the last suffix only: 2024年5月.htm gives 2024年5月.pdf, and a.b.htm gives
  // a.b.pdf.
  return QDir(folder).filePath(QFileInfo(pageName).completeBaseName() + QLatin1Char('.') +
                               QLatin1String(kPdfSuffix));
}

QStringList SystemPrinterNames() {
  return QPrinterInfo::availablePrinterNames();
}

PrintCommand::PrintCommand(PrinterNames printers) : printers_(std::move(printers)) {}

PrintCommand::~PrintCommand() = default;

QPrinter* PrintCommand::Printer() {
  if (printer_ == nullptr) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set only when the printer is made, so a sheet the user picks later is not put back to the
    // default on the next run.
    UseDefaultSheet(*printer_);
  }
  return printer_.get();
}

bool PrintCommand::AgreeToPdf(QWidget* parent) const {
  QMessageBox question(QMessageBox::Question, QStringLiteral("印刷"),
                       QStringLiteral("プリンターが見つかりません。PDF ファイルに書き出しますか？"),
                       QMessageBox::Yes | QMessageBox::No, parent);
  question.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
  question.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
  question.setDefaultButton(QMessageBox::Yes);
  // Escape, or closing the box, counts as いいえ and ends the command without a print.
  question.setEscapeButton(QMessageBox::No);
  ::PlaceOnScreen(question);
  NameWithoutAccessKeys(&question);
  return RunModal(question) == QMessageBox::Yes;
}

void PrintCommand::Run(QWidget* parent, const page::PageModel& model, const QString& pdfPath) {
  // The list is asked for on each run, so the route follows printers added or removed while the
  // window is open.
  const bool toPdf = RouteFor(printers_()) == PrintRoute::kAskForPdf;
  if (toPdf && !AgreeToPdf(parent)) return;
  QPrinter& printer = *Printer();
  printer.setDocName(QFileInfo(pdfPath).completeBaseName());  // the job's name, and Qt's PDF name
  if (toPdf) printer.setOutputFormat(QPrinter::PdfFormat);
  // Asks the printer's own format rather than toPdf: the printer is kept between runs, so it can
  // be in PDF format already.
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(pdfPath);

  QPrintPreviewDialog preview(&printer, parent);
  auto* titleRow = new QWidget(&preview);
  auto* titleLabel = new QLabel(QStringLiteral("表題(&T):"), titleRow);
  // Starts with the title typed in an earlier run, which title_ has kept.
  auto* titleBox = new QLineEdit(title_, titleRow);
  titleBox->setObjectName(QStringLiteral("titleBox"));
  titleBox->setPlaceholderText(QStringLiteral("例：○○クリニック 休診日のお知らせ"));
  titleBox->setToolTip(QStringLiteral("用紙の上に印刷する一行 (ページには書き出しません)"));
  titleLabel->setBuddy(titleBox);
  auto* printButton = new QPushButton(
      toPdf ? QStringLiteral("PDF に書き出し(&P)...") : QStringLiteral("印刷(&P)..."), titleRow);
  printButton->setObjectName(QStringLiteral("printButton"));
  // Otherwise Enter in the title box could press this button and start a print.
  printButton->setAutoDefault(false);
  auto* rowLayout = new QHBoxLayout(titleRow);
  rowLayout->addWidget(titleLabel);
  rowLayout->addWidget(titleBox, 1);
  rowLayout->addWidget(printButton);
  auto* layout = qobject_cast<QBoxLayout*>(preview.layout());
  auto* sheets = preview.findChild<QPrintPreviewWidget*>();
  // The row is inserted into Qt's own dialog, so both parts are checked before use; a dialog built
  // differently ends the command here, before it is shown.
  if (layout == nullptr || sheets == nullptr) {
    throw std::logic_error("印刷プレビューの形が想定と異なります。");
  }
  layout->insertWidget(0, titleRow);

  // A failure while printing is held until Qt's dialog has returned: no
  // exception may pass through Qt's own code.
  std::exception_ptr failure;
  // Runs for each redraw of the preview and once more for the real print, with the printer to draw
  // on as `target`. The locals captured by reference outlive it because RunModal returns before
  // Run does.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&model, titleBox, &failure](QPrinter* target) {
                     try {
                       PrintPage(*target, model, titleBox->text().trimmed());
                     } catch (...) {
                       // A later failure replaces an earlier one, and a later redraw that succeeds
                       // does not clear it.
                       failure = std::current_exception();
                     }
                   });
  // title_ keeps the text as typed, and only the drawing trims it. updatePreview raises
  // paintRequested again, so the sheet follows each keystroke.
  QObject::connect(titleBox, &QLineEdit::textChanged, sheets, [this, sheets](const QString& text) {
    title_ = text;
    sheets->updatePreview();
  });
  // The preview's 印刷 takes the program's route: the print dialog placed on
  // the screen, or the PDF's save dialog in the page's folder.
  const auto print = [this, &preview, toPdf, pdfPath] {
    PrintFromPreview(preview, toPdf, pdfPath);
  };
  if (QAction* qtPrint = PreviewPrintAction(preview)) {
    // Must come before the connect below: it removes every connection from this signal to the
    // preview, and the new one has the preview as its context too. Without it Qt's own print
    // handler would run as well.
    QObject::disconnect(qtPrint, &QAction::triggered, &preview, nullptr);
    QObject::connect(qtPrint, &QAction::triggered, &preview, print);
    qtPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  }
  QObject::connect(printButton, &QPushButton::clicked, &preview, print);

  titleBox->setFocus();
  ::PlaceOnScreen(preview);
  NameWithoutAccessKeys(&preview);
  RunModal(preview);
  if (failure) std::rethrow_exception(failure);
}

// Leaves the preview open when either dialog is cancelled, so the user can change the title or try
// again.
void PrintCommand::PrintFromPreview(QPrintPreviewDialog& preview, bool toPdf,
                                    const QString& pdfPath) {
  QPrinter& printer = *Printer();
  if (toPdf) {
    if (!ChoosePdf(&preview, pdfPath)) return;
  } else {
    // Works on the shared printer, so the printer and options chosen here are still set at the
    // next print.
    QPrintDialog dialog(&printer, &preview);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    ::PlaceOnScreen(dialog);  // Qt's own dialog; Windows places its system dialog itself
    if (RunModal(dialog) != QDialog::Accepted) return;
  }
  // print() raises paintRequested for the shared printer, which draws through the handler set in
  // Run. accept() then closes the preview, and Run goes on to rethrow a failure it holds.
  preview.findChild<QPrintPreviewWidget*>()->print();
  preview.accept();
}

// Splits the proposed path into folder and name for the save dialog. An empty answer means
// cancelled and leaves the printer's file name as it was.
bool PrintCommand::ChoosePdf(QWidget* parent, const QString& pdfPath) {
  const QFileInfo proposed(pdfPath);
  const QString chosen = AskExportPath(parent, QStringLiteral("PDF ファイルに書き出し"),
                                       QStringLiteral("PDF ファイル"), QLatin1String(kPdfSuffix),
                                       proposed.absolutePath(), proposed.fileName());
  if (chosen.isEmpty()) return false;
  Printer()->setOutputFileName(chosen);
  return true;
}
