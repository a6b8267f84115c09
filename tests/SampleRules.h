#ifndef TESTS_SAMPLERULES_H_
#define TESTS_SAMPLERULES_H_

#include <chrono>

#include "koyomi/BusinessDays.h"

// What the business-day tests of the calendar, the page, the window, the web
// samples and the fuzzer start from.

namespace sample {

// The shop of the business-days issue: 毎週水曜・日曜 and 第2・第4火曜 closed,
// 祝日: 休み, 12/29-1/3 年末年始休業, 10 May 2024 臨時休業 棚卸し and 26 May
// 2024 (a Sunday) 臨時営業.
inline koyomi::BusinessRules ShopRules() {
  using namespace std::chrono;
  koyomi::BusinessRules rules;
  rules.closedWeekdays[Wednesday.c_encoding()] = true;
  rules.closedWeekdays[Sunday.c_encoding()] = true;
  rules.closedNthWeekdays[Tuesday.c_encoding()][2 - 1] = true;
  rules.closedNthWeekdays[Tuesday.c_encoding()][4 - 1] = true;
  rules.holidaysClosed = true;
  rules.periods = {{December / 29, January / 3, "年末年始休業"}};
  rules.singleDays[2024y / May / 10] = {koyomi::SingleDayKind::kClosed, "棚卸し"};
  rules.singleDays[2024y / May / 26] = {koyomi::SingleDayKind::kOpen, ""};
  return rules;
}

}  // namespace sample

#endif  // TESTS_SAMPLERULES_H_
