// -----------------------------------------------------------------------------
// File: DayReading.h
// -----------------------------------------------------------------------------
//
// What a screen reader says for a day and for a month's table: the words of
// the calendar's cells and of the preview's page, built in one place so that
// both read alike.
//
// Example:
//
//   DayReading(6, u"月曜日"_s, u"振替休日"_s);        // "6日 月曜日 振替休日"
//   CalendarDayName(5, 6, u"月曜日"_s, u"振替休日"_s);  // "5月6日 月曜日 振替休日"
//   MonthTableName(u"カレンダー"_s, 2024, 5);           // "カレンダー 2024年5月"

#ifndef APP_CONTROLS_DAYREADING_H_
#define APP_CONTROLS_DAYREADING_H_

#include <QString>

// "6日 月曜日", then the holiday's name and any further reason the day is
// marked (such as a closing day), each after a space; empty parts are left out.
[[nodiscard]] QString DayReading(int day, const QString& weekday, const QString& holiday,
                                 const QString& reason = {});

// The calendar's cell: the month before the day ("5月6日 月曜日 振替休日").
[[nodiscard]] QString CalendarDayName(int month, int day, const QString& weekday,
                                      const QString& holiday, const QString& reason = {});

// A month's table: its own name, then the month shown ("カレンダー 2024年5月").
[[nodiscard]] QString MonthTableName(const QString& name, int year, int month);

#endif  // APP_CONTROLS_DAYREADING_H_
