#include "runtime/WindowPlacement.h"

#include <algorithm>

namespace {

// The start of a span of `length` moved the least into [first, first + room).
int FittedStart(int start, int length, int first, int room) {
  if (length >= room) return first;
  return std::clamp(start, first, first + room - length);
}

}  // namespace

QPoint FittedFramePosition(const QRect& frame, const QRect& available) {
  return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
          FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

QRect FittedResizableFrame(const QRect& frame, const QRect& available, const QSize& least) {
  const QSize size = frame.size().boundedTo(available.size()).expandedTo(least);
  const QRect smaller(frame.topLeft(), size);
  return {FittedFramePosition(smaller, available), size};
}

QMargins ExpectedFrameMargins(const QMargins& known, int titleBarHeight, int border) {
  if (!known.isNull()) return known;
  return {border, titleBarHeight + border, border, border};
}
