/*
 * Checks HolidayName in three ways: against two published lists read from files, against single
 * dates, and over the whole range of years 1 to 9999. The list test walks each day of its years
 * and not just the listed dates, so a holiday too many is caught as well as one too few. Names
 * that a list words differently go through the case's aliases, and differences are gathered to be
 * shown together at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "koyomi/Holidays.h"
#include "page/encoding/ShiftJis.h"

namespace {

using namespace std::chrono;
using koyomi::HolidayName;

// Month and day are written without leading zeros, so 3 May 2024 gives 2024-5-3. It serves only
// the mismatch texts.
std::string IsoDate(const year_month_day date) {
  std::ostringstream text;
  text << static_cast<int>(date.year()) << '-' << static_cast<unsigned>(date.month()) << '-'
       << static_cast<unsigned>(date.day());
  return text.str();
}

// A holiday list's file, date by date: "YYYY-MM-DD,name" under a header line.
std::map<sys_days, std::string> ReadHolidayList(const std::string& file) {
  std::ifstream in{std::string{SORVANE_TEST_DATA} + "/" + file};
  // Not fatal: if the file cannot be opened the map stays empty, and the caller's ASSERT_FALSE on
  // an empty list ends the test.
  EXPECT_TRUE(in) << file;
  std::map<sys_days, std::string> list;
  std::string line;
  std::getline(in, line);  // date,name
  while (std::getline(in, line)) {
    int y = 0;
    unsigned m = 0, d = 0;
    char dash1 = 0, dash2 = 0, comma = 0;
    std::istringstream fields{line};
    // For 2024-05-03,憲法記念日 the char fields take the separators, so that a hyphen is not read as a
    // minus sign, and the rest of the line is left as the name. If a part cannot be read, comma
    // stays 0 and the check below reports the line.
    fields >> y >> dash1 >> m >> dash2 >> d >> comma;
    const year_month_day date{year{y}, month{m}, day{d}};
    EXPECT_TRUE(date.ok() && comma == ',') << file << ": " << line;
    std::string name;
    std::getline(fields, name);
    list[sys_days{date}] = name;
  }
  return list;
}

// ---- against published lists ----

struct ListCase : NamedCase {
  const char* file;
  int firstYear;
  int lastYear;  // 0: the list's last year
  // The list's names for what HolidayName calls otherwise: list name -> ours.
  std::multimap<std::string, std::string> aliases;
};

class HolidayListTest : public testing::TestWithParam<ListCase> {};

TEST_P(HolidayListTest, MatchesEveryDateOfItsYears) {
  const ListCase& c = GetParam();
  const std::map<sys_days, std::string> list = ReadHolidayList(c.file);
  // The last year may be read through rbegin, which needs at least one entry. The map is ordered
  // by date, so that entry is the latest.
  ASSERT_FALSE(list.empty());
  const int lastYear =
      c.lastYear != 0 ? c.lastYear : static_cast<int>(year_month_day{list.rbegin()->first}.year());

  std::vector<std::string> mismatches;
  int holidays = 0;
  for (sys_days date{year{c.firstYear} / January / 1};
       date <= sys_days{year{lastYear} / December / 31}; date += days{1}) {
    const auto listed = list.find(date);
    const std::optional<std::string> name = HolidayName(year_month_day{date});
    if (listed == list.end() && !name) continue;
    bool same = listed != list.end() && name && *name == listed->second;
    if (listed != list.end() && name) {
      // A multimap, as one list name can stand for several of ours: 休日 is either 振替休日 or 国民の休日.
      // The day passes if one of them fits.
      const auto [from, to] = c.aliases.equal_range(listed->second);
      for (auto alias = from; alias != to; ++alias) same = same || alias->second == *name;
    }
    holidays += listed != list.end();
    if (!same) {
      mismatches.push_back(IsoDate(year_month_day{date}) + ": list " +
                           (listed != list.end() ? listed->second : "-") + ", ours " +
                           name.value_or("-"));
    }
  }
  // For 2027 to 2050 this asks for more than 9 * 23 = 207 listed dates, so that agreement between
  // two nearly empty sides does not count as success.
  EXPECT_GT(holidays, 9 * (lastYear - c.firstYear));  // the list covered the years
  // Comparing with an empty vector prints all the differing dates in one go rather than stopping
  // at the first.
  EXPECT_EQ(mismatches, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Lists, HolidayListTest,
                         testing::Values(ListCase{{"CabinetOffice1955ToItsLastYear"},
                                                  "syukujitsu.csv",
                                                  1955,
                                                  0,
                                                  {{"休日", "振替休日"},
                                                   {"休日", "国民の休日"},
                                                   {"休日（祝日扱い）", "天皇の即位の日"},
                                                   {"休日（祝日扱い）", "即位礼正殿の儀"},
                                                   {"体育の日（スポーツの日）", "体育の日"}}},
                                         // Past the office's list: the rules carried on.
                                         ListCase{{"HolidayJp2027To2050"},
                                                  "holiday_jp.csv",
                                                  2027,
                                                  2050,
                                                  {{"休日", "国民の休日"},
                                                   {"元日 振替休日", "振替休日"},
                                                   {"建国記念の日 振替休日", "振替休日"},
                                                   {"天皇誕生日 振替休日", "振替休日"},
                                                   {"春分の日 振替休日", "振替休日"},
                                                   {"昭和の日 振替休日", "振替休日"},
                                                   {"憲法記念日 振替休日", "振替休日"},
                                                   {"みどりの日 振替休日", "振替休日"},
                                                   {"こどもの日 振替休日", "振替休日"},
                                                   {"山の日 振替休日", "振替休日"},
                                                   {"敬老の日 振替休日", "振替休日"},
                                                   {"秋分の日 振替休日", "振替休日"},
                                                   {"スポーツの日 振替休日", "振替休日"},
                                                   {"文化の日 振替休日", "振替休日"},
                                                   {"勤労感謝の日 振替休日", "振替休日"}}}),
                         CaseName{});

// ---- days the lists do not reach ----

struct DayCase : NamedCase {
  year_month_day date;
  std::optional<std::string> holiday;  // nothing on an ordinary day
};

class HolidayDayTest : public testing::TestWithParam<DayCase> {};

TEST_P(HolidayDayTest, NamesTheDay) {
  EXPECT_EQ(HolidayName(GetParam().date), GetParam().holiday);
}

// The law's edge is 20 July 1948, so 3 May of that year has no holiday. 21 September 2032 is a
// Tuesday between 敬老の日 on the 20th and 秋分の日 on the 22nd, which makes it 国民の休日.
INSTANTIATE_TEST_SUITE_P(
    Days, HolidayDayTest,
    testing::Values(DayCase{{"ConstitutionDayBeforeTheLaw"}, 1948y / May / 3, std::nullopt},
                    DayCase{{"DayBeforeTheLaw"}, 1948y / July / 19, std::nullopt},
                    DayCase{{"FirstAutumnEquinoxDay"}, 1948y / September / 23, "秋分の日"},
                    DayCase{{"FirstCultureDay"}, 1948y / November / 3, "文化の日"},
                    DayCase{{"FirstNewYearsDay"}, 1949y / January / 1, "元日"},
                    DayCase{{"SpringEquinox1949"}, 1949y / March / 21, "春分の日"},
                    DayCase{{"NoSubstituteBefore1973"}, 1954y / May / 4, std::nullopt},
                    DayCase{{"NotADate"}, 2023y / February / 29, std::nullopt},
                    DayCase{{"SpringEquinoxPast2099"}, 2100y / March / 20, "春分の日"},
                    DayCase{{"AutumnEquinoxPast2099"}, 2100y / September / 23, "秋分の日"},
                    DayCase{{"BetweenHolidays2032"}, 2032y / September / 21, "国民の休日"},
                    DayCase{{"LastDay"}, 9999y / December / 31, std::nullopt}),
    CaseName{});

// Every date of the years 1 to 9999 answers; nothing before the law; each year
// from 1949 has one spring and one autumn equinox day; every name is Shift_JIS.
TEST(HolidayYearsTest, EveryDateAnswersWithAShiftJisName) {
  std::set<std::string> names;
  int springs = 0, autumns = 0, early = 0;
  for (sys_days date{year{1} / January / 1}; date <= sys_days{year{9999} / December / 31};
       date += days{1}) {
    const std::optional<std::string> name = HolidayName(year_month_day{date});
    if (!name) continue;
    if (date < sys_days{1948y / July / 20}) ++early;
    springs += *name == "春分の日";
    autumns += *name == "秋分の日";
    names.insert(*name);
  }
  EXPECT_EQ(early, 0);
  // From 1949 to 9999 there are 8051 springs. Autumn has one more, 8052, because the law came in
  // after the spring equinox of 1948 but before the autumn one.
  EXPECT_EQ(springs, 9999 - 1949 + 1);
  EXPECT_EQ(autumns, 9999 - 1948 + 1);
  // The names were gathered in a set first, so each is encoded once and not again for thousands of
  // years.
  for (const std::string& name : names) {
    EXPECT_NO_THROW(static_cast<void>(page::EncodeShiftJis(name))) << name;
  }
}

}  // namespace
