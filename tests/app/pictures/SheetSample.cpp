// Prints the README's clinic (sample::ClinicExampleRules, May 2024, HTML5,
// days marked) as its sheet for the door, titled as a clinic would title it,
// to a PDF: scripts/screenshot-sheet.sh renders it as docs/clinic-sheet.png.
//
//   sheet_sample OUTPUT.pdf
#include <QApplication>
#include <QPrinter>
#include <exception>
#include <iostream>

#include "SampleRequest.h"
#include "SampleRules.h"
#include "drawing/PagePrinting.h"
#include "page/PageModel.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sheet_sample OUTPUT.pdf\n";
    return 2;
  }
  const QApplication application(argc, argv);  // the page's face needs Qt's font database
  try {
    page::PageRequest request = sample::May2024();
    request.fillText = "";
    request.choices.form = page::PageForm::kHtml5;
    request.choices.encoding = page::PageEncoding::kUtf8;
    request.choices.markDays = true;
    request.choices.businessDays = true;
    request.choices.businessRules = sample::ClinicExampleRules();
    QPrinter printer(QPrinter::HighResolution);
    UseDefaultSheet(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    PrintPage(printer, page::PageModelOf(request),
              QStringLiteral("さくらクリニック 休診日のお知らせ"));
  } catch (const std::exception& error) {
    std::cerr << "sheet_sample: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
