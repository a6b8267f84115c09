// AT-SPI: the notification's ObjectShow becomes "object:state-changed:showing",
// which Orca speaks for a notification (and ignores for a label).
#include "controls/NoticeAnnouncement.h"

QAccessible::Role NoticeRole() {
  return QAccessible::Notification;
}

void AnnounceShownNotice(QWidget*, const QString&) {}
