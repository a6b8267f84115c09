/*
 * Measures how well colours read on one another and finds a readable one near a given colour.
 * Legible judges each candidate by its worst contrast over the backgrounds, which comes from the
 * luminance of each pair.
 */
#include "look/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double WorstContrast(const QColor& colour, std::initializer_list<QColor> backgrounds) {
  // 21 is the largest ratio, white on black: (1 + 0.05) / (0 + 0.05). An empty list therefore
  // returns it.
  double worst = 21.0;
  for (const QColor& background : backgrounds) {
    worst = std::min(worst, ContrastRatio(colour, background));
  }
  return worst;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Legible(const QColor& colour, std::initializer_list<QColor> backgrounds,
               const double minimum) {
  if (WorstContrast(colour, backgrounds) >= minimum) return colour;
  const QColor hsl = colour.toHsl();
  // Lightness in steps of 1 %, both ways at once, so the nearest wins.
  for (int step = 1; step <= 100; ++step) {
    // Darker is tried first, so it wins over an equally distant lighter one.
    for (const int sign : {-1, 1}) {
      QColor candidate = hsl;
      candidate.setHslF(hsl.hslHueF(), hsl.hslSaturationF(),
                        std::clamp(hsl.lightnessF() + sign * step / 100.0, 0.0, 1.0));
      // Rounded before the test: rounding afterwards could take a colour that just passes below
      // `minimum`.
      candidate = QColor(candidate.rgb());  // the 8 bits a pixel holds
      if (WorstContrast(candidate, backgrounds) >= minimum) return candidate;
    }
  }
  const QColor black = Qt::black, white = Qt::white;
  return WorstContrast(black, backgrounds) >= WorstContrast(white, backgrounds) ? black : white;
}
