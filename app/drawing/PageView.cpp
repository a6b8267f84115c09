#include "drawing/PageView.h"

#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <utility>

#include "drawing/PagePainting.h"

namespace {

// The drawing itself: the page's layout on white.
class PageDrawing : public QWidget {
 public:
  PageDrawing(const PageLayout& layout, const QString& message, QWidget* parent)
      : QWidget(parent), layout_(layout), message_(message) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (message_.isEmpty()) {
      PaintPage(painter, layout_);
      return;
    }
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(kMessageMargin, kMessageMargin, -kMessageMargin, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message_);
  }

 private:
  static constexpr int kMessageMargin = 8;
  const PageLayout& layout_;
  const QString& message_;
};

}  // namespace

PageView::PageView(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("pageView"));
  setAccessibleName(QStringLiteral("ページのプレビュー"));
  setWidgetResizable(false);
  // A browser shows a page without a background on white, also on a dark desktop;
  // so is the room beside and below a short page.
  QPalette white = viewport()->palette();
  white.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(white);
  viewport()->setAutoFillBackground(true);
  page_ = new PageDrawing(layout_, message_, this);
  setWidget(page_);
}

void PageView::SetModel(page::PageModel model) {
  const int scrolled = verticalScrollBar()->value();
  model_ = std::move(model);
  message_.clear();
  FitPage();
  verticalScrollBar()->setValue(scrolled);
  page_->update();
  emit ModelChanged();
}

void PageView::SetMessage(const QString& message) {
  model_ = {};
  message_ = message;
  FitPage();
  page_->update();
  emit ModelChanged();
}

QSize PageView::PageSize(int width) const {
  const QSizeF size = LayOutPage(model_, width).size;
  return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void PageView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitPage();
}

// The page as wide as the viewport, as a browser lays it out, and at least as
// tall; wider or taller only where it does not fit.
void PageView::FitPage() {
  const QSize room = maximumViewportSize();
  int width = room.width();
  if (PageSize(width).height() > room.height()) {
    width -= verticalScrollBar()->sizeHint().width();  // the scroll bar's room
  }
  layout_ = LayOutPage(model_, width);
  page_->resize(PageSize(width).expandedTo(QSize(width, room.height())));
}
