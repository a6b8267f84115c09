// -----------------------------------------------------------------------------
// File: LazyChild.h
// -----------------------------------------------------------------------------
//
// A child window that is made the first time it is used, so that a window
// pays for a dialog's widgets, fonts and pictures only when the user opens it.

#ifndef APP_STARTUP_LAZYCHILD_H_
#define APP_STARTUP_LAZYCHILD_H_

#include <QPointer>
#include <QWidget>

// Holds a `Widget` child of `parent`, made with `Widget(parent)` on first use
// and owned by the parent as any child is. It reads as a pointer to the child.
template <typename Widget>
class LazyChild {
 public:
  explicit LazyChild(QWidget* parent) : parent_(parent) {}
  LazyChild(const LazyChild&) = delete;
  LazyChild& operator=(const LazyChild&) = delete;

  // The child, made now if it does not exist yet (or was deleted).
  [[nodiscard]] Widget* Get() const {
    if (widget_.isNull()) widget_ = new Widget(parent_);
    return widget_;
  }
  [[nodiscard]] bool IsMade() const { return !widget_.isNull(); }

  Widget* operator->() const { return Get(); }
  operator Widget*() const {
    return Get();
  }  // NOLINT(google-explicit-constructor): reads as the pointer

 private:
  QWidget* parent_;
  mutable QPointer<Widget> widget_;  // made on first use, which a const reader may be
};

#endif  // APP_STARTUP_LAZYCHILD_H_
