// -----------------------------------------------------------------------------
// File: PrintCommand.h
// -----------------------------------------------------------------------------
//
// 印刷: the sheet in Qt's print preview, with a title line typed above it,
// then on a printer, or, where the system has none (Wine, a machine without
// one), in a PDF file named for the page, in the page's folder.

#ifndef APP_PRINTCOMMAND_H_
#define APP_PRINTCOMMAND_H_

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

#include "page/PageModel.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Where a print goes: to one of the system's printers, or, with none, to a
// PDF file once the user agrees.
enum class PrintRoute { kPrinter, kAskForPdf };

[[nodiscard]] PrintRoute RouteFor(const QStringList& printers);

// The PDF proposed for a page named `pageName` (2024年5月.htm, or the page
// opened): its name with the suffix pdf, in `folder`.
[[nodiscard]] QString ProposedPdfPath(const QString& folder, const QString& pageName);

// The print command of a window. The printer's settings and the title hold
// until the window closes; the title is not part of the page.
class PrintCommand {
 public:
  using PrinterNames = std::function<QStringList()>;

  // `printers` lists the system's printers when the command runs.
  explicit PrintCommand(PrinterNames printers);
  ~PrintCommand();
  PrintCommand(const PrintCommand&) = delete;
  PrintCommand& operator=(const PrintCommand&) = delete;

  // Where the printers are listed from now on (a test's fake list).
  void SetPrinterNames(PrinterNames printers) { printers_ = std::move(printers); }

  // The printer, made on first use, on A4 portrait.
  QPrinter* Printer();
  [[nodiscard]] const QString& Title() const { return title_; }

  // Runs the command for `model` from `parent`, proposing `pdfPath` for a
  // PDF. Throws as PrintPage does when the printer cannot be opened.
  void Run(QWidget* parent, const page::PageModel& model, const QString& pdfPath);

 private:
  bool AgreeToPdf(QWidget* parent) const;
  // The preview's 印刷: the print dialog, or the PDF's save dialog; then the print.
  void PrintFromPreview(QPrintPreviewDialog& preview, bool toPdf, const QString& pdfPath);
  bool ChoosePdf(QWidget* parent, const QString& pdfPath);

  PrinterNames printers_;
  std::unique_ptr<QPrinter> printer_;
  QString title_;
};

// The system's printers, as Qt finds them.
[[nodiscard]] QStringList SystemPrinterNames();

#endif  // APP_PRINTCOMMAND_H_
