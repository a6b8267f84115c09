#include "look/CalendarColours.h"

namespace {

// The marks' hues, the page's own red and blue: they read on white as they are
// and only get lighter on a dark cell.
const QColor kSundayRed{0xC0, 0x00, 0x00};
const QColor kSaturdayBlue{0x00, 0x33, 0xCC};

// The fills' hues and saturations, the page's own closed and open fills
// (#FFE0E0, #E0F4E0) less pale. Each fill starts at the day cell's lightness
// and moves away from it only as far as it must to show, so a light desktop
// gets a light fill and a dark one a dark fill.
const QColor kClosedHue{0xF0, 0x90, 0x90};
const QColor kOpenHue{0x90, 0xD0, 0x90};
const QColor kHalfHue{0xF0, 0xC0, 0x70};

CalendarColours::Filled FilledFor(const QColor& hue, const QColor& cell, const QColor& text) {
  QColor start;
  // Kept in HSL, so that a white or black start keeps the hue the search moves along.
  start.setHslF(hue.hslHueF(), hue.hslSaturationF(), cell.lightnessF());
  CalendarColours::Filled filled;
  filled.fill = Legible(start, {cell}, kMinimumLineContrast);
  filled.text = Legible(text, {filled.fill}, kMinimumContrast);
  filled.sunday = Legible(kSundayRed, {filled.fill}, kMinimumContrast);
  filled.saturday = Legible(kSaturdayBlue, {filled.fill}, kMinimumContrast);
  return filled;
}

// A fill over half a cell, whose text stands on both halves.
CalendarColours::Filled HalfFilledFor(const QColor& hue, const QColor& cell, const QColor& text) {
  CalendarColours::Filled filled = FilledFor(hue, cell, text);
  filled.text = Legible(text, {filled.fill, cell}, kMinimumContrast);
  filled.sunday = Legible(kSundayRed, {filled.fill, cell}, kMinimumContrast);
  filled.saturday = Legible(kSaturdayBlue, {filled.fill, cell}, kMinimumContrast);
  return filled;
}

}  // namespace

CalendarColours::FillHues CalendarColours::DefaultHues() {
  return {kClosedHue, kClosedHue, kOpenHue, kHalfHue};
}

CalendarColours CalendarColours::From(const QPalette& palette, const FillHues& hues) {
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
  colours.closed = FilledFor(hues.closed, colours.cell, palette.color(QPalette::Text));
  colours.specialClosed =
      FilledFor(hues.specialClosed, colours.cell, palette.color(QPalette::Text));
  colours.open = FilledFor(hues.open, colours.cell, palette.color(QPalette::Text));
  colours.half = HalfFilledFor(hues.half, colours.cell, palette.color(QPalette::Text));
  return colours;
}

QColor CalendarColours::TextFor(const std::chrono::weekday day, const bool holiday,
                                const bool inHeading) const {
  if (holiday || day == std::chrono::Sunday) return inHeading ? headingSunday : sunday;
  if (day == std::chrono::Saturday) return inHeading ? headingSaturday : saturday;
  return inHeading ? headingText : text;
}

QColor CalendarColours::TextOn(const Filled& cell, const std::chrono::weekday day,
                               const bool holiday) {
  if (holiday || day == std::chrono::Sunday) return cell.sunday;
  if (day == std::chrono::Saturday) return cell.saturday;
  return cell.text;
}
