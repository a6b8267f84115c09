// -----------------------------------------------------------------------------
// File: WindowPlacement.h
// -----------------------------------------------------------------------------
//
// Where a window goes on the screen: at its designed place (or where it was
// put) when it fits there whole, frame included, else moved as little as
// needed; a window that can be resized is made no larger than the screen's
// free area. The rule holds for every window the program opens: each calls
// PlaceOnScreen once, when it is made.

#ifndef APP_RUNTIME_WINDOWPLACEMENT_H_
#define APP_RUNTIME_WINDOWPLACEMENT_H_

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// The top left of `frame` moved the least distance that puts all of it inside
// `available` (the screen less its panels). Along an axis where the frame is
// larger than the area, its top or left edge goes to the area's, so that the
// title bar and the window's first controls stay reachable.
[[nodiscard]] QPoint FittedFramePosition(const QRect& frame, const QRect& available);

// `frame` no larger than `available` along either axis, but not below
// `smallest` (the least frame the window can have), then moved as
// FittedFramePosition moves it.
[[nodiscard]] QRect FittedFrame(const QRect& frame, const QRect& available, const QSize& smallest);

// The frame margins a window will get, when the window system has not told
// yet: the real ones once known, else an allowance for a title bar of
// `titleBarHeight` and a border of `border` pixels. Known margins with a side
// below zero are a wrong guess: each side is then at least the allowance's.
[[nodiscard]] QMargins ExpectedFrameMargins(const QMargins& known, int titleBarHeight, int border);

// Fits `window` (a top-level window) on its screen now, by the rules above:
// its frame as the window system has it, or as expected before it is shown;
// the available area of the screen at `designedPlace` (the frame's top left
// the window was designed for), else of the one it stands on. Without a
// designed place, the frame's top left stays where it is if it can.
void FitOnScreen(QWidget& window, std::optional<QPoint> designedPlace = std::nullopt);

// Makes `window` fit on its screen each time it is shown: after it has sized
// itself for showing (its own showEvent) and before the window system maps
// it. The first showing puts it at `designedPlace` where one is given.
void PlaceOnScreen(QWidget& window, std::optional<QPoint> designedPlace = std::nullopt);

#endif  // APP_RUNTIME_WINDOWPLACEMENT_H_
