#include "AccessibilityEvents.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessibleEvent>

namespace {

// Qt's update handler is a plain function: it finds the recorder here.
AccessibilityEvents* current = nullptr;

// Qt's accessibility is on once the platform's bridge says a reader listens;
// Qt's own tests turn it on the same way.
void SetActive(bool active) {
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility()) {
    platform->setActive(active);
  }
}

}  // namespace

AccessibilityEvents::AccessibilityEvents()
    : previous_(QAccessible::installUpdateHandler(&AccessibilityEvents::Handle)) {
  current = this;
  SetActive(true);
}

AccessibilityEvents::~AccessibilityEvents() {
  SetActive(false);
  QAccessible::installUpdateHandler(previous_);
  current = nullptr;
}

void AccessibilityEvents::Handle(QAccessibleEvent* event) {
  if (current == nullptr) return;
  QAccessibleInterface* source = event->accessibleInterface();
  Event kept{event->type(), source != nullptr ? source->role() : QAccessible::NoRole,
             source != nullptr ? source->text(QAccessible::Name) : QString(), QVariant(),
             event->object()};
  if (event->type() == QAccessible::ValueChanged) {
    kept.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  }
  current->events_.append(kept);
}

QList<AccessibilityEvents::Event> AccessibilityEvents::Of(QAccessible::Event type) const {
  QList<Event> found;
  for (const Event& event : events_) {
    if (type == QAccessible::InvalidEvent || event.type == type) found.append(event);
  }
  return found;
}
