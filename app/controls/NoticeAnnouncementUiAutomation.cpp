// UI Automation: Qt's bridge maps no role to a notification and drops
// ObjectShow, but raises UiaRaiseNotificationEvent for a value change whose
// value is a text (Windows 10 1709 and later; a value property change before).
#include <QAccessibleEvent>
#include <QWidget>

#include "controls/NoticeAnnouncement.h"

QAccessible::Role NoticeRole() {
  return QAccessible::StaticText;
}

void AnnounceShownNotice(QWidget* notice, const QString& text) {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent announcement(notice, text);
  QAccessible::updateAccessibility(&announcement);
}
