// -----------------------------------------------------------------------------
// File: NoticeText.h
// -----------------------------------------------------------------------------
//
// The お知らせ文: the closures of the months shown as plain text (UTF-8) to
// paste under a picture or into a message, a line per month:
//
//   【5月の休業日】1日(水)・3日(金・祝)〜6日(月・休)・8日(水) ／ 10日(金)は臨時休業（棚卸し）
//
// After the heading come the days the rules close (定休日 and closed
// holidays), then each period and single day with its word and note, in the
// order of their first days, parts apart by " ／ ". Three or more days in a row
// of one part read as a range (3日(金・祝)〜6日(月・休)), two as two days; a
// range that reaches the month's end goes on to its last day in the month
// after (29日(日)〜1月3日(金)は年末年始休業), and the next month's line, when
// shown, tells its own days of it again from the 1st. Holidays are marked
// after their weekday (NoticeDates.h). A month without a closed day says so
// (【5月の休業日】休業日はありません), in the business's words.

#ifndef PAGE_NOTICE_NOTICETEXT_H_
#define PAGE_NOTICE_NOTICETEXT_H_

#include <chrono>
#include <string>

#include "koyomi/BusinessDays.h"
#include "page/notice/ClosureWords.h"
#include "page/notice/ShownDays.h"

namespace page {

// The month's line. Its heading names the month ("5月"), with its year when
// that is not `knownYear` ("2025年1月").
[[nodiscard]] std::string MonthNotice(const koyomi::BusinessRules& rules,
                                      std::chrono::year_month month, std::chrono::year knownYear,
                                      const ClosureWords& words = {});

// The lines of every month shown, "\n" between them and none after the last;
// the first month's year is taken as known. Throws std::invalid_argument as
// MonthList does.
[[nodiscard]] std::string NoticeText(const koyomi::BusinessRules& rules, ShownMonths months,
                                     const ClosureWords& words = {});

}  // namespace page

#endif  // PAGE_NOTICE_NOTICETEXT_H_
