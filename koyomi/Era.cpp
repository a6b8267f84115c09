#include "koyomi/Era.h"

#include <array>
#include <string_view>

namespace koyomi {
namespace {

using namespace std::chrono;

struct Era {
  std::string_view name;
  year_month_day from;  // the first day the era's name is given here
  int firstYear;        // the Gregorian year that is the era's 元年
};

// The eras from the Gregorian calendar's adoption on, latest last. 明治 began in
// 1868, but its dates before 1873 were of the lunisolar calendar.
constexpr std::array kEras{
    Era{"明治", year{kFirstEraYear} / January / 1, 1868},
    Era{"大正", 1912y / July / 30, 1912},
    Era{"昭和", 1926y / December / 25, 1926},
    Era{"平成", 1989y / January / 8, 1989},
    Era{"令和", 2019y / May / 1, 2019},
};

}  // namespace

std::optional<std::string> EraYearText(const year_month_day date) {
  if (!date.ok()) return std::nullopt;
  const Era* current = nullptr;
  for (const Era& era : kEras) {
    if (sys_days{date} >= sys_days{era.from}) current = &era;
  }
  if (current == nullptr) return std::nullopt;
  const int number = static_cast<int>(date.year()) - current->firstYear + 1;
  std::string text{current->name};
  text += number == 1 ? "元" : std::to_string(number);
  text += "年";
  return text;
}

}  // namespace koyomi
