#ifndef TESTS_SAMPLEREQUEST_H_
#define TESTS_SAMPLEREQUEST_H_

#include <array>
#include <chrono>
#include <string>

#include "koyomi/BusinessDays.h"
#include "page/CalendarPage.h"
#include "page/PageRequest.h"
#include "page/encoding/ShiftJis.h"

// What the page tests, the window tests, the web samples and the fuzzer start
// from: the request the window makes for May 2024 as it starts, and the page
// of old that it must stay with every choice off.

namespace sample {

// The weekday names of a Japanese desktop, [0] = Sunday.
inline const std::array<std::string, 7> kDayNames{"日", "月", "火", "水", "木", "金", "土"};
inline const std::array<std::string, 7> kFullDayNames{"日曜日", "月曜日", "火曜日", "水曜日",
                                                      "木曜日", "金曜日", "土曜日"};

// May 2024 (a month with holidays) as the window starts: left, border 1, fill *,
// half-width, Shift_JIS, every choice off.
inline page::PageRequest May2024() {
  // Made whole, not assigned field by field: GCC 12 at -O3 takes string assignments
  // from literals for overlapping copies (-Wrestrict).
  return page::PageRequest{.yearText = "2024",
                           .monthText = "5",
                           .borderText = "1",
                           .fillText = "*",
                           .alignIndex = 0,
                           .fullWidth = false,
                           .year = 2024,
                           .month = 5,
                           .dayNames = kDayNames,
                           .fullDayNames = kFullDayNames,
                           .choices = {}};
}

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

// The classic page as FormatPage writes it from the request's texts and day
// names in Shift_JIS, weeks from `startOfWeek`.
inline std::string FormatPageOf(const page::PageRequest& request, int startOfWeek = 0) {
  std::array<std::string, 7> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = page::EncodeShiftJis(request.dayNames[i]);
  }
  const page::PageSettings settings{page::EncodeShiftJis(request.yearText),
                                    page::EncodeShiftJis(request.monthText),
                                    request.alignIndex,
                                    page::EncodeShiftJis(request.borderText),
                                    page::EncodeShiftJis(request.fillText),
                                    request.fullWidth};
  return page::FormatPage(settings,
                          page::MonthCells(request.year, request.month, startOfWeek, names));
}

}  // namespace sample

#endif  // TESTS_SAMPLEREQUEST_H_
