#ifndef TESTS_APP_MODALDRIVER_H_
#define TESTS_APP_MODALDRIVER_H_

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>

// Acts on modal dialogs while the code under test waits in their exec(), as a
// user would: each queued action runs once, on the first dialog of its type
// that appears and that no other action has handled.
class ModalDriver {
 public:
  // Queues `action` for the next shown dialog of type Dialog.
  template <typename Dialog>
  static void OnNext(std::function<void(Dialog*)> action) {
    Poll([action](QDialog* dialog) {
      auto* typed = qobject_cast<Dialog*>(dialog);
      if (typed == nullptr) return false;
      action(typed);
      return true;
    });
  }

  // What a message box showed, and the button that was pressed.
  struct MessageRecord {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
  };

  // Queues a press of `button` on the next message box, recording what it showed.
  static void Answer(QMessageBox::StandardButton button, MessageRecord* record);

  // Drops every queued action that has not run yet.
  static void CancelPending();

  // Closes any modal dialog that no action handled within a few seconds, so a
  // broken test fails instead of hanging.
  static void StartWatchdog();

 private:
  static void Poll(std::function<bool(QDialog*)> tryAction, int attemptsLeft = 500);
  static int& Generation();
  static void ForgetWhenHidden(QDialog* dialog);
};

#endif  // TESTS_APP_MODALDRIVER_H_
