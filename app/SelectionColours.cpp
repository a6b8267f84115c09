#include "SelectionColours.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as WCAG 2 defines it.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

SelectionColours SelectionColours::From(const QPalette& palette) {
  SelectionColours colours{palette.color(QPalette::Active, QPalette::Highlight),
                           palette.color(QPalette::Active, QPalette::HighlightedText)};
  // Light text gets a darker background, dark text a lighter one; black and
  // white end the walk, and one of them always reaches the ratio.
  const bool lightText = Luminance(colours.text) >= Luminance(colours.background);
  for (int step = 0;
       step < 100 && ContrastRatio(colours.background, colours.text) < kMinimumContrast; ++step) {
    QColor hsl = colours.background.toHsl();
    const double lightness = hsl.lightnessF() + (lightText ? -0.02 : 0.02);
    hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness, 0.0, 1.0));
    colours.background = hsl.toRgb();
  }
  return colours;
}
