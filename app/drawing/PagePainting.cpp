/*
 * Fills the layout's edges in list order, then draws its texts over them.
 */
#include "drawing/PagePainting.h"

#include <QPainter>

#include "drawing/PageFont.h"

void PaintPage(QPainter& painter, const PageLayout& layout) {
  painter.save();
  painter.setPen(Qt::NoPen);
  for (const DrawnEdge& edge : layout.edges) {
    // The hint stays on the painter, so each edge sets its own.
    painter.setRenderHint(QPainter::Antialiasing, edge.blended);
    painter.setBrush(edge.colour);
    painter.drawPolygon(edge.area);
  }
  painter.setBrush(Qt::NoBrush);
  for (const DrawnText& text : layout.texts) {
    painter.setFont(PageFont(text.bold));
    painter.setPen(text.colour);
    // The point is where the baseline starts, not the box's corner.
    painter.drawText(QPointF(text.x, text.baseline), text.text);
  }
  painter.restore();
}
