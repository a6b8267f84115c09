/*
 * Derives a line's dark or light partner: the brightest channel moves by 0.33 and the other two
 * are scaled by the same factor, which keeps the hue.
 */
#include "drawing/PageShading.h"

#include <algorithm>
#include <cmath>

QColor DarkerShade(const QColor& colour) {
  if (colour == QColor(Qt::black)) return QColor(0x54, 0x54, 0x54);
  // Near black stays as it is.
  if (colour.red() * colour.red() + colour.green() * colour.green() +
          colour.blue() * colour.blue() <=
      3 * 0x20 * 0x20) {
    return colour;
  }
  // v is above 0 here, since near black has returned. 0x808080 has v = 0.502 and a multiplier of
  // 0.343, so each channel ends at 44; with v below 0.33 the result is black.
  const double v = std::max({colour.redF(), colour.greenF(), colour.blueF()});
  const double multiplier = std::max(0.0, (v - 0.33) / v);
  // Just under 256, so that a full channel truncates to 255 and not to 256.
  const double scale = std::nextafter(256.0, 0.0);
  return QColor(static_cast<int>(multiplier * colour.redF() * scale),
                static_cast<int>(multiplier * colour.greenF() * scale),
                static_cast<int>(multiplier * colour.blueF() * scale));
}

QColor LighterShade(const QColor& colour) {
  if (colour == QColor(Qt::black)) return QColor(0xA8, 0xA8, 0xA8);
  const auto fromWhite = [](int c) { return (255 - c) * (255 - c); };
  // Near white stays as it is.
  if (fromWhite(colour.red()) + fromWhite(colour.green()) + fromWhite(colour.blue()) <=
      3 * fromWhite(0xEB)) {
    return colour;
  }
  const double v = std::max({colour.redF(), colour.greenF(), colour.blueF()});
  // Stops once the brightest channel is full; 0x808080 comes out as 212 per channel.
  const double multiplier = std::min(1.0, v + 0.33) / v;
  const double scale = std::nextafter(256.0, 0.0);
  return QColor(std::min(255, static_cast<int>(multiplier * colour.redF() * scale)),
                std::min(255, static_cast<int>(multiplier * colour.greenF() * scale)),
                std::min(255, static_cast<int>(multiplier * colour.blueF() * scale)));
}
