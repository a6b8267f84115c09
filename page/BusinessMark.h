// -----------------------------------------------------------------------------
// File: BusinessMark.h
// -----------------------------------------------------------------------------
//
// How a day cell shows the business's days when the page shows them: the
// class each mark gives the cell in both forms, the word the cell shows
// beside its number, so that no reader needs the fill's colour, and the
// legend's word for it. The fills are page/BusinessColours.h's. Internal to
// the page library.

#ifndef PAGE_BUSINESSMARK_H_
#define PAGE_BUSINESSMARK_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace page {

// kClosed for the rules' closings (定休日, a period, a holiday); kOpen for
// 臨時営業; kSpecialClosed for 臨時休業. An ordinary open day has none.
enum class BusinessMark { kNone, kClosed, kOpen, kSpecialClosed };

// The CSS property of a mark's fill, inline in both forms.
inline constexpr std::string_view kFillProperty = "background-color";

struct BusinessStyle {
  std::string_view className, legendWord, cellWord;
};

// Each mark's classes, legend word and cell word, in BusinessMark order. Every
// closed day has the class closed, so that a host page's rule for it holds.
inline constexpr std::array<BusinessStyle, 4> kBusinessStyles{{
    {"", "", ""},
    {"closed", "休業日", "休"},
    {"open", "臨時営業", "営"},
    {"closed special", "臨時休業", "臨休"},
}};

// The order of the marks in a legend.
inline constexpr std::array<BusinessMark, 3> kLegendOrder{
    BusinessMark::kClosed, BusinessMark::kSpecialClosed, BusinessMark::kOpen};

[[nodiscard]] constexpr BusinessStyle StyleOf(BusinessMark mark) {
  return kBusinessStyles[static_cast<std::size_t>(mark)];
}

}  // namespace page

#endif  // PAGE_BUSINESSMARK_H_
