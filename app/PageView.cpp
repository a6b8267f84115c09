/*
 * Draws a page from a stored layout, which SetModel() and resizeEvent() renew so that it matches
 * the model and the width; paintEvent() only paints it.
 */
#include "PageView.h"

#include <QPainter>
#include <cmath>
#include <utility>

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pageView"));
  setAccessibleName(QStringLiteral("ページのプレビュー"));
  // A browser shows a page without a background on white, also on a dark desktop.
  setAutoFillBackground(false);
  // Qt no longer clears the widget before painting, so paintEvent() must fill the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void PageView::SetModel(page::PageModel model) {
  model_ = std::move(model);
  layout_ = LayOutPage(model_, width());
  updateGeometry();
  update();
  emit ModelChanged();
}

// Lays out separately and leaves layout_ alone. Rounding up keeps the edge: 300.2 becomes 301.
QSize PageView::PageSize(int width) const {
  const QSizeF size = LayOutPage(model_, width).size;
  return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

QSize PageView::sizeHint() const {
  return PageSize(0);
}

int PageView::heightForWidth(int width) const {
  return PageSize(width).height();
}

void PageView::resizeEvent(QResizeEvent* event) {
  layout_ = LayOutPage(model_, width());
  QWidget::resizeEvent(event);
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintPage(painter, layout_);
}
