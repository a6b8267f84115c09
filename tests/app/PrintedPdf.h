// What the print tests read of a PDF that Qt wrote: its sheets, their size and
// their text. The page's printing (drawing/) and the print command share it.
#ifndef TESTS_APP_PRINTEDPDF_H_
#define TESTS_APP_PRINTEDPDF_H_

#include <QRectF>
#include <QString>
#include <vector>

// Its pages and, for each page, whether it is A4 portrait (595.3 x 841.9
// points, which Qt writes to the nearest point) and whether A4 landscape.
struct PdfFacts {
  int pages = 0;
  std::vector<bool> a4Portrait, a4Landscape;
};

[[nodiscard]] PdfFacts FactsOf(const QString& path);

// The PDF's text as pdftotext reads it, or nothing where it is not installed.
[[nodiscard]] QString TextOf(const QString& path);

// A word of the PDF's text and its box in millimetres from the sheet's top
// left, as `pdftotext -bbox` gives them (the box spans the face's ascent and
// descent), and its page, from 0.
struct PdfWord {
  QString text;
  QRectF box;
  int page = 0;
};

// The PDF's words, or none where pdftotext is not installed.
[[nodiscard]] std::vector<PdfWord> WordsOf(const QString& path);

#endif  // TESTS_APP_PRINTEDPDF_H_
