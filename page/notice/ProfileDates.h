// -----------------------------------------------------------------------------
// File: ProfileDates.h
// -----------------------------------------------------------------------------
//
// The closures date by date, for entering them as special hours (特別営業時間)
// in Googleビジネスプロフィール: a line per closed day or special opening of
// the months shown ("2024/05/03 休業", "2024/05/26 臨時営業"), and apart from
// them a warning for each closure that runs longer than the service's special
// hours take, which it wants marked as temporarily closed instead.

#ifndef PAGE_NOTICE_PROFILEDATES_H_
#define PAGE_NOTICE_PROFILEDATES_H_

#include <string>

#include "koyomi/BusinessDays.h"
#include "page/notice/ClosureWords.h"
#include "page/notice/ShownDays.h"

namespace page {

// The most days in a row that Googleビジネスプロフィール's special hours close.
inline constexpr int kLongestProfileClosure = 6;

struct ProfileDates {
  std::string lines;    // a line per day, "\n" between them; empty when no day is listed
  std::string warning;  // a sentence per closure of more than kLongestProfileClosure days; or empty
};

// The lines of the months shown; a closure is measured whole, with its days
// before and after the months shown. Throws std::invalid_argument as MonthList
// does.
[[nodiscard]] ProfileDates BusinessProfileDates(const koyomi::BusinessRules& rules,
                                                ShownMonths months, const ClosureWords& words = {});

}  // namespace page

#endif  // PAGE_NOTICE_PROFILEDATES_H_
