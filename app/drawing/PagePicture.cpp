#include "drawing/PagePicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/PageFont.h"
#include "drawing/PagePainting.h"

namespace {

constexpr double kTitleSize = 0.05;   // the title's face, of the shorter side
constexpr double kLineHeight = 1.35;  // the title's line, of its face
constexpr double kTitleGap = 0.5;     // below the title, of its face

// What the layout draws, in the page's px: every area and every text's own
// width (a text's box may be its whole paragraph).
QRectF InkOf(const PageLayout& layout) {
  QRectF ink;
  for (const DrawnEdge& edge : layout.edges) ink |= edge.area.boundingRect();
  const QFontMetricsF plain(PageFont(false)), bold(PageFont(true));
  for (const DrawnText& text : layout.texts) {
    const double width = (text.bold ? bold : plain).horizontalAdvance(text.text);
    ink |= QRectF(text.x, text.box.top(), width, text.box.height());
  }
  return ink;
}

// The page laid out at least `width` px wide and wider where what it draws
// would start left of the page or end right of it: a centred legend wider
// than its table, say.
PicturePlacement LaidOut(const page::PageModel& model, double width) {
  PicturePlacement placed;
  for (int pass = 0; pass < 4; ++pass) {
    placed.viewportWidth = std::ceil(width);
    placed.layout = LayOutPage(model, placed.viewportWidth);
    placed.content = InkOf(placed.layout);
    const double over = std::max(0.0, -placed.content.left()) +
                        std::max(0.0, placed.content.right() - placed.layout.size.width());
    if (over <= 0) break;
    width = placed.viewportWidth + over;
  }
  return placed;
}

// The narrowest viewport in which each month stands whole, one a row: the
// widest month's own natural width.
double OneMonthWidth(const page::PageModel& model) {
  double width = 0;
  for (const page::MonthGrid& month : model.months) {
    page::PageModel alone = model;
    alone.months = {month};
    width = std::max(width, NaturalPageWidth(alone));
  }
  return width;
}

// The widths to lay the page out at: one, where nothing wraps, or for the
// HTML5 months side by side, whose rows wrap, as many as there are months,
// from one month a row to all of them (the classic months stand in one row
// at any width).
std::vector<PicturePlacement> Arrangements(const page::PageModel& model) {
  if (model.layout != page::MonthLayout::kHorizontal || model.form != page::PageForm::kHtml5)
    return {LaidOut(model, NaturalPageWidth(model))};
  std::vector<PicturePlacement> arrangements{LaidOut(model, OneMonthWidth(model))};
  const PicturePlacement narrowest = arrangements.front();
  // The widest month and the 1em after it, with room to spare for the row's rounding.
  const double column = narrowest.content.width() + 2 * kPageFontPixels;
  for (std::size_t across = 2; across <= model.months.size(); ++across) {
    arrangements.push_back(
        LaidOut(model, narrowest.viewportWidth + column * static_cast<double>(across - 1)));
  }
  return arrangements;
}

double ScaleInto(const QSizeF& room, const QRectF& content) {
  if (content.isEmpty()) return 1;
  return std::min(room.width() / content.width(), room.height() / content.height());
}

// Whole pixels, rounded down, so that a title shrunk to the width fits it.
QFont TitleFont(double size) {
  QFont font = PageFont(true);
  font.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
  return font;
}

// The title's line across the top within the margins, its face smaller where
// the title would not fit the width.
QRectF TitleLine(QSize size, double margin, const QString& title) {
  if (title.isEmpty()) return {};
  const double inside = size.width() - 2 * margin;
  double face = kTitleSize * std::min(size.width(), size.height());
  const double width = QFontMetricsF(TitleFont(face)).horizontalAdvance(title);
  if (width > inside) face *= inside / width;
  return QRectF(margin, margin, inside, face * kLineHeight);
}

double TitleFace(const QRectF& line) {
  return line.height() / kLineHeight;
}

}  // namespace

PicturePlacement PlacePicture(const page::PageModel& model, QSize size, const QString& title) {
  const double margin = kPictureMargin * std::min(size.width(), size.height());
  const QRectF titleLine = TitleLine(size, margin, title);
  QRectF room(QPointF(margin, margin), QPointF(size.width() - margin, size.height() - margin));
  if (!titleLine.isEmpty()) room.setTop(titleLine.bottom() + kTitleGap * TitleFace(titleLine));
  std::vector<PicturePlacement> arrangements = Arrangements(model);
  auto best = std::max_element(arrangements.begin(), arrangements.end(),
                               [&room](const PicturePlacement& a, const PicturePlacement& b) {
                                 return ScaleInto(room.size(), a.content) <
                                        ScaleInto(room.size(), b.content);
                               });
  PicturePlacement placed = std::move(*best);
  placed.scale = ScaleInto(room.size(), placed.content);
  const QSizeF drawn = placed.content.size() * placed.scale;
  placed.origin = QPointF(room.left() + (room.width() - drawn.width()) / 2,
                          room.top() + (room.height() - drawn.height()) / 2) -
                  placed.content.topLeft() * placed.scale;
  placed.title = titleLine;
  return placed;
}

QSize PictureSizeFor(const page::PageModel& model, int width, const QString& title) {
  const QSize square(width, width);
  const PicturePlacement asSquare = PlacePicture(model, square, title);
  // The same arrangement across the width, as tall as it then needs.
  const double margin = kPictureMargin * width;
  const double scale = (width - 2 * margin) / std::max(1.0, asSquare.content.width());
  double height = 2 * margin + asSquare.content.height() * scale;
  if (!asSquare.title.isEmpty())
    height += asSquare.title.height() + kTitleGap * TitleFace(asSquare.title);
  return {width, std::max(1, static_cast<int>(std::ceil(height)))};
}

QImage DrawPicture(const page::PageModel& model, QSize size, const QString& title) {
  const PicturePlacement placed = PlacePicture(model, size, title);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!placed.title.isEmpty()) {
    const QFont font = TitleFont(TitleFace(placed.title));
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double line = placed.title.height();
    painter.drawText(
        QPointF(placed.title.left() + (placed.title.width() - metrics.horizontalAdvance(title)) / 2,
                placed.title.top() + (line - metrics.ascent() - metrics.descent()) / 2 +
                    metrics.ascent()),
        title);
  }
  painter.translate(placed.origin);
  painter.scale(placed.scale, placed.scale);
  PaintPage(painter, placed.layout);
  painter.end();
  return picture;
}
