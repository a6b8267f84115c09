#include "runtime/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// The frame a window manager adds, before it has said: a border this wide.
constexpr int kExpectedBorder = 4;

// The start of a span of `length` moved the least into [first, first + room).
int FittedStart(int start, int length, int first, int room) {
  if (length >= room) return first;
  return std::clamp(start, first, first + room - length);
}

// Fits its window each time it is shown. The window's own showEvent runs
// first, as it would without the keeper, so that the size it sets there counts:
// the keeper hands the Show event on itself, which application-wide event
// filters therefore see twice.
class ScreenKeeper : public QObject {
 public:
  ScreenKeeper(QWidget& window, std::optional<QPoint> designedPlace)
      : QObject(&window), window_(window), designedPlace_(designedPlace) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::Show || delivering_) return false;
    delivering_ = true;
    QCoreApplication::sendEvent(&window_, event);
    delivering_ = false;
    FitOnScreen(window_, std::exchange(designedPlace_, std::nullopt));
    return true;  // delivered above
  }

 private:
  QWidget& window_;
  std::optional<QPoint> designedPlace_;  // for the first showing only
  bool delivering_ = false;
};

}  // namespace

QPoint FittedFramePosition(const QRect& frame, const QRect& available) {
  return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
          FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

QRect FittedFrame(const QRect& frame, const QRect& available, const QSize& smallest) {
  const QSize size = frame.size().boundedTo(available.size()).expandedTo(smallest);
  const QRect sized(frame.topLeft(), size);
  return {FittedFramePosition(sized, available), size};
}

QMargins ExpectedFrameMargins(const QMargins& known, int titleBarHeight, int border) {
  const QMargins allowance(border, titleBarHeight + border, border, border);
  if (known.isNull()) return allowance;
  // No frame is narrower than its window: a side below zero is a guess that went
  // wrong (Qt under Wine at 200 % has (-1, 20, -1, -1) before the first showing).
  if (known.left() < 0 || known.top() < 0 || known.right() < 0 || known.bottom() < 0) {
    return {std::max(known.left(), allowance.left()), std::max(known.top(), allowance.top()),
            std::max(known.right(), allowance.right()),
            std::max(known.bottom(), allowance.bottom())};
  }
  return known;
}

void FitOnScreen(QWidget& window, std::optional<QPoint> designedPlace) {
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  const QMargins frame = ExpectedFrameMargins(
      known, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
      kExpectedBorder);
  const QPoint place = designedPlace.value_or(outer.topLeft());
  const QRect wanted(place, window.size().grownBy(frame));
  QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) return;
  // A window of fixed size keeps it, even where the screen is smaller.
  const bool resizable = window.minimumSize() != window.maximumSize();
  const QSize smallest =
      resizable ? window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame)
                : wanted.size();
  const QRect fitted = FittedFrame(wanted, screen->availableGeometry(), smallest);
  if (fitted.size() != wanted.size()) window.resize(fitted.size().shrunkBy(frame));
  window.move(fitted.topLeft());
}

void PlaceOnScreen(QWidget& window, std::optional<QPoint> designedPlace) {
  window.installEventFilter(new ScreenKeeper(window, designedPlace));  // the window owns it
}
