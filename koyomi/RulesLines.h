// -----------------------------------------------------------------------------
// File: RulesLines.h
// -----------------------------------------------------------------------------
//
// The rules as lines of plain text that a person can read and the program can
// read back: a header line with the format's version, then a "KEY: VALUE"
// line for each rule. Whatever holds the lines (the page's comment,
// page/RulesComment.h) says how their free texts stand in it.
//
//   makesorvane 営業日 1
//   定休日: 水 日
//   第n定休日: 第2火 第4火
//   祝日: 休み
//   休業期間: 12/29-1/3 年末年始休業
//   臨時休業: 2024-05-10 棚卸し
//   臨時営業: 2024-05-26
//
// Version 2 adds the half days, the business's words and its colours, and is
// written only for rules that use one of them (UsesHalfDaysWordsOrColours):
//
//   makesorvane 営業日 2
//   定休日: 木 日
//   午後休: 土
//   第n午前休: 第2水 第4水
//   祝日: 休み
//   臨時休業: 2024-05-23 院長学会
//   臨時午前休: 2024-05-08
//   臨時午後休: 2024-05-17 13時まで
//   呼び名 休業日: 休診日
//   呼び名 臨時休業: 臨時休診
//   色: 濃いめ
//   色 午後休: #FFD08A
//
// Example:
//
//   const std::vector<std::string> lines = koyomi::WriteRulesLines(rules);
//   koyomi::ReadRulesLines(lines) == koyomi::Normalized(rules);

#ifndef KOYOMI_RULESLINES_H_
#define KOYOMI_RULESLINES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "koyomi/BusinessDaysError.h"
#include "koyomi/BusinessRules.h"

namespace koyomi {

// The header line: the heading, a space and the version.
inline constexpr std::string_view kRulesHeading = "makesorvane 営業日";
inline constexpr std::string_view kRulesVersion = "1";
inline constexpr std::string_view kRulesSecondVersion = "2";

// How a free text of the lines (a period's name, a single day's note) is
// written where the lines are kept, or read back from there: one text in, one
// out. Null keeps it as it is.
using FreeTextCoding = std::string (*)(std::string_view text);

// The rules' lines, without line ends: the header (version 1 unless the rules
// need version 2), then the keys in the order above, every one but 祝日 left
// out when it has nothing. The weekdays from 月 to 日; nth weekdays by
// weekday, then n, of the Normalized rules; a line for each period in the
// rules' order and for each single day in date order, by kind ("YYYY-MM-DD",
// then a space and the note when there is one); a 呼び名 line for each word
// other than its default, named by the default, in BusinessWords' order; the
// colour set when one is chosen, and each own colour by its fill, named by the
// fill's default word. Each name, note, word and set name goes through
// `written`. Throws BusinessDaysError (line 0) when a name, note, word or
// colour cannot be written (an empty name, a line break, not UTF-8, a note or
// word too long, no #RRGGBB) or a date does not exist. ReadRulesLines gives
// back the Normalized rules.
[[nodiscard]] std::vector<std::string> WriteRulesLines(const BusinessRules& rules,
                                                       FreeTextCoding written = nullptr);

// Reads lines that WriteRulesLines wrote, of either version, the header
// first; blank lines (also before the header), spaces around each line and a
// period's name are allowed; each name, note, word and set name comes back
// through `read`. Throws BusinessDaysError naming the line (from 1, as `lines`
// count them) for no lines, another header or version, an unknown key (version
// 2's keys are unknown under version 1), a key of one value written twice
// (every key but 休業期間 and the single days'), a date that does not exist, a
// period without a name, a note or word too long, a weekday whose half-day
// rules close both halves, a colour that is no #RRGGBB, or a line that cannot
// be read.
[[nodiscard]] BusinessRules ReadRulesLines(std::span<const std::string> lines,
                                           FreeTextCoding read = nullptr);

// The fault of the rules' `line` (from 1): "営業日の注記の3行目: " and `what`.
[[nodiscard]] BusinessDaysError RulesLineError(int line, std::string_view what);

}  // namespace koyomi

#endif  // KOYOMI_RULESLINES_H_
