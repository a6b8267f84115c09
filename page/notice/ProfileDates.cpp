/*
 * Lists the days to enter as special hours and warns of closures too long for them. One pass over
 * ShownDays does both: DateWord decides whether a day gets a line, and the first day of each
 * closure has the closure measured with RunFirst and RunLast, which look beyond the months shown.
 */
#include "page/notice/ProfileDates.h"

#include <vector>

#include "page/notice/NoticeDates.h"

namespace page {
namespace {

using namespace std::chrono;

bool Closed(const koyomi::DayStatus& status) {
  return koyomi::IsClosed(status.kind);
}

void AddLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += "\n";
  text += line;
}

// 「2024/12/28〜2025/01/05は9日続けて休業です。…」
std::string LongClosure(const year_month_day first, const year_month_day last,
                        const ClosureWords& words) {
  const int length = (sys_days{last} - sys_days{first}).count() + 1;
  return SlashDate(first) + "〜" + SlashDate(last) + "は" + std::to_string(length) + "日続けて" +
         words.closed + "です。Googleビジネスプロフィールの特別営業時間で休業にできるのは続けて" +
         std::to_string(kLongestProfileClosure) +
         "日までです（それより長い休業は「臨時休業」として設定します）。";
}

}  // namespace

ProfileDates BusinessProfileDates(const koyomi::BusinessRules& rules, const ShownMonths months,
                                  const ClosureWords& words) {
  const std::vector<ShownDay> shown = ShownDays(rules, months);
  ProfileDates dates;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Empty for open days and half days, which get no line.
    const std::string word = DateWord(shown[i].status, words);
    if (!word.empty()) AddLine(dates.lines, SlashDate(shown[i].date) + " " + word);
    // A closure is measured once, from its first day shown.
    const bool startsClosure = Closed(shown[i].status) && (i == 0 || !Closed(shown[i - 1].status));
    if (!startsClosure) continue;
    // Goes back only from the first day shown; for a later start the day before is known not to be
    // closed.
    const year_month_day first = RunFirst(rules, shown[i].date, Closed);
    const year_month_day last = RunLast(rules, shown[i].date, Closed);
    // 28 December to 5 January is 8 + 1 = 9 days and gives a warning; exactly 6 days give none.
    if ((sys_days{last} - sys_days{first}).count() + 1 > kLongestProfileClosure) {
      AddLine(dates.warning, LongClosure(first, last, words));
    }
  }
  return dates;
}

}  // namespace page
