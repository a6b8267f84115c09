// -----------------------------------------------------------------------------
// File: ClosurePeriods.h
// -----------------------------------------------------------------------------
//
// The 休業期間 box's lines: closure periods as a user types them, and back.
//
// Example:
//
//   rules.periods = koyomi::ParseClosurePeriods("12/29-1/3 年末年始休業");

#ifndef KOYOMI_CLOSUREPERIODS_H_
#define KOYOMI_CLOSUREPERIODS_H_

#include <string>
#include <string_view>
#include <vector>

#include "koyomi/BusinessDaysError.h"
#include "koyomi/BusinessRules.h"

namespace koyomi {

// Reads the 休業期間 box: one period a line, "12/29-1/3 年末年始休業",
// "8/13～8/16 夏季休業", "5/19 創立記念日"; full-width digits and slashes, "～",
// "〜", "－" and "-" between the dates, spaces (also full-width) around them.
// Blank lines are skipped. Throws BusinessDaysError naming the first line that
// cannot be read ("3行目: 2月30日はありません。").
[[nodiscard]] std::vector<ClosurePeriod> ParseClosurePeriods(std::string_view text);

// The periods as the box shows them, one a line ("12/29-1/3 年末年始休業"),
// joined by "\n"; ParseClosurePeriods reads them back.
[[nodiscard]] std::string ClosurePeriodLines(const std::vector<ClosurePeriod>& periods);

}  // namespace koyomi

#endif  // KOYOMI_CLOSUREPERIODS_H_
