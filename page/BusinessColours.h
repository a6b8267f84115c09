// -----------------------------------------------------------------------------
// File: BusinessColours.h
// -----------------------------------------------------------------------------
//
// The fills of the business's days: the sets a user picks from (the first is
// the default) and the rule that every set, and any colours of a user's own,
// must meet before a page uses them. A day's word in its cell tells its kind
// without colour; the fills must still tell every kind from every other and
// from an open day's white, in grey (a black-and-white printer) and under
// protanopia, deuteranopia and tritanopia, and keep every text on them
// legible. No Qt.

#ifndef PAGE_BUSINESSCOLOURS_H_
#define PAGE_BUSINESSCOLOURS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "koyomi/DayColours.h"
#include "page/BusinessMark.h"
#include "page/ColourVision.h"

namespace page {

// WCAG AA for normal text: every text colour on every fill.
inline constexpr double kFillTextContrast = 4.5;
// The least ΔE*ab between any two fills, an open day's white among them, as
// each vision sees them. The text on a fill must reach 4.5:1 in the marks'
// red (#C00000), so every fill is at least 0.68 in luminance (L* 86 or
// more): the 14 units of L* up to white leave about 4.5 between four levels
// in grey; 4 is still nearly twice the difference a reader just notices.
inline constexpr double kFillDifference = 4.0;

// The fills, in BusinessMark order from kClosed: a fill for each kind of day
// that has one of its own ("#RRGGBB").
// The half-closed days have none of their own (FillOf).
inline constexpr std::size_t kFillCount = 3;
using BusinessFills = std::array<std::string, kFillCount>;
// The rules' kinds of day whose colours the fills take, in the fills' order.
inline constexpr std::array<koyomi::DayFill, kFillCount> kFillKinds{
    koyomi::DayFill::kClosed, koyomi::DayFill::kSpecialOpening, koyomi::DayFill::kSpecialClosing};

struct ColourSet {
  std::string_view id;    // as the rules keep it
  std::string_view name;  // as the dialog shows it
  std::array<std::string_view, kFillCount> fills;
};

// Each set meets FillsFault; the first is the default.
inline constexpr std::array<ColourSet, 3> kColourSets{{
    {"standard", "標準", {"#F9CECE", "#E3F7E9", "#FBE2B7"}},
    {"blue", "青", {"#C6D9F8", "#E1F5F2", "#F8E2B7"}},
    {"grey", "灰色", {"#D8D8D8", "#F2F2F2", "#E5E5E5"}},
}};

// Where `kind`'s fill stands among the fills; none for a half day, which
// takes the closed fill.
[[nodiscard]] std::optional<std::size_t> FillSlotOf(koyomi::DayFill kind);

// The set's fills as a page uses them.
[[nodiscard]] BusinessFills FillsOf(const ColourSet& set);

// The set named `id`, or the default one when no set has that id.
[[nodiscard]] const ColourSet& ColourSetOf(std::string_view id);

// The fills the rules chose: their set's (the default one for a name no set
// has), each of the user's own colours in place of the set's. Half-day fills
// have no mark of their own and are left out.
[[nodiscard]] BusinessFills FillsOfChoice(const koyomi::ColourChoice& choice);

// The fill of `mark` (not kNone) among `fills`: a half-closed day's is the
// closed fill, which it shows over its closed half.
[[nodiscard]] const std::string& FillOf(const BusinessFills& fills, BusinessMark mark);

// A mark's fill as a cell's style declares it: kFillProperty and the fill, or
// for a half-closed day kHalfFillProperty and a gradient that fills the left
// (morning) or the right (afternoon) half.
struct FillDeclaration {
  std::string_view property;
  std::string value;
};
[[nodiscard]] FillDeclaration FillDeclarationOf(const BusinessFills& fills, BusinessMark mark);

// Why `fills` cannot be used, in Japanese, naming the first fault (and its
// kinds in the business's `words`): a text
// that is not "#RRGGBB", a text colour of the page (black, the marks' red and
// blue) under kFillTextContrast on a fill, or two fills (or a fill and white)
// closer than kFillDifference as some vision sees them. Empty when they meet
// every rule.
[[nodiscard]] std::string FillsFault(const BusinessFills& fills,
                                     const koyomi::BusinessWords& words = {});

}  // namespace page

#endif  // PAGE_BUSINESSCOLOURS_H_
