#ifndef TESTS_APP_MODALDRIVER_H_
#define TESTS_APP_MODALDRIVER_H_

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>

// Acts on modal dialogs while the code under test waits in their exec(), as a
// user would: each queued action runs once, on the first dialog of its type
// that is shown and that no other action has handled. It reacts to the
// dialog's Show event (an application-wide event filter), so it needs no
// fixed waits and keeps working on a slow or loaded machine.
class ModalDriver {
 public:
  // Queues `action` for the next shown dialog of type Dialog.
  template <typename Dialog>
  static void OnNext(std::function<void(Dialog*)> action) {
    Enqueue([](QDialog* dialog) { return qobject_cast<Dialog*>(dialog) != nullptr; },
            [action](QDialog* dialog) { action(qobject_cast<Dialog*>(dialog)); });
  }

  // What a message box showed, and the button that was pressed.
  struct MessageRecord {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
  };

  // What `box` shows.
  static MessageRecord Record(const QMessageBox* box);

  // Queues a press of `button` on the next message box, recording what it showed.
  static void Answer(QMessageBox::StandardButton button, MessageRecord* record);

  // Drops every queued action that has not run yet.
  static void CancelPending();

  // Starts watching for dialogs, and closes any modal dialog that no action
  // handled within a few seconds, so a broken test fails instead of hanging.
  static void StartWatchdog();

 private:
  static void Enqueue(std::function<bool(QDialog*)> matches, std::function<void(QDialog*)> run);
};

#endif  // TESTS_APP_MODALDRIVER_H_
