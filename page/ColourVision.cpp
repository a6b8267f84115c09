/*
 * Measures colours by first undoing the sRGB curve, since luminance, the vision matrices and Lab
 * all work on linear light. Seen goes back through FromLinear to whole channels, while the
 * contrast and difference functions stay in doubles and round nothing. No state is kept between
 * calls.
 */
#include "page/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace page {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Linear = std::array<double, 3>;

// Machado et al. 2009, severity 1.0, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// As in the other two matrices, each row sums to 1 within rounding, so white and greys come
// through unchanged.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Expects 0-255. Channels 0 to 10 fall on the straight part of the curve, as 0.04045 * 255 is
// about 10.3.
double ToLinear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int FromLinear(double c) {
  // The matrices can leave 0-1: pure red through kTritanopia gives 1.255528 red and -0.078411
  // green, which become 255 and 0 here.
  c = std::clamp(c, 0.0, 1.0);
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(v * 255));
}

Linear LinearOf(Rgb colour) {
  return {ToLinear(colour.red), ToLinear(colour.green), ToLinear(colour.blue)};
}

double Luminance(const Linear& c) {
  return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

Linear Times(const Matrix& m, const Linear& c) {
  Linear out{};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) out[row] += m[row][column] * c[column];
  }
  return out;
}

// Dividing by the white point brings white to about 1 on each axis, hence L* 100 with a* and b*
// near 0.
std::array<double, 3> Lab(Rgb colour) {
  const Linear c = LinearOf(colour);
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = Luminance(c);
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  // The straight line near zero meets the cube root at the threshold; f(0) is 16/116, which makes
  // black's L* 0.
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgb> ParseHexColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::array<int, 3> channels{};
  for (std::size_t i = 0; i < 3; ++i) {
    // "#C00000" reads C and 0 first: 12 * 16 + 0 = 192.
    const int high = HexDigit(text[1 + 2 * i]);
    const int low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

Rgb Seen(Rgb colour, Vision vision) {
  const Linear c = LinearOf(colour);
  Linear seen = c;
  switch (vision) {
    case Vision::kNormal:
      // Returned as it came, with no trip through linear light.
      return colour;
    case Vision::kGrey:
      // Equal channels make a grey of the same luminance: #FF0000 has 0.2126, which comes back as
      // 127.
      seen.fill(Luminance(c));
      break;
    case Vision::kProtanopia:
      seen = Times(kProtanopia, c);
      break;
    case Vision::kDeuteranopia:
      seen = Times(kDeuteranopia, c);
      break;
    case Vision::kTritanopia:
      seen = Times(kTritanopia, c);
      break;
  }
  return {FromLinear(seen[0]), FromLinear(seen[1]), FromLinear(seen[2])};
}

double RelativeLuminance(Rgb colour) {
  return Luminance(LinearOf(colour));
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // The lighter colour goes on top, so argument order doesn't matter. Black on white gives 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ColourDifference(Rgb a, Rgb b) {
  const auto la = Lab(a), lb = Lab(b);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

}  // namespace page
