// -----------------------------------------------------------------------------
// File: PageShading.h
// -----------------------------------------------------------------------------
//
// The shades of the classic table's inset and outset lines.

#ifndef APP_DRAWING_PAGESHADING_H_
#define APP_DRAWING_PAGESHADING_H_

#include <QColor>

// The darker and lighter shades of an inset or outset line of `colour`, as
// Chromium paints them.
[[nodiscard]] QColor DarkerShade(const QColor& colour);
[[nodiscard]] QColor LighterShade(const QColor& colour);

#endif  // APP_DRAWING_PAGESHADING_H_
