#ifndef TESTS_SAMPLEREQUEST_H_
#define TESTS_SAMPLEREQUEST_H_

#include <array>
#include <string>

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
