#include "drawing/ContentWidths.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace {

// What a width may exceed by and still fit: layout units' rounding.
constexpr double kFitSlack = 1.0 / 128;

// Where a line may break: after each position the finder gives, the text's
// end included, the start left out.
std::vector<qsizetype> BreaksOf(const QString& text) {
  std::vector<qsizetype> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    breaks.push_back(at);
  }
  if (breaks.empty() || breaks.back() != text.size()) breaks.push_back(text.size());
  return breaks;
}

// A line's text without the spaces it ends with, which hang past its end.
QString Trimmed(const QString& line) {
  qsizetype end = line.size();
  while (end > 0 && line.at(end - 1).isSpace()) --end;
  return line.left(end);
}

double WidthOf(const QString& text, const QFontMetricsF& metrics) {
  return LayoutUnits(metrics.horizontalAdvance(Trimmed(text)));
}

}  // namespace

ContentExtent Widest(const ContentExtent& a, const ContentExtent& b) {
  return {std::max(a.least, b.least), std::max(a.natural, b.natural)};
}

ContentExtent ExtentOf(const QString& text, const QFontMetricsF& metrics) {
  ContentExtent extent{0, WidthOf(text, metrics)};
  qsizetype start = 0;
  for (const qsizetype at : BreaksOf(text)) {
    extent.least = std::max(extent.least, WidthOf(text.mid(start, at - start), metrics));
    start = at;
  }
  return extent;
}

QStringList WrappedLines(const QString& text, double width, const QFontMetricsF& metrics) {
  QStringList lines;
  qsizetype start = 0;  // the current line's first character
  qsizetype fits = 0;   // the furthest break at which it still fits, or none
  for (const qsizetype at : BreaksOf(text)) {
    if (fits > start && WidthOf(text.mid(start, at - start), metrics) > width + kFitSlack) {
      lines.push_back(Trimmed(text.mid(start, fits - start)));
      start = fits;
    }
    fits = at;
  }
  lines.push_back(Trimmed(text.mid(start)));
  return lines;
}

double LayoutUnits(double width) {
  return std::ceil(width * 64) / 64;
}

double FitWidth(const ContentExtent& extent, double available) {
  return std::max(extent.least, std::min(available, extent.natural));
}

std::vector<double> ColumnWidths(std::span<const ContentExtent> columns, double total) {
  double least = 0, natural = 0;
  for (const ContentExtent& column : columns) {
    least += column.least;
    natural += column.natural;
  }
  std::vector<double> widths;
  for (const ContentExtent& column : columns) {
    if (total >= natural) {
      widths.push_back(column.natural);
    } else if (total <= least) {
      widths.push_back(column.least);
    } else {
      const double share = (total - least) / (natural - least);
      widths.push_back(column.least + (column.natural - column.least) * share);
    }
  }
  return widths;
}
