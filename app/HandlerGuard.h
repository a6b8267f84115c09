// -----------------------------------------------------------------------------
// File: HandlerGuard.h
// -----------------------------------------------------------------------------
//
// The guard every handler of the main window and its commands runs inside.

#ifndef APP_HANDLERGUARD_H_
#define APP_HANDLERGUARD_H_

#include <QObject>
#include <QWidget>
#include <utility>

#include "dialogs/ErrorBox.h"

// Runs handlers inside the error box's guard, the box shown over `window`, so
// that no exception leaves a handler into Qt's event loop. The main window
// hands its guard to its commands.
class HandlerGuard {
 public:
  explicit HandlerGuard(QWidget* window) : window_(window) {}

  // Runs `handler`; false when it failed (its failure shown).
  template <typename Handler>
  bool Run(Handler&& handler) const {
    return ErrorBox::Guard(window_, std::forward<Handler>(handler));
  }

  // Connects `signal` of `sender` to `receiver`'s `handler`, run inside the guard.
  template <typename Sender, typename Signal, typename Receiver>
  void OnEvent(Sender* sender, Signal signal, Receiver* receiver,
               void (Receiver::*handler)()) const {
    QObject::connect(sender, signal, receiver, [guard = *this, receiver, handler] {
      guard.Run([receiver, handler] { (receiver->*handler)(); });
    });
  }

 private:
  QWidget* window_;
};

#endif  // APP_HANDLERGUARD_H_
