// How a day or weekday cell is marked when the page marks the days, and the
// class and colour each mark gives the cell in both forms of the page.
// Internal to the page library.

#ifndef PAGE_DAYMARK_H_
#define PAGE_DAYMARK_H_

#include <string_view>

namespace page {

// A holiday on a Saturday or Sunday is a holiday.
enum class DayMark { kNone, kHoliday, kSunday, kSaturday };

struct MarkStyle {
  std::string_view className, colour;
};

// Each mark's class and inline colour (4.5:1 or more on white, for WCAG AA).
[[nodiscard]] constexpr MarkStyle StyleOf(DayMark mark) {
  switch (mark) {
    case DayMark::kHoliday:
      return {"holiday", "#C00000"};
    case DayMark::kSunday:
      return {"sun", "#C00000"};
    case DayMark::kSaturday:
      return {"sat", "#0033CC"};
    case DayMark::kNone:
      break;
  }
  return {"", ""};
}

}  // namespace page

#endif  // PAGE_DAYMARK_H_
