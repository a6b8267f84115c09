#include "look/CalendarColours.h"

namespace {

// The marks' hues, the page's own red and blue: they read on white as they are
// and only get lighter on a dark cell.
const QColor kSundayRed{0xC0, 0x00, 0x00};
const QColor kSaturdayBlue{0x00, 0x33, 0xCC};

}  // namespace

CalendarColours CalendarColours::From(const QPalette& palette) {
  CalendarColours colours;
  colours.cell = palette.color(QPalette::Base);
  colours.heading = palette.color(QPalette::Button);
  colours.text = Legible(palette.color(QPalette::Text), {colours.cell}, kMinimumContrast);
  colours.headingText =
      Legible(palette.color(QPalette::ButtonText), {colours.heading}, kMinimumContrast);
  colours.sunday = Legible(kSundayRed, {colours.cell}, kMinimumContrast);
  colours.headingSunday = Legible(kSundayRed, {colours.heading}, kMinimumContrast);
  colours.saturday = Legible(kSaturdayBlue, {colours.cell}, kMinimumContrast);
  colours.headingSaturday = Legible(kSaturdayBlue, {colours.heading}, kMinimumContrast);
  colours.line =
      Legible(palette.color(QPalette::Mid), {colours.cell, colours.heading}, kMinimumLineContrast);
  colours.selection = SelectionColours::From(palette);
  return colours;
}

QColor CalendarColours::TextFor(const std::chrono::weekday day, const bool holiday,
                                const bool inHeading) const {
  if (holiday || day == std::chrono::Sunday) return inHeading ? headingSunday : sunday;
  if (day == std::chrono::Saturday) return inHeading ? headingSaturday : saturday;
  return inHeading ? headingText : text;
}
