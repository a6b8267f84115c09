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

#include "koyomi/BusinessWords.h"

namespace page {

// kClosed for the rules' closings (定休日, a period, a holiday); kOpen for
// 臨時営業; kSpecialClosed for 臨時休業; kMorningClosed and kAfternoonClosed
// for a half-closed day, by rule or as a single day. An ordinary open day has
// none.
enum class BusinessMark { kNone, kClosed, kOpen, kSpecialClosed, kMorningClosed, kAfternoonClosed };

// The CSS property of a mark's fill, inline in both forms; a half-closed day
// takes the closed fill over its closed half, as a gradient.
inline constexpr std::string_view kFillProperty = "background-color";
inline constexpr std::string_view kHalfFillProperty = "background-image";

struct BusinessStyle {
  std::string_view className, legendWord, cellWord;
};

// Each mark's classes, legend word and cell word, in BusinessMark order (the
// default words; a page says the rules' words). Every closed day has the
// class closed, so that a host page's rule for it holds; a half-closed day is
// not closed.
inline constexpr std::array<BusinessStyle, 6> kBusinessStyles{{
    {"", "", ""},
    {"closed", "休業日", "休"},
    {"open", "臨時営業", "営"},
    {"closed special", "臨時休業", "臨休"},
    {"half-closed morning", "午前休", "午前休"},
    {"half-closed afternoon", "午後休", "午後休"},
}};
// The marks, kNone left out: the slots of the words a page says.
inline constexpr std::size_t kMarkCount = kBusinessStyles.size() - 1;

// The business's word each mark's legend says, in BusinessMark order from
// kClosed (kBusinessStyles' legend words are their defaults).
inline constexpr std::array<std::string koyomi::BusinessWords::*, kMarkCount> kMarkWords{
    &koyomi::BusinessWords::closedDays, &koyomi::BusinessWords::specialOpening,
    &koyomi::BusinessWords::specialClosing, &koyomi::BusinessWords::morningClosing,
    &koyomi::BusinessWords::afternoonClosing};

// The order of the marks in a legend.
inline constexpr std::array<BusinessMark, kMarkCount> kLegendOrder{
    BusinessMark::kClosed, BusinessMark::kSpecialClosed, BusinessMark::kMorningClosed,
    BusinessMark::kAfternoonClosed, BusinessMark::kOpen};

[[nodiscard]] constexpr bool IsHalfMark(BusinessMark mark) {
  return mark == BusinessMark::kMorningClosed || mark == BusinessMark::kAfternoonClosed;
}

[[nodiscard]] constexpr BusinessStyle StyleOf(BusinessMark mark) {
  return kBusinessStyles[static_cast<std::size_t>(mark)];
}

}  // namespace page

#endif  // PAGE_BUSINESSMARK_H_
