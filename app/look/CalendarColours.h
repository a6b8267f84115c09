// -----------------------------------------------------------------------------
// File: CalendarColours.h
// -----------------------------------------------------------------------------
//
// The month calendar's colours, legible on light and dark palettes.

#ifndef APP_LOOK_CALENDARCOLOURS_H_
#define APP_LOOK_CALENDARCOLOURS_H_

#include <QColor>
#include <QPalette>
#include <chrono>

#include "look/SelectionColours.h"

// The month calendar's colours, taken from its palette and moved only in
// lightness where they would not read: texts and the Sunday and Saturday marks
// at kMinimumContrast against their cells, grid lines at kMinimumLineContrast
// against both kinds of cell. So a dark desktop gets a dark, legible calendar.
struct CalendarColours {
  QColor cell;     // a day cell (the palette's base)
  QColor heading;  // the weekday row (the palette's button face)
  QColor text, headingText;
  QColor sunday, headingSunday;      // Sundays and holidays: red
  QColor saturday, headingSaturday;  // blue
  QColor line;
  SelectionColours selection;

  [[nodiscard]] static CalendarColours From(const QPalette& palette);

  // The text colour of an unselected cell of weekday `day`, in the weekday row
  // when `inHeading`. A holiday reads as a Sunday whatever its weekday.
  [[nodiscard]] QColor TextFor(std::chrono::weekday day, bool holiday, bool inHeading) const;
};

#endif  // APP_LOOK_CALENDARCOLOURS_H_
