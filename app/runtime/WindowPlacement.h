// -----------------------------------------------------------------------------
// File: WindowPlacement.h
// -----------------------------------------------------------------------------
//
// Where a window goes on the screen: at its designed place when it fits there
// whole, frame included, else moved as little as needed (and a resizable one
// made smaller first).

#ifndef APP_RUNTIME_WINDOWPLACEMENT_H_
#define APP_RUNTIME_WINDOWPLACEMENT_H_

#include <QMargins>
#include <QPoint>
#include <QRect>

// The top left of `frame` moved the least distance that puts all of it inside
// `available` (the screen less its panels). Along an axis where the frame is
// larger than the area, its top or left edge goes to the area's, so that the
// title bar and the window's first controls stay reachable.
[[nodiscard]] QPoint FittedFramePosition(const QRect& frame, const QRect& available);

// A resizable window's frame: `frame` made no larger than `available` (a
// window's own least size still wins), then moved as FittedFramePosition does.
[[nodiscard]] QRect FittedResizableFrame(const QRect& frame, const QRect& available,
                                         const QSize& least);

// The frame margins a window will get, when the window system has not told
// yet: the real ones once known, else an allowance for a title bar of
// `titleBarHeight` and a border of `border` pixels.
[[nodiscard]] QMargins ExpectedFrameMargins(const QMargins& known, int titleBarHeight, int border);

#endif  // APP_RUNTIME_WINDOWPLACEMENT_H_
