// -----------------------------------------------------------------------------
// File: BusinessMark.h
// -----------------------------------------------------------------------------
//
// How a day cell shows the business's days when the page shows them: the
// class and fill each mark gives the cell in both forms, and the legend's
// word for it. Internal to the page library.

#ifndef PAGE_BUSINESSMARK_H_
#define PAGE_BUSINESSMARK_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace page {

// kClosed for every closing (定休日, a period, a holiday, 臨時休業); kOpen for
// 臨時営業. An ordinary open day has none.
enum class BusinessMark { kNone, kClosed, kOpen };

// The CSS property of a mark's fill, inline in both forms.
inline constexpr std::string_view kFillProperty = "background-color";

struct BusinessStyle {
  std::string_view className, fill, legendWord;
};

// Each mark's class, inline background and legend word, in BusinessMark order.
// The fills keep every mark's text colour at 4.5:1 or more (WCAG AA).
inline constexpr std::array<BusinessStyle, 3> kBusinessStyles{{
    {"", "", ""},
    {"closed", "#FFE0E0", "休業日"},
    {"open", "#E0F4E0", "臨時営業"},
}};

[[nodiscard]] constexpr BusinessStyle StyleOf(BusinessMark mark) {
  return kBusinessStyles[static_cast<std::size_t>(mark)];
}

}  // namespace page

#endif  // PAGE_BUSINESSMARK_H_
