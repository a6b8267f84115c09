// page::WriteCalendarFile: the months' closures as an iCalendar file, its
// bytes, its name, its UIDs across writes, and its refusal of an empty one.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "CaseName.h"
#include "SampleRules.h"
#include "page/notice/CalendarFile.h"

namespace {

using namespace std::chrono;

// 09:30 UTC on 1 May 2024, which a file shows as 20240501T093000Z. A fixed stamp keeps the written
// bytes the same on every run.
const sys_seconds kStamp = sys_days{2024y / May / 1} + 9h + 30min;

// The note holds a semicolon and a comma on purpose: both have to come out with a backslash in the
// DESCRIPTION line.
koyomi::BusinessRules HolidaysAndAStocktaking() {
  koyomi::BusinessRules rules;
  rules.holidaysClosed = true;
  rules.singleDays[2024y / May / 10] = {koyomi::SingleDayKind::kClosed, "棚卸し; 在庫, 確認"};
  return rules;
}

// The expected bytes of one closed day. `next` is the day after `date`, since an all-day DTEND is
// exclusive. `description` must be passed already escaped, and an empty one leaves its line out.
// The DTSTAMP is spelled out here, so it has to change together with kStamp.
std::string Event(const std::string& date, const std::string& next, const std::string& summary,
                  const std::string& description = "") {
  return "BEGIN:VEVENT\r\nUID:" + date + "-closed@makesorvane\r\nDTSTAMP:20240501T093000Z\r\n" +
         "DTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:" + next + "\r\nSUMMARY:" + summary +
         "\r\n" + (description.empty() ? "" : "DESCRIPTION:" + description + "\r\n") +
         "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

// Comparing the whole file pins the header, the order of the events and each CR LF. 3 to 6 May
// 2024 are holidays (the 6th stands in for Sunday the 5th) and give four events, not one long one;
// the 10th is a special closing with its note.
TEST(CalendarFileTest, TheMonthsClosedDaysAsAllDayEvents) {
  const std::string expected =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Make Sorvane//makesorvane//JA\r\n"
      "CALSCALE:GREGORIAN\r\nX-WR-CALNAME:2024年5月の休業日\r\n" +
      Event("20240503", "20240504", "休業日（憲法記念日）") +
      Event("20240504", "20240505", "休業日（みどりの日）") +
      Event("20240505", "20240506", "休業日（こどもの日）") +
      Event("20240506", "20240507", "休業日（振替休日）") +
      Event("20240510", "20240511", "臨時休業", "棚卸し\\; 在庫\\, 確認") + "END:VCALENDAR\r\n";
  EXPECT_EQ(page::WriteCalendarFile(HolidaysAndAStocktaking(), {2024y / May, 1}, {"", kStamp, {}}),
            expected);
}

TEST(CalendarFileTest, KindsReasonsNotesAndTheEndOfAMonth) {
  const std::string file =
      page::WriteCalendarFile(sample::ShopRules(), {2024y / December, 1}, {"", kStamp, {}});
  // 定休日, a period over a month's end (the last DTEND in January), the opening's own kind.
  EXPECT_NE(
      file.find("UID:20241204-closed@makesorvane\r\nDTSTAMP:20240501T093000Z\r\n"
                "DTSTART;VALUE=DATE:20241204\r\nDTEND;VALUE=DATE:20241205\r\nSUMMARY:定休日\r\n"),
      std::string::npos);
  // 31 December is an event of its own within the year-end period, and its exclusive end falls on
  // 1 January of the next year although only December is written.
  EXPECT_NE(file.find("DTSTART;VALUE=DATE:20241231\r\nDTEND;VALUE=DATE:20250101\r\n"
                      "SUMMARY:年末年始休業\r\n"),
            std::string::npos);
  const std::string may =
      page::WriteCalendarFile(sample::ShopRules(), {2024y / May, 1}, {"", kStamp, {}});
  // A special opening gets the UID suffix -open where closings get -closed, so the two kinds never
  // share a UID on the same date.
  EXPECT_NE(
      may.find("UID:20240526-open@makesorvane\r\nDTSTAMP:20240501T093000Z\r\n"
               "DTSTART;VALUE=DATE:20240526\r\nDTEND;VALUE=DATE:20240527\r\nSUMMARY:臨時営業\r\n"),
      std::string::npos);
  EXPECT_NE(may.find("SUMMARY:臨時休業\r\nDESCRIPTION:棚卸し\r\n"), std::string::npos);
}

// The values of every `key` line, in order (no regex: GCC 12 warns inside it under the
// sanitizers).
std::vector<std::string> Values(const std::string& file, const std::string& key) {
  std::vector<std::string> values;
  // The leading CR LF ties the key to the start of a line, so the same letters inside a value do
  // not match. A key on the very first line of the file would not be found.
  const std::string start = "\r\n" + key + ":";
  // The search goes on from at + 1 and not from beyond the value's CR LF, because that same CR LF
  // opens the match when the next line has the key too.
  for (std::size_t at = file.find(start); at != std::string::npos; at = file.find(start, at + 1)) {
    const std::size_t from = at + start.size();
    // The value ends at the first CR LF, so a folded value would come back cut at its fold.
    values.push_back(file.substr(from, file.find("\r\n", from) - from));
  }
  return values;
}

std::vector<std::string> Uids(const std::string& file) {
  return Values(file, "UID");
}

// `file` with every "\r\n " of a fold taken out.
std::string Unfolded(std::string file) {
  std::string unfolded;
  for (std::size_t at = 0; at < file.size(); ++at) {
    if (file.compare(at, 3, "\r\n ") == 0) {
      // Two bytes here and one from the loop's ++at pass over the three bytes of the fold. A CR LF
      // without a space after it is copied as it stands.
      at += 2;
      continue;
    }
    unfolded += file[at];
  }
  return unfolded;
}

// Writes the same year three times, the last with a later stamp, and then once more with changed
// rules. A calendar program matches events by UID, so a UID may depend on neither the time of
// writing nor the reason for closing.
TEST(CalendarFileTest, UidsStayAcrossWritesAndReasons) {
  const page::ShownMonths months = page::WholeYear(2024y);
  const std::string first = page::WriteCalendarFile(sample::ShopRules(), months, {"", kStamp, {}});
  const std::string again = page::WriteCalendarFile(sample::ShopRules(), months, {"", kStamp, {}});
  EXPECT_EQ(first, again);
  // 1 May 09:30 plus 40 days and 5 hours is 10 June 14:30, the 20240610T143000Z looked for below.
  const std::string later =
      page::WriteCalendarFile(sample::ShopRules(), months, {"", kStamp + days{40} + 5h, {}});
  const std::vector<std::string> uids = Uids(first);
  EXPECT_EQ(Uids(later), uids);
  // The set drops duplicates, so equal sizes mean that no UID occurs twice.
  EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size()) << "a UID twice";
  EXPECT_EQ(Values(later, "DTSTAMP"), std::vector<std::string>(uids.size(), "20240610T143000Z"));
  EXPECT_EQ(Values(first, "DTSTAMP"), std::vector<std::string>(uids.size(), "20240501T093000Z"));
  std::string restamped = later;
  // Puts the first stamp back in place of the later one. 24 is the length of "DTSTAMP:" (8) plus
  // the stamp (16). Each round removes one match and adds none, so the loop ends.
  for (std::size_t at; (at = restamped.find("DTSTAMP:20240610T143000Z")) != std::string::npos;) {
    restamped = restamped.substr(0, at) + "DTSTAMP:20240501T093000Z" + restamped.substr(at + 24);
  }
  EXPECT_EQ(restamped, first) << "a later write differs in more than its DTSTAMP";
  // A 定休日 that becomes a 臨時休業 keeps its event: a re-import updates it.
  koyomi::BusinessRules changed = sample::ShopRules();
  // 15 May 2024 is a Wednesday, which the shop's rules close anyway. Only the reason changes, so
  // the list of UIDs must stay equal.
  changed.singleDays[2024y / May / 15] = {koyomi::SingleDayKind::kClosed, "研修"};
  EXPECT_EQ(Uids(page::WriteCalendarFile(changed, months, {"", kStamp, {}})), uids);
}

// NamedCase is an aggregate base, which is why each case below starts with its name in braces of
// its own.
struct NameCase : NamedCase {
  page::ShownMonths months;
  std::string calendarName;
};

class CalendarNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(CalendarNameTest, NamesTheMonths) {
  EXPECT_EQ(page::CalendarName(GetParam().months), GetParam().calendarName);
}

// The second number counts months from the first: December 2024 with 3 ends in February 2025. The
// year is repeated only when the end lies in another one, and twelve months shorten to the year
// alone only when they start in January.
INSTANTIATE_TEST_SUITE_P(
    Months, CalendarNameTest,
    testing::Values(
        NameCase{{"OneMonth"}, {2024y / May, 1}, "2024年5月の休業日"},
        NameCase{{"ThreeMonths"}, {2024y / May, 3}, "2024年5月〜7月の休業日"},
        NameCase{{"AcrossTheYear"}, {2024y / December, 3}, "2024年12月〜2025年2月の休業日"},
        NameCase{{"AWholeYear"}, page::WholeYear(2025y), "2025年の休業日"},
        NameCase{{"TwelveMonthsFromApril"}, {2025y / April, 12}, "2025年4月〜2026年3月の休業日"}),
    CaseName());

TEST(CalendarFileTest, ATitleNamesTheCalendarEscapedAndFolded) {
  const std::string title =
      "○○クリニック 休診日のお知らせ, 院長学会; 夏季休診 \\ 年末年始休診のご案内です";
  const std::string file =
      page::WriteCalendarFile(sample::ShopRules(), {2024y / May, 1}, {title, kStamp, {}});
  const std::string escaped =
      "X-WR-CALNAME:○○クリニック 休診日のお知らせ\\, 院長学会\\; 夏季休診 \\\\ "
      "年末年始休診のご案内です";
  // size() counts octets, not characters. A title that fitted into 75 octets would never be
  // folded, and the test would prove nothing about folding.
  ASSERT_GT(escaped.size(), 75u);
  const std::string unfolded = Unfolded(file);
  EXPECT_NE(unfolded.find("\r\n" + escaped + "\r\n"), std::string::npos);
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    // Has to be an ASSERT: with no CR LF left, npos + 2 would wrap round to 1 and the loop would
    // start over for ever.
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - at, 75u);
    at = end + 2;
  }
}

TEST(CalendarFileTest, MonthsWithoutADayToWriteAreRefused) {
  // Default rules close no day in these months. FAIL is reached only when nothing was thrown; an
  // exception of another type would leave the try block and fail the test as well.
  try {
    (void)page::WriteCalendarFile({}, {2024y / May, 3}, {"", kStamp, {}});
    FAIL() << "an empty calendar was written";
  } catch (const page::CalendarFileError& error) {
    EXPECT_STREQ(error.what(),
                 "2024年5月〜7月には、カレンダーに書き出す休業日も臨時営業の日もありません。");
  }
}

}  // namespace
