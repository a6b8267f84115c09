// -----------------------------------------------------------------------------
// File: NoticeAnnouncement.h
// -----------------------------------------------------------------------------
//
// How a short notice in the window reaches screen readers, which differs by
// accessibility bridge. Over AT-SPI (Linux) Orca speaks an object of role
// notification that becomes showing (Qt's ObjectShow event); Qt's UI
// Automation bridge (Windows) turns a value change with a text into a UI
// Automation notification event, which NVDA and Narrator speak.

#ifndef APP_CONTROLS_NOTICEANNOUNCEMENT_H_
#define APP_CONTROLS_NOTICEANNOUNCEMENT_H_

#include <QAccessible>
#include <QString>

class QWidget;

// The notice's role: a notification where the bridge speaks one, else text.
[[nodiscard]] QAccessible::Role NoticeRole();

// Called once the notice has been shown anew with `text`; sends what the
// bridge needs beyond the ObjectShow event that showing it has sent.
void AnnounceShownNotice(QWidget* notice, const QString& text);

#endif  // APP_CONTROLS_NOTICEANNOUNCEMENT_H_
