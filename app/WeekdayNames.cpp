/*
 * Asks the locale for each weekday's short name and encodes it at once, so a name that Shift_JIS
 * cannot hold is found here.
 */
#include "WeekdayNames.h"

#include "page/EncodingError.h"
#include "page/ShiftJis.h"

namespace {
constexpr std::array<const char*, 7> kFallback{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}  // namespace

WeekdayNames WeekdayNames::FromLocale(const QLocale& locale) {
  WeekdayNames names;
  for (int i = 0; i < 7; ++i) {
    const int qtDay = i == 0 ? 7 : i;  // Qt counts Monday = 1 ... Sunday = 7
    QString name = locale.dayName(qtDay, QLocale::ShortFormat);
    std::string bytes;
    try {
      bytes = page::EncodeShiftJis(name.toStdString());
    } catch (const page::EncodingError&) {
      bytes.clear();
    }
    // Text and bytes are replaced as a pair, so the calendar and the page keep the same name.
    if (name.isEmpty() || bytes.empty()) {
      name = QString::fromLatin1(kFallback[i]);
      bytes = kFallback[i];
    }
    names.display_[i] = name;
    names.shiftJis_[i] = bytes;
  }
  return names;
}
