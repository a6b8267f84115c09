#include "look/SelectionColours.h"

#include <algorithm>

SelectionColours SelectionColours::From(const QPalette& palette) {
  SelectionColours colours{palette.color(QPalette::Active, QPalette::Highlight),
                           palette.color(QPalette::Active, QPalette::HighlightedText)};
  // Light text gets a darker background, dark text a lighter one; black and
  // white end the walk, and one of them always reaches the ratio.
  const bool lightText = RelativeLuminance(colours.text) >= RelativeLuminance(colours.background);
  for (int step = 0;
       step < 100 && ContrastRatio(colours.background, colours.text) < kMinimumContrast; ++step) {
    QColor hsl = colours.background.toHsl();
    const double lightness = hsl.lightnessF() + (lightText ? -0.02 : 0.02);
    hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness, 0.0, 1.0));
    colours.background = hsl.toRgb();
  }
  return colours;
}
