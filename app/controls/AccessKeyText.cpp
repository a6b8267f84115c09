/*
 * Gives buttons and group boxes under a root widget a plain accessible name, leaving alone names
 * already set.
 */
#include "controls/AccessKeyText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRegularExpression>

QString WithoutAccessKey(const QString& caption) {
  // Removes the whole suffix, so "月(&M)" gives "月" and not "月(M)".
  static const QRegularExpression suffix(QStringLiteral("\\s*[(（]&[^&][)）]"));
  QString text = caption;
  text.remove(suffix);
  QString name;
  name.reserve(text.size());
  // Skipping the mark keeps the character after it: "&Open" gives "Open", "A&&B" gives "A&B", and
  // a final "&" stays.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;  // "&&" is one "&"
    name.append(text[i]);
  }
  return name;
}

void NameWithoutAccessKeys(QWidget* root) {
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (button->accessibleName().isEmpty() && button->text().contains(QLatin1Char('&'))) {
      button->setAccessibleName(WithoutAccessKey(button->text()));
    }
  }
  for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
    if (group->accessibleName().isEmpty() && group->title().contains(QLatin1Char('&'))) {
      group->setAccessibleName(WithoutAccessKey(group->title()));
    }
  }
}
