/*
 * Notes the active window before the dialog runs and reactivates it afterwards.
 */
#include "ModalRun.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int RunModal(QDialog& dialog) {
  // A QPointer turns null if the window is deleted during exec().
  QPointer<QWidget> caller = QApplication::activeWindow();
  if ((caller == nullptr || !caller->isVisible()) && dialog.parentWidget() != nullptr) {
    caller = dialog.parentWidget()->window();  // what a window that is gone had
  }
  const int result = dialog.exec();
  if (caller != nullptr && caller->isVisible()) caller->activateWindow();
  return result;
}
