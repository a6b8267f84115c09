// Two pictures of one page held to each other: every inked pixel of one
// matched by a pixel of about its colour within a small distance in the
// other, so that the faces' small differences pass and a line, a cell or a
// colour out of place does not.
#ifndef TESTS_APP_DRAWING_INKMATCH_H_
#define TESTS_APP_DRAWING_INKMATCH_H_

#include <QImage>
#include <QRect>

// Pixels that differ from white by more than this are ink.
inline constexpr int kInk = 48;
// How far a pixel's match may stand, and how far its colour may be off.
inline constexpr int kReach = 2;
inline constexpr int kColourSlack = 64;

[[nodiscard]] bool IsInk(QRgb pixel);
[[nodiscard]] bool Near(QRgb a, QRgb b);

struct Coverage {
  int ink = 0, unmatched = 0;
  [[nodiscard]] double Share() const { return ink == 0 ? 0 : double(unmatched) / ink; }
};

// How much of `from`'s ink `to` matches within kReach pixels.
[[nodiscard]] Coverage Matched(const QImage& from, const QImage& to);

// The smallest rectangle holding all of `image`'s ink.
[[nodiscard]] QRect InkBounds(const QImage& image);

#endif  // TESTS_APP_DRAWING_INKMATCH_H_
