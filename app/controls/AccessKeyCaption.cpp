/*
 * Measures the caption without the ampersand, since Qt takes that as a mnemonic mark and doesn't
 * draw it.
 */
#include "controls/AccessKeyCaption.h"

QString AccessKeyCaption(const QString& caption, QChar key, const QFontMetrics& metrics, int room) {
  const QString shown = caption + QLatin1Char('(') + key + QLatin1Char(')');
  if (metrics.horizontalAdvance(shown) > room) return caption;
  return caption + QStringLiteral("(&") + key + QLatin1Char(')');
}
