/*
 * Joins the parts of a spoken day or month; CalendarDayName puts the month before what DayReading
 * returns, so both share one wording.
 */
#include "controls/DayReading.h"

#include <QStringList>

QString DayReading(int day, const QString& weekday, const QString& holiday, const QString& reason) {
  QStringList words{QStringLiteral("%1日").arg(day)};
  for (const QString& word : {weekday, holiday, reason}) {
    // Skipping empty parts avoids doubled or trailing spaces: 6, "月曜日" and two empty strings give
    // "6日 月曜日".
    if (!word.isEmpty()) words.append(word);
  }
  return words.join(QLatin1Char(' '));
}

QString CalendarDayName(int month, int day, const QString& weekday, const QString& holiday,
                        const QString& reason) {
  return QStringLiteral("%1月").arg(month) + DayReading(day, weekday, holiday, reason);
}

QString MonthTableName(const QString& name, int year, int month) {
  const QString shown = QStringLiteral("%1年%2月").arg(year).arg(month);
  return name.isEmpty() ? shown : name + QLatin1Char(' ') + shown;
}
