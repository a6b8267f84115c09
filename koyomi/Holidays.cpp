#include "koyomi/Holidays.h"

#include <array>
#include <string_view>

namespace koyomi {
namespace {

using namespace std::chrono;

// How a holiday's day in its month is found.
enum class DayRule {
  kFixed,          // `day` is the day of the month
  kMonday,         // `day` is which Monday of the month (2: the second)
  kSpringEquinox,  // by the equinox formula
  kAutumnEquinox,
};

struct HolidayRule {
  std::string_view name;
  DayRule rule;
  unsigned month;
  unsigned day;
  int firstYear;
  int lastYear;
};

// No later law has ended it (yet).
constexpr int kInForce = static_cast<int>(year::max());
// The law of 20 July 1948; nothing before it is a national holiday.
constexpr year_month_day kFirstLaw = 1948y / July / 20;

// The national holidays (国民の祝日) and the days that special laws made holidays,
// by the years each rule held: the 1948 law and every amendment since, the
// Olympic moves of 2020 and 2021, and the one-off days of the imperial family.
constexpr std::array kHolidayRules{
    HolidayRule{"元日", DayRule::kFixed, 1, 1, 1948, kInForce},
    HolidayRule{"成人の日", DayRule::kFixed, 1, 15, 1948, 1999},
    HolidayRule{"成人の日", DayRule::kMonday, 1, 2, 2000, kInForce},
    HolidayRule{"建国記念の日", DayRule::kFixed, 2, 11, 1967, kInForce},
    HolidayRule{"天皇誕生日", DayRule::kFixed, 2, 23, 2020, kInForce},
    HolidayRule{"春分の日", DayRule::kSpringEquinox, 3, 0, 1948, kInForce},
    HolidayRule{"天皇誕生日", DayRule::kFixed, 4, 29, 1948, 1988},
    HolidayRule{"みどりの日", DayRule::kFixed, 4, 29, 1989, 2006},
    HolidayRule{"昭和の日", DayRule::kFixed, 4, 29, 2007, kInForce},
    HolidayRule{"憲法記念日", DayRule::kFixed, 5, 3, 1948, kInForce},
    HolidayRule{"みどりの日", DayRule::kFixed, 5, 4, 2007, kInForce},
    HolidayRule{"こどもの日", DayRule::kFixed, 5, 5, 1948, kInForce},
    HolidayRule{"海の日", DayRule::kFixed, 7, 20, 1996, 2002},
    HolidayRule{"海の日", DayRule::kMonday, 7, 3, 2003, 2019},
    HolidayRule{"海の日", DayRule::kFixed, 7, 23, 2020, 2020},
    HolidayRule{"海の日", DayRule::kFixed, 7, 22, 2021, 2021},
    HolidayRule{"海の日", DayRule::kMonday, 7, 3, 2022, kInForce},
    HolidayRule{"スポーツの日", DayRule::kFixed, 7, 24, 2020, 2020},
    HolidayRule{"スポーツの日", DayRule::kFixed, 7, 23, 2021, 2021},
    HolidayRule{"山の日", DayRule::kFixed, 8, 11, 2016, 2019},
    HolidayRule{"山の日", DayRule::kFixed, 8, 10, 2020, 2020},
    HolidayRule{"山の日", DayRule::kFixed, 8, 8, 2021, 2021},
    HolidayRule{"山の日", DayRule::kFixed, 8, 11, 2022, kInForce},
    // First: in far years the equinox can fall on 敬老の日's Monday.
    HolidayRule{"秋分の日", DayRule::kAutumnEquinox, 9, 0, 1948, kInForce},
    HolidayRule{"敬老の日", DayRule::kFixed, 9, 15, 1966, 2002},
    HolidayRule{"敬老の日", DayRule::kMonday, 9, 3, 2003, kInForce},
    HolidayRule{"体育の日", DayRule::kFixed, 10, 10, 1966, 1999},
    HolidayRule{"体育の日", DayRule::kMonday, 10, 2, 2000, 2019},
    HolidayRule{"スポーツの日", DayRule::kMonday, 10, 2, 2022, kInForce},
    HolidayRule{"文化の日", DayRule::kFixed, 11, 3, 1948, kInForce},
    HolidayRule{"勤労感謝の日", DayRule::kFixed, 11, 23, 1948, kInForce},
    HolidayRule{"天皇誕生日", DayRule::kFixed, 12, 23, 1989, 2018},
    HolidayRule{"結婚の儀", DayRule::kFixed, 4, 10, 1959, 1959},
    HolidayRule{"大喪の礼", DayRule::kFixed, 2, 24, 1989, 1989},
    HolidayRule{"即位礼正殿の儀", DayRule::kFixed, 11, 12, 1990, 1990},
    HolidayRule{"結婚の儀", DayRule::kFixed, 6, 9, 1993, 1993},
    HolidayRule{"天皇の即位の日", DayRule::kFixed, 5, 1, 2019, 2019},
    HolidayRule{"即位礼正殿の儀", DayRule::kFixed, 10, 22, 2019, 2019},
};

// The equinox day in March and September:
//   trunc(constant + 0.242194 (Y - 1980) - trunc((Y - leapBase) / 4))
// with each period's constants. The last period carries the formula on with
// the Gregorian calendar's skipped century leap days after 2100, so far years
// still get a day near the equinox (a forecast, like every day past the
// government's last announcement).
struct EquinoxFormula {
  int firstYear;
  int lastYear;
  double spring;
  double autumn;
  int leapBase;
  bool skipsCenturies;
};

constexpr double kYearFraction = 0.242194;
constexpr std::array kEquinoxFormulas{
    EquinoxFormula{1900, 1979, 20.8357, 23.2588, 1983, false},
    EquinoxFormula{1980, 2099, 20.8431, 23.2488, 1980, false},
    EquinoxFormula{2100, kInForce, 21.8510, 24.2488, 1980, true},
};

// The equinox's day of the month in `y`; 0 before the formula's first year.
unsigned EquinoxDay(const int y, const bool spring) {
  for (const EquinoxFormula& formula : kEquinoxFormulas) {
    if (y < formula.firstYear || y > formula.lastYear) continue;
    // Integer division truncates toward zero, as the formula wants before 1983.
    double day = (spring ? formula.spring : formula.autumn) + kYearFraction * (y - 1980) -
                 (y - formula.leapBase) / 4;
    // 2100 itself is in the constant; 2200, 2300, 2500... are not leap years.
    if (formula.skipsCenturies) day += (y / 100 - y / 400) - (2100 / 100 - 2100 / 400);
    return static_cast<unsigned>(static_cast<int>(day));
  }
  return 0;
}

unsigned RuleDay(const HolidayRule& rule, const year y) {
  switch (rule.rule) {
    case DayRule::kFixed:
      return rule.day;
    case DayRule::kMonday:
      return static_cast<unsigned>(
          year_month_day{sys_days{y / month{rule.month} / weekday_indexed{Monday, rule.day}}}
              .day());
    case DayRule::kSpringEquinox:
      return EquinoxDay(static_cast<int>(y), true);
    case DayRule::kAutumnEquinox:
      return EquinoxDay(static_cast<int>(y), false);
  }
  return 0;
}

// The 国民の祝日 or special holiday on `date`, by the table.
std::optional<std::string_view> StatutoryHoliday(const year_month_day date) {
  const int y = static_cast<int>(date.year());
  for (const HolidayRule& rule : kHolidayRules) {
    if (y < rule.firstYear || y > rule.lastYear || date.month() != month{rule.month}) continue;
    if (date.day() == day{RuleDay(rule, date.year())}) return rule.name;
  }
  return std::nullopt;
}

bool IsStatutory(const sys_days date) {
  return StatutoryHoliday(year_month_day{date}).has_value();
}

// The days that are holidays because of the holidays around them.
enum class FollowRule {
  kDayAfterSunday,       // 振替休日: the day after a holiday on a Sunday
  kFirstDayAfterSunday,  // 振替休日: the first day after it that is no holiday
  kBetweenNotSunday,     // 国民の休日: a day between two holidays, unless a Sunday
  kBetween,              // 国民の休日: a day between two holidays
};

struct FollowingHoliday {
  std::string_view name;
  FollowRule rule;
  year_month_day first;
  year_month_day last;
};

// 振替休日 from 12 April 1973 and 国民の休日 from 27 December 1985, in their
// forms before and after the 2007 amendment. A day that is 振替休日 is never
// also 国民の休日, so the order counts.
constexpr std::array kFollowingHolidays{
    FollowingHoliday{"振替休日", FollowRule::kDayAfterSunday, 1973y / April / 12,
                     2006y / December / 31},
    FollowingHoliday{"振替休日", FollowRule::kFirstDayAfterSunday, 2007y / January / 1,
                     year::max() / December / 31},
    FollowingHoliday{"国民の休日", FollowRule::kBetweenNotSunday, 1985y / December / 27,
                     2006y / December / 31},
    FollowingHoliday{"国民の休日", FollowRule::kBetween, 2007y / January / 1,
                     year::max() / December / 31},
};

// Whether `date`, itself no 国民の祝日, is a holiday by `rule`.
bool Follows(const FollowRule rule, const sys_days date) {
  switch (rule) {
    case FollowRule::kDayAfterSunday: {
      const sys_days before = date - days{1};
      return weekday{before} == Sunday && IsStatutory(before);
    }
    case FollowRule::kFirstDayAfterSunday:
      for (sys_days before = date - days{1}; IsStatutory(before); before -= days{1}) {
        if (weekday{before} == Sunday) return true;
      }
      return false;
    case FollowRule::kBetweenNotSunday:
      if (weekday{date} == Sunday) return false;
      [[fallthrough]];
    case FollowRule::kBetween:
      return IsStatutory(date - days{1}) && IsStatutory(date + days{1});
  }
  return false;
}

}  // namespace

std::optional<std::string> HolidayName(const year_month_day date) {
  if (!date.ok() || sys_days{date} < sys_days{kFirstLaw}) return std::nullopt;
  if (const auto name = StatutoryHoliday(date)) return std::string{*name};
  const sys_days day{date};
  for (const FollowingHoliday& following : kFollowingHolidays) {
    if (day < sys_days{following.first} || day > sys_days{following.last}) continue;
    if (Follows(following.rule, day)) return std::string{following.name};
  }
  return std::nullopt;
}

}  // namespace koyomi
