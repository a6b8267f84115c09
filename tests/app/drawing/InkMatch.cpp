/*
 * Scans pictures pixel by pixel, telling ink from paper first, then searching around each inked
 * pixel or boxing the ink in.
 */
#include "InkMatch.h"

#include <cstdlib>

// One dark channel is enough: pure yellow is ink by its blue, while grey 207 is not, 48 below
// white.
bool IsInk(QRgb pixel) {
  return 255 - qRed(pixel) > kInk || 255 - qGreen(pixel) > kInk || 255 - qBlue(pixel) > kInk;
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kColourSlack &&
         std::abs(qGreen(a) - qGreen(b)) <= kColourSlack &&
         std::abs(qBlue(a) - qBlue(b)) <= kColourSlack;
}

Coverage Matched(const QImage& from, const QImage& to) {
  Coverage coverage;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      const QRgb pixel = from.pixel(x, y);
      if (!IsInk(pixel)) continue;
      ++coverage.ink;
      bool found = false;
      for (int dy = -kReach; dy <= kReach && !found; ++dy) {
        for (int dx = -kReach; dx <= kReach && !found; ++dx) {
          const QPoint at(x + dx, y + dy);
          // Bounds first: near an edge the window reaches outside `to`, where pixel() has no valid
          // answer.
          found = to.rect().contains(at) && Near(pixel, to.pixel(at));
        }
      }
      if (!found) ++coverage.unmatched;
    }
  }
  return coverage;
}

QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The null rectangle takes on the first ink pixel's, and stays null for a blank image.
      if (IsInk(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}
