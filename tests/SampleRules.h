#ifndef TESTS_SAMPLERULES_H_
#define TESTS_SAMPLERULES_H_

#include <chrono>
#include <string>
#include <vector>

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

// A clinic's week: 木曜・日曜・祝日 休診 and 毎週土曜 午後休診, in a clinic's words.
inline koyomi::BusinessRules ClinicWeek() {
  using namespace std::chrono;
  koyomi::BusinessRules rules;
  rules.closedWeekdays[Thursday.c_encoding()] = true;
  rules.closedWeekdays[Sunday.c_encoding()] = true;
  rules.halfClosedWeekdays[Saturday.c_encoding()] = true;
  rules.closedHalves[Saturday.c_encoding()] = koyomi::DayHalf::kAfternoon;
  rules.holidaysClosed = true;
  rules.words = koyomi::PresetWords(koyomi::WordsPreset::kClinic);
  return rules;
}

// The clinic of the half-days issue: 木曜・日曜・祝日 休診, 毎週土曜 午後休診,
// 第2・第4水曜 午前休診, 8/10-8/18 夏季休診, 23 May 2024 臨時休診 院長学会,
// 17 May 2024 (a Friday) 午後休診 13時まで and 9 May 2024 (a Thursday)
// 午前休診, in a clinic's words and with one colour of its own.
inline koyomi::BusinessRules ClinicRules() {
  using namespace std::chrono;
  koyomi::BusinessRules rules = ClinicWeek();
  rules.halfClosedNthWeekdays[Wednesday.c_encoding()][2 - 1] = true;
  rules.halfClosedNthWeekdays[Wednesday.c_encoding()][4 - 1] = true;
  rules.closedHalves[Wednesday.c_encoding()] = koyomi::DayHalf::kMorning;
  rules.holidaysClosed = true;
  rules.periods = {{August / 10, August / 18, "夏季休診"}};
  rules.singleDays[2024y / May / 23] = {koyomi::SingleDayKind::kClosed, "院長学会"};
  rules.singleDays[2024y / May / 17] = {koyomi::SingleDayKind::kAfternoonClosed, "13時まで"};
  rules.singleDays[2024y / May / 9] = {koyomi::SingleDayKind::kMorningClosed, ""};
  rules.colours.own[koyomi::DayFill::kAfternoonClosing] = "#FFD08A";
  return rules;
}

// Notes of every length around the fold of a calendar file's DESCRIPTION line,
// each after 0-3 ASCII letters, so that the fold falls on every byte of their
// characters; and 臨時営業 among them. The days run from 1 January 2030.
inline koyomi::BusinessRules FoldingNotes() {
  using namespace std::chrono;
  const std::vector<std::string> characters{"棚", "𠮷", "é"};
  koyomi::BusinessRules rules;
  sys_days date{2030y / January / 1};
  for (const std::string& character : characters) {
    for (int shift = 0; shift < 4; ++shift) {
      for (int length = 14; length <= 40; ++length) {
        std::string note(static_cast<std::size_t>(shift), 'a');
        for (int i = 0; i < length; ++i) note += character;
        const auto kind =
            length % 5 == 0 ? koyomi::SingleDayKind::kOpen : koyomi::SingleDayKind::kClosed;
        rules.singleDays[year_month_day{date}] = {kind, note};
        date += days{1};
      }
    }
  }
  return rules;
}

// ShopRules() with `notes` as 臨時休業 on every other day of June 2024 from the 1st.
inline koyomi::BusinessRules NotesOnJuneDays(const std::vector<std::string>& notes) {
  using namespace std::chrono;
  koyomi::BusinessRules rules = ShopRules();
  unsigned d = 1;
  for (const std::string& note : notes) {
    rules.singleDays[2024y / June / day{d}] = {koyomi::SingleDayKind::kClosed, note};
    d += 2;
  }
  return rules;
}

// Every character a calendar file's TEXT escapes, alone and together.
inline koyomi::BusinessRules EscapedNotes() {
  return NotesOnJuneDays(
      {"C:\\在庫\\", "棚卸し;在庫,確認", "1行目\n2行目", "午後:休み", "a\r\nb", "在庫\\棚;卸,し"});
}

// The clinic the README shows, on its page and its sheet for the door:
// 木曜・日曜・祝日 休診, 毎週土曜 午後休診 and 22 May 2024 (a Wednesday) 臨時休診
// 院長学会, in a clinic's words.
inline koyomi::BusinessRules ClinicExampleRules() {
  using namespace std::chrono;
  koyomi::BusinessRules rules = ClinicWeek();
  rules.singleDays[2024y / May / 22] = {koyomi::SingleDayKind::kClosed, "院長学会"};
  return rules;
}

// The rules' lines of ClinicRules() (version 2), each ending in CR LF.
inline constexpr const char* kClinicLines =
    "makesorvane 営業日 2\r\n"
    "定休日: 木 日\r\n"
    "午後休: 土\r\n"
    "第n午前休: 第2水 第4水\r\n"
    "祝日: 休み\r\n"
    "休業期間: 8/10-8/18 夏季休診\r\n"
    "臨時休業: 2024-05-23 院長学会\r\n"
    "臨時午前休: 2024-05-09\r\n"
    "臨時午後休: 2024-05-17 13時まで\r\n"
    "呼び名 休業日: 休診日\r\n"
    "呼び名 休業: 休診\r\n"
    "呼び名 定休日: 休診日\r\n"
    "呼び名 臨時休業: 臨時休診\r\n"
    "呼び名 臨時営業: 臨時診療\r\n"
    "呼び名 午前休: 午前休診\r\n"
    "呼び名 午後休: 午後休診\r\n"
    "色 午後休: #FFD08A\r\n";

// A period's name and a note with the marks a comment must not hold as they are.
inline koyomi::BusinessRules NamesWithMarks() {
  using namespace std::chrono;
  koyomi::BusinessRules rules;
  rules.periods = {{February / 29, February / 29, "A&B-C--D -->"}};
  rules.singleDays[2024y / May / 10] = {koyomi::SingleDayKind::kClosed, "&amp; <!-- x"};
  return rules;
}

// The comment a page of ShopRules() ends with, in either form.
inline constexpr const char* kShopComment =
    "<!-- makesorvane 営業日 1\r\n"
    "定休日: 水 日\r\n"
    "第n定休日: 第2火 第4火\r\n"
    "祝日: 休み\r\n"
    "休業期間: 12/29-1/3 年末年始休業\r\n"
    "臨時休業: 2024-05-10 棚卸し\r\n"
    "臨時営業: 2024-05-26\r\n"
    "-->\r\n";

}  // namespace sample

#endif  // TESTS_SAMPLERULES_H_
