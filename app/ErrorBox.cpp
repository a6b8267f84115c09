/*
 * Shows a message in a modal critical box, first adding a full stop when its last character sorts
 * above '.'.
 */
#include "ErrorBox.h"

#include <QMessageBox>

#include "Appearance.h"

QString ErrorBox::Text(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ErrorBox::Show(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), Text(message),
                  QMessageBox::Ok, parent);
  box.exec();
}
