#ifndef TESTS_APP_ACCESSIBILITYEVENTS_H_
#define TESTS_APP_ACCESSIBILITYEVENTS_H_

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

// While it lives, Qt's accessibility is on, as when a screen reader listens,
// and every event Qt would hand the platform's bridge (AT-SPI, UI Automation)
// is kept here instead: what a screen reader would be told, on any platform,
// the offscreen one included. One at a time.
class AccessibilityEvents {
 public:
  struct Event {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;    // the source's name when the event was sent
    QVariant value;  // a value change's value
    const QObject* object;
  };

  AccessibilityEvents();
  ~AccessibilityEvents();
  AccessibilityEvents(const AccessibilityEvents&) = delete;
  AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

  // The events so far of `type` (all when InvalidEvent), oldest first.
  QList<Event> Of(QAccessible::Event type = QAccessible::InvalidEvent) const;
  void Clear() { events_.clear(); }

 private:
  static void Handle(QAccessibleEvent* event);

  QList<Event> events_;
  QAccessible::UpdateHandler previous_;
};

#endif  // TESTS_APP_ACCESSIBILITYEVENTS_H_
