// -----------------------------------------------------------------------------
// File: PageLayout.h
// -----------------------------------------------------------------------------
//
// The page laid out as Chromium lays out the markup this program
// writes, inside a page of its own (standards mode, lang="ja"): the browser's
// default face at 16 px, an 8 px body margin, 1em paragraph margins, the
// table's default spacing and padding, the classic table's outset border and
// inset cell lines in the cells' colours, and the HTML5 table's caption, bold
// header cells and collapsed grey lines, the business days' fills and the
// legend after each table. Positions are CSS px. The face is drawing/PageFont.h's,
// the lines' shades drawing/PageShading.h's; drawing/PagePainting.h paints it.

#ifndef APP_DRAWING_PAGELAYOUT_H_
#define APP_DRAWING_PAGELAYOUT_H_

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "page/PageModel.h"

// One side of a border, or a line's area: what it covers and its colour.
// Areas on whole pixels stay sharp; a mitred corner's diagonal blends.
struct DrawnEdge {
  QPolygonF area;
  QColor colour;
  bool blended = false;
};

// A line of text: where its content box is, where its baseline runs, and how.
struct DrawnText {
  QRectF box;
  double x = 0, baseline = 0;  // the text's origin
  QString text;
  QColor colour;
  bool bold = false;
};

// Where one month stands: its heading (the classic paragraph or the HTML5
// caption), its table's cells, [row][column] as in the page, and the legend
// line after it (empty without business days).
struct PlacedMonth {
  QRectF heading, table, legend;
  std::array<std::array<QRectF, 7>, 7> cells;
};

struct PageLayout {
  QSizeF size;  // the whole page, body margins included
  std::vector<DrawnEdge> edges;
  std::vector<DrawnText> texts;
  std::vector<PlacedMonth> months;
};

// The part of a cell's or a legend square's background `area` that a mark's
// fill covers: all of it, or a half-closed day's closed half (its gradient's
// 50%), the morning on the left.
[[nodiscard]] QRectF FilledPart(page::BusinessMark mark, const QRectF& area);

// The page laid out in a viewport `viewportWidth` px wide, as Chromium does:
// where the viewport is too narrow for the page's natural width, the HTML5
// months side by side wrap to rows, and tables, legends and notes wrap their
// lines, down to their narrowest; past that the page runs off to the right.
[[nodiscard]] PageLayout LayOutPage(const page::PageModel& model, double viewportWidth);

// The narrowest viewport in which nothing of the page wraps.
[[nodiscard]] double NaturalPageWidth(const page::PageModel& model);

#endif  // APP_DRAWING_PAGELAYOUT_H_
