// -----------------------------------------------------------------------------
// File: PageFont.h
// -----------------------------------------------------------------------------
//
// The face the page is drawn in: the browser's default, as Chromium picks it.

#ifndef APP_DRAWING_PAGEFONT_H_
#define APP_DRAWING_PAGEFONT_H_

#include <QFont>

// The default face's size, in CSS px: 1em of the page.
inline constexpr int kPageFontPixels = 16;

// The face a browser uses for the page where it sets none: its serif face,
// with Japanese glyphs from the system's Japanese face.
[[nodiscard]] QFont PageFont(bool bold);

#endif  // APP_DRAWING_PAGEFONT_H_
