// -----------------------------------------------------------------------------
// File: RulesMarkup.h
// -----------------------------------------------------------------------------
//
// What the 営業日 choice adds to a page's markup (the closed and opened days'
// classes, fills and reasons, and the legend after each month), recognised so
// that a page read back is compared without it: its marks follow from the
// rules' comment, which a person may have edited. Internal to the page library.

#ifndef PAGE_RULESMARKUP_H_
#define PAGE_RULESMARKUP_H_

#include <string_view>

namespace page {

// Whether `line` is a legend line or the notes' line after it, of either form.
[[nodiscard]] bool IsLegendLine(std::string_view line);

// Whether `pageLine`, a line of the page as read, is `madeLine`, the same line
// as MakePage writes it without the 営業日 choice, but for a day cell's
// business mark: its class, its fill, its word, its title and (HTML5) the
// reason that screen readers read, and (HTML5) the room every cell has.
[[nodiscard]] bool SameButBusinessMark(std::string_view pageLine, std::string_view madeLine);

}  // namespace page

#endif  // PAGE_RULESMARKUP_H_
