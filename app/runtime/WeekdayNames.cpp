/*
 * Builds the weekday names from a locale, Sunday first. FromLocale tries each name in Shift_JIS
 * and takes the English one where that fails; the UTF-8 getters convert the stored names anew on
 * each call.
 */
#include "runtime/WeekdayNames.h"

#include <cstddef>

#include "page/encoding/EncodingError.h"
#include "page/encoding/ShiftJis.h"

namespace {

// The names used where the locale has none that Shift_JIS can hold, [0] = Sunday.
constexpr std::array<const char*, 7> kFallback{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 7> kFullFallback{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// The name's Shift_JIS bytes, or nothing when it has a character Shift_JIS lacks.
std::string ShiftJisOrEmpty(const QString& name) {
  // An encoding failure becomes an empty string, so that callers can treat it like a missing name;
  // other exceptions pass through.
  try {
    return page::EncodeShiftJis(name.toStdString());
  } catch (const page::EncodingError&) {
    return {};
  }
}

std::array<std::string, 7> InUtf8(const std::array<QString, 7>& names) {
  std::array<std::string, 7> utf8;
  for (std::size_t i = 0; i < names.size(); ++i) utf8[i] = names[i].toStdString();
  return utf8;
}

}  // namespace

WeekdayNames WeekdayNames::FromLocale(const QLocale& locale) {
  WeekdayNames names;
  for (int i = 0; i < 7; ++i) {
    const int qtDay = i == 0 ? 7 : i;  // Qt counts Monday = 1 ... Sunday = 7
    QString name = locale.dayName(qtDay, QLocale::ShortFormat);
    std::string bytes = ShiftJisOrEmpty(name);
    // Text and bytes are replaced together, so the two arrays hold the same name at each index.
    if (name.isEmpty() || bytes.empty()) {
      name = QString::fromLatin1(kFallback[i]);
      // ASCII letters have the same bytes in Shift_JIS, so no encoding is needed.
      bytes = kFallback[i];
    }
    names.display_[i] = name;
    names.shiftJis_[i] = bytes;

    // Judged apart from the short name, so one may fall back while the other stays local. The
    // encoded bytes serve only as the test.
    const QString full = locale.dayName(qtDay, QLocale::LongFormat);
    names.full_[i] = full.isEmpty() || ShiftJisOrEmpty(full).empty()
                         ? QString::fromLatin1(kFullFallback[i])
                         : full;
  }
  return names;
}

std::array<std::string, 7> WeekdayNames::DisplayUtf8() const {
  return InUtf8(display_);
}

std::array<std::string, 7> WeekdayNames::FullUtf8() const {
  return InUtf8(full_);
}
