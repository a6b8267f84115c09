#include "page/notice/ClosureWords.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace page {
namespace {

using koyomi::DayKind;

constexpr std::string_view kClosedEvent = "closed";
constexpr std::string_view kOpenEvent = "open";

// Every kind of day, as the notice and the calendar file tell it. A half day
// is told on its own, by its word, and not in the date list, whose service
// wants its hours; its event is the day's closure, as a whole day's is.
const std::array<KindTelling, 10> kKindTellings{{
    {DayKind::kOpen, Telling::kNotTold, nullptr, nullptr, ""},
    {DayKind::kWeeklyClosing, Telling::kListed, &ClosureWords::weeklyClosing, &ClosureWords::closed,
     kClosedEvent},
    {DayKind::kPeriodClosing, Telling::kNamed, nullptr, &ClosureWords::closed, kClosedEvent},
    {DayKind::kHolidayClosing, Telling::kListed, &ClosureWords::closedDays, &ClosureWords::closed,
     kClosedEvent},
    {DayKind::kSpecialClosing, Telling::kNamed, &ClosureWords::specialClosing,
     &ClosureWords::closed, kClosedEvent},
    {DayKind::kSpecialOpening, Telling::kNamed, &ClosureWords::specialOpening,
     &ClosureWords::specialOpening, kOpenEvent},
    {DayKind::kMorningClosing, Telling::kNamed, &ClosureWords::morningClosing, nullptr,
     kClosedEvent},
    {DayKind::kAfternoonClosing, Telling::kNamed, &ClosureWords::afternoonClosing, nullptr,
     kClosedEvent},
    {DayKind::kSpecialMorningClosing, Telling::kNamed, &ClosureWords::morningClosing, nullptr,
     kClosedEvent},
    {DayKind::kSpecialAfternoonClosing, Telling::kNamed, &ClosureWords::afternoonClosing, nullptr,
     kClosedEvent},
}};

}  // namespace

const KindTelling& TellingOf(const koyomi::DayKind kind) {
  const auto found = std::ranges::find(kKindTellings, kind, &KindTelling::kind);
  if (found == kKindTellings.end()) throw std::logic_error("a kind of day without its telling");
  return *found;
}

std::string DayWord(const koyomi::DayStatus& status, const ClosureWords& words) {
  const KindTelling& telling = TellingOf(status.kind);
  if (status.kind == DayKind::kPeriodClosing) return status.name;
  return telling.word != nullptr ? words.*telling.word : std::string{};
}

std::string DateWord(const koyomi::DayStatus& status, const ClosureWords& words) {
  const KindTelling& telling = TellingOf(status.kind);
  return telling.dateWord != nullptr ? words.*telling.dateWord : std::string{};
}

}  // namespace page
