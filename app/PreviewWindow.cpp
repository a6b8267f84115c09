#include "PreviewWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "PageView.h"
#include "look/Appearance.h"
#include "runtime/WindowPlacement.h"

namespace {

constexpr QSize kInitialSize{520, 420};
// Where it opens: right of the main window's frame, its tops level.
constexpr int kGapBesideOwner = 8;
// The frame a window manager adds, before it has said: a border this wide.
constexpr int kExpectedBorder = 4;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("previewWindow"));
  setWindowTitle(QStringLiteral("プレビュー - ") + QString::fromUtf8(kApplicationTitle));
  scrollPage = new QScrollArea(this);
  scrollPage->setObjectName(QStringLiteral("scrollPage"));
  scrollPage->setWidgetResizable(false);
  // Beside and below a short page, the browser's white too.
  QPalette white = scrollPage->viewport()->palette();
  white.setColor(QPalette::Window, Qt::white);
  scrollPage->viewport()->setPalette(white);
  scrollPage->viewport()->setAutoFillBackground(true);
  pageView = new PageView(scrollPage);
  scrollPage->setWidget(pageView);
  scrollPage->viewport()->installEventFilter(this);
  lblProblem = new QLabel(this);
  lblProblem->setObjectName(QStringLiteral("lblProblem"));
  lblProblem->setWordWrap(true);
  lblProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblProblem->setMargin(8);
  lblProblem->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lblProblem);
  layout->addWidget(scrollPage);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  }
  resize(kInitialSize);
}

void PreviewWindow::ShowPage(page::PageModel model) {
  lblProblem->hide();
  scrollPage->show();
  // Keep the reader's place while the page follows an edit.
  const int scrolled = scrollPage->verticalScrollBar()->value();
  pageView->SetModel(std::move(model));
  FitPageToViewport();
  scrollPage->verticalScrollBar()->setValue(scrolled);
}

void PreviewWindow::ShowProblem(const QString& message) {
  lblProblem->setText(message);
  scrollPage->hide();
  lblProblem->show();
}

// The page as wide as the viewport, as a browser lays it out, and at least as
// tall; wider or taller only where it does not fit.
void PreviewWindow::FitPageToViewport() {
  const QSize viewport = scrollPage->maximumViewportSize();
  QSize page = pageView->PageSize(viewport.width()).expandedTo(viewport);
  if (page.height() > viewport.height()) {
    // A vertical scroll bar takes its width from the viewport.
    const int narrower = viewport.width() - scrollPage->verticalScrollBar()->sizeHint().width();
    page = pageView->PageSize(narrower).expandedTo(QSize(narrower, viewport.height()));
  }
  pageView->resize(page);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollPage->viewport() && event->type() == QEvent::Resize) FitPageToViewport();
  return QWidget::eventFilter(watched, event);
}

void PreviewWindow::showEvent(QShowEvent* event) {
  // Placed before the window system maps it, so it never shows off the screen first.
  if (!std::exchange(placed_, true)) PlaceOnScreen();
  QWidget::showEvent(event);
}

// Right of the main window where it fits there whole, frame included; else
// smaller, as far as the screen's free area needs, and moved as little as it must.
void PreviewWindow::PlaceOnScreen() {
  const QWidget* owner = parentWidget();
  const QPoint wanted =
      owner != nullptr ? owner->frameGeometry().topRight() + QPoint(kGapBesideOwner + 1, 0) : pos();
  QScreen* target =
      QGuiApplication::screenAt(owner != nullptr ? owner->frameGeometry().center() : wanted);
  if (target == nullptr) target = screen();
  const QRect available = target->availableGeometry();
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QMargins frame = ExpectedFrameMargins(
      known, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), kExpectedBorder);
  const QRect fitted = FittedResizableFrame(QRect(wanted, size().grownBy(frame)), available,
                                            minimumSizeHint().grownBy(frame));
  resize(fitted.size().shrunkBy(frame));
  move(fitted.topLeft());
}
