#include "koyomi/DayStatus.h"

#include "koyomi/Holidays.h"

namespace koyomi {
namespace {

using namespace std::chrono;

bool InPeriod(const month_day date, const ClosurePeriod& period) {
  if (period.first <= period.last) return period.first <= date && date <= period.last;
  return date >= period.first || date <= period.last;  // into the next year
}

}  // namespace

DayStatus StatusOf(const BusinessRules& rules, const year_month_day date) {
  DayStatus status;
  if (!date.ok()) return status;
  status.holiday = HolidayName(date);
  if (const auto single = rules.singleDays.find(date); single != rules.singleDays.end()) {
    status.kind = single->second.kind == SingleDayKind::kClosed ? DayKind::kSpecialClosing
                                                                : DayKind::kSpecialOpening;
    status.note = single->second.note;
    return status;
  }
  const month_day monthDay{date.month(), date.day()};
  for (const ClosurePeriod& period : rules.periods) {
    if (InPeriod(monthDay, period)) {
      status.kind = DayKind::kPeriodClosing;
      status.name = period.name;
      return status;
    }
  }
  if (rules.holidaysClosed && status.holiday) {
    status.kind = DayKind::kHolidayClosing;
    return status;
  }
  const unsigned w = weekday{sys_days{date}}.c_encoding();
  const unsigned nth = (static_cast<unsigned>(date.day()) - 1) / 7;  // 0: the first
  if (rules.closedWeekdays[w] || rules.closedNthWeekdays[w][nth]) {
    status.kind = DayKind::kWeeklyClosing;
  }
  return status;
}

std::string DayReason(const DayStatus& status, const std::string_view noteSeparator) {
  const auto withNote = [&status, noteSeparator](std::string word) {
    return status.note.empty() ? word : word.append(noteSeparator).append(status.note);
  };
  switch (status.kind) {
    case DayKind::kOpen:
      return {};
    case DayKind::kWeeklyClosing:
      return "定休日";
    case DayKind::kPeriodClosing:
      return status.name;
    case DayKind::kHolidayClosing:
      return status.holiday.value_or("");
    case DayKind::kSpecialClosing:
      return withNote("臨時休業");
    case DayKind::kSpecialOpening:
      return withNote("臨時営業");
  }
  return {};
}

std::string DayTitle(const DayStatus& status, const std::string_view noteSeparator) {
  if (!status.holiday) return DayReason(status, noteSeparator);
  if (status.kind == DayKind::kOpen || status.kind == DayKind::kHolidayClosing) {
    return *status.holiday;
  }
  return *status.holiday + "・" + DayReason(status, noteSeparator);
}

}  // namespace koyomi
