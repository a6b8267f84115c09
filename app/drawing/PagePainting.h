// -----------------------------------------------------------------------------
// File: PagePainting.h
// -----------------------------------------------------------------------------
//
// A laid-out page painted (drawing/PageLayout.h), on screen or on paper.

#ifndef APP_DRAWING_PAGEPAINTING_H_
#define APP_DRAWING_PAGEPAINTING_H_

#include "drawing/PageLayout.h"

class QPainter;

// Draws `layout` with the painter's transform (1 unit = 1 CSS px) on what is
// already there: the caller paints the white page beneath.
void PaintPage(QPainter& painter, const PageLayout& layout);

#endif  // APP_DRAWING_PAGEPAINTING_H_
