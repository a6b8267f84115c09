// -----------------------------------------------------------------------------
// File: ColourVision.h
// -----------------------------------------------------------------------------
//
// Colours as readers see them: WCAG 2's contrast of two sRGB colours, a
// colour turned to grey (a black-and-white printer) or as a dichromat sees it
// (Machado, Oliveira and Fernandes 2009, severity 1.0), and how far apart two
// colours look (CIE 1976 ΔE*ab in CIELAB, D65). The page's colour sets and a
// user's own colours are held to these (page/BusinessColours.h). No Qt.

#ifndef PAGE_COLOURVISION_H_
#define PAGE_COLOURVISION_H_

#include <array>
#include <optional>
#include <string_view>

namespace page {

struct Rgb {
  int red = 0, green = 0, blue = 0;  // 0-255, sRGB

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// "#RRGGBB" (either case) as a colour; nothing for any other text.
[[nodiscard]] std::optional<Rgb> ParseHexColour(std::string_view text);

// How a colour is seen: as it is, in grey, or with one kind of cone missing.
enum class Vision { kNormal, kGrey, kProtanopia, kDeuteranopia, kTritanopia };
inline constexpr std::array<Vision, 4> kOtherVisions{Vision::kGrey, Vision::kProtanopia,
                                                     Vision::kDeuteranopia, Vision::kTritanopia};

// `colour` as seen with `vision`, back in sRGB (rounded, clamped).
[[nodiscard]] Rgb Seen(Rgb colour, Vision vision);

// WCAG 2's relative luminance (0-1) and contrast ratio (1-21).
[[nodiscard]] double RelativeLuminance(Rgb colour);
[[nodiscard]] double ContrastRatio(Rgb a, Rgb b);

// CIE 1976 colour difference: about 2.3 is the least a reader notices.
[[nodiscard]] double ColourDifference(Rgb a, Rgb b);

}  // namespace page

#endif  // PAGE_COLOURVISION_H_
