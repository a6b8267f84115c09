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
// The business days' fills reach kMinimumLineContrast against a day cell, and
// their texts kMinimumContrast against the fill.
struct CalendarColours {
  // A filled day cell's colours: the fill and the inks on it.
  struct Filled {
    QColor fill, text, sunday, saturday;
  };
  // The hues (and saturations) the fills start from; each fill takes the day
  // cell's lightness and moves from it only as far as it must to show.
  struct FillHues {
    QColor closed, specialClosed, open, half;
  };
  // The calendar's own: red, 臨時休業 as any closed day, green, amber.
  [[nodiscard]] static FillHues DefaultHues();

  QColor cell;     // a day cell (the palette's base)
  QColor heading;  // the weekday row (the palette's button face)
  QColor text, headingText;
  QColor sunday, headingSunday;      // Sundays and holidays: red
  QColor saturday, headingSaturday;  // blue
  QColor line;
  SelectionColours selection;
  Filled closed;         // a closed day (定休日, a period, a holiday): red
  Filled specialClosed;  // 臨時休業: the closed day's unless chosen apart
  Filled open;           // a special opening (臨時営業): green
  // The closed half of a half day (午前休, 午後休): amber; its inks read on the
  // fill and on the open half beside it.
  Filled half;

  [[nodiscard]] static CalendarColours From(const QPalette& palette,
                                            const FillHues& hues = DefaultHues());

  // The text colour of an unselected cell of weekday `day`, in the weekday row
  // when `inHeading`. A holiday reads as a Sunday whatever its weekday.
  [[nodiscard]] QColor TextFor(std::chrono::weekday day, bool holiday, bool inHeading) const;
  // The same on a filled day cell.
  [[nodiscard]] static QColor TextOn(const Filled& cell, std::chrono::weekday day, bool holiday);
};

#endif  // APP_LOOK_CALENDARCOLOURS_H_
