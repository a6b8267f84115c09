// The classic form of the page: a heading paragraph, the lines around the
// table and a 7 x 7 table of upper-case tags, every value written byte for
// byte. Internal to the page library.

#ifndef PAGE_CLASSICFORM_H_
#define PAGE_CLASSICFORM_H_

#include <array>
#include <string>
#include <string_view>

#include "page/MonthGrid.h"

namespace page {

// A cell as the table writes it: its text, and what its tag holds after
// align="center" (empty, or the attributes of a mark).
struct ClassicCell {
  std::string text, attributes;
};
using ClassicCells = std::array<std::array<ClassicCell, 7>, 7>;

// Appends one month's page, 68 lines each ending in CR LF. `heading` is the
// paragraph's text; alignIndex 0 left, 1 centre, 2 right, anything else none.
void AppendClassicPage(std::string& page, std::string_view heading, int alignIndex,
                       std::string_view borderText, const ClassicCells& cells);

// Appends the classic page of a prepared month, its marks as attributes.
void AppendClassicMonth(std::string& page, const MonthGrid& grid, int alignIndex,
                        std::string_view borderText);

}  // namespace page

#endif  // PAGE_CLASSICFORM_H_
