// -----------------------------------------------------------------------------
// File: SelectionColours.h
// -----------------------------------------------------------------------------
//
// The colours of the calendar's selected day.

#ifndef APP_LOOK_SELECTIONCOLOURS_H_
#define APP_LOOK_SELECTIONCOLOURS_H_

#include <QColor>
#include <QPalette>

#include "look/Contrast.h"

// The colours of the calendar's selected day. It is drawn in the desktop's
// active highlight whether or not the calendar has focus (focus shows as a
// frame, as in grids), so that it never looks disabled.
struct SelectionColours {
  QColor background, text;

  // The palette's active highlight and highlighted text, with the background
  // moved away from the text's lightness until the two reach kMinimumContrast.
  [[nodiscard]] static SelectionColours From(const QPalette& palette);
};

#endif  // APP_LOOK_SELECTIONCOLOURS_H_
