// -----------------------------------------------------------------------------
// File: ContentWidths.h
// -----------------------------------------------------------------------------
//
// How wide the page's content may be and how a narrow viewport shares its
// width out, as Chromium does: a text's narrowest and natural widths, its lines
// wrapped where the line-breaking rules allow (between any two Japanese
// characters, full-width digits included, and after a space), a block's
// shrink-to-fit width, and an auto table's columns grown from their narrowest
// towards their natural widths. Widths are CSS px.

#ifndef APP_DRAWING_CONTENTWIDTHS_H_
#define APP_DRAWING_CONTENTWIDTHS_H_

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

// The narrowest width content can take (its widest unbreakable piece) and
// the width it takes on one line.
struct ContentExtent {
  double least = 0, natural = 0;
};

// Both extents of the wider of each.
[[nodiscard]] ContentExtent Widest(const ContentExtent& a, const ContentExtent& b);

// A text's extents in `metrics`' face; spaces at a line's end take no room.
[[nodiscard]] ContentExtent ExtentOf(const QString& text, const QFontMetricsF& metrics);

// `text` in lines no wider than `width` where it can break, each as wide as it
// can be; a piece wider than `width` stands alone on its line.
[[nodiscard]] QStringList WrappedLines(const QString& text, double width,
                                       const QFontMetricsF& metrics);

// A width on 1/64 px, as Chromium's layout units hold it, rounded up.
[[nodiscard]] double LayoutUnits(double width);

// A shrink-to-fit width (a float's, an auto table's): its natural width where
// `available` allows, else `available`, but never narrower than its least.
[[nodiscard]] double FitWidth(const ContentExtent& extent, double available);

// The columns of an auto table whose columns together are `total` wide: each
// at its natural width where the total allows, at its least where it is too
// narrow for that, and between, each grown from its least in proportion to
// what its natural width adds.
[[nodiscard]] std::vector<double> ColumnWidths(std::span<const ContentExtent> columns,
                                               double total);

#endif  // APP_DRAWING_CONTENTWIDTHS_H_
