// What the print tests read of a PDF that Qt wrote: its sheets, their size and
// their text. The page's printing (drawing/) and the print command share it.
#ifndef TESTS_APP_PRINTEDPDF_H_
#define TESTS_APP_PRINTEDPDF_H_

#include <QString>
#include <vector>

// Its pages and, for each page, whether it is A4 portrait (595.3 x 841.9
// points, which Qt writes to the nearest point).
struct PdfFacts {
  int pages = 0;
  std::vector<bool> a4Portrait;
};

[[nodiscard]] PdfFacts FactsOf(const QString& path);

// The PDF's text as pdftotext reads it, or nothing where it is not installed.
[[nodiscard]] QString TextOf(const QString& path);

#endif  // TESTS_APP_PRINTEDPDF_H_
