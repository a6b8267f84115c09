#ifndef APP_SELECTIONCOLOURS_H_
#define APP_SELECTIONCOLOURS_H_

#include <QColor>
#include <QPalette>

// The colours of the calendar's selected day. It is drawn in the desktop's
// active highlight whether or not the calendar has focus (focus shows as a
// frame, as in grids), so that it never looks disabled.
struct SelectionColours {
  QColor background, text;

  // The palette's active highlight and highlighted text, with the background
  // moved away from the text's lightness until the two reach kMinimumContrast.
  [[nodiscard]] static SelectionColours From(const QPalette& palette);
};

// WCAG 2 contrast ratio of two colours, 1 to 21.
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

// WCAG AA for normal text.
inline constexpr double kMinimumContrast = 4.5;

#endif  // APP_SELECTIONCOLOURS_H_
