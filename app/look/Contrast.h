// -----------------------------------------------------------------------------
// File: Contrast.h
// -----------------------------------------------------------------------------
//
// Legibility of colours against each other, as WCAG 2 measures it.

#ifndef APP_LOOK_CONTRAST_H_
#define APP_LOOK_CONTRAST_H_

#include <QColor>
#include <initializer_list>

// Relative luminance of an sRGB colour as WCAG 2 defines it, 0 to 1.
[[nodiscard]] double RelativeLuminance(const QColor& colour);

// WCAG 2 contrast ratio of two colours, 1 to 21.
[[nodiscard]] double ContrastRatio(const QColor& a, const QColor& b);

// WCAG AA for normal text.
inline constexpr double kMinimumContrast = 4.5;
// WCAG AA for lines and other marks that are not text.
inline constexpr double kMinimumLineContrast = 3.0;

// `colour` itself when it reaches `minimum` against every one of `backgrounds`;
// otherwise the colour of the same hue and saturation whose lightness is the
// nearest that does, or black or white, whichever reads better.
[[nodiscard]] QColor Legible(const QColor& colour, std::initializer_list<QColor> backgrounds,
                             double minimum);

#endif  // APP_LOOK_CONTRAST_H_
