// -----------------------------------------------------------------------------
// File: BorderWidth.h
// -----------------------------------------------------------------------------
//
// The HTML5 table's border from the ボーダー box: a width only where the text
// is one. Internal to the page library, but for the page's model
// (page/PageModel.h), which draws it.

#ifndef PAGE_BORDERWIDTH_H_
#define PAGE_BORDERWIDTH_H_

#include <string_view>

namespace page {

// Returns the border width in px that `borderText` names: ASCII digits only,
// as the HTML border attribute takes them; 0 when it names none.
[[nodiscard]] int BorderWidth(std::string_view borderText);

}  // namespace page

#endif  // PAGE_BORDERWIDTH_H_
