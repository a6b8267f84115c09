#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {
constexpr char kHandled[] = "modalDriverHandled";
constexpr int kPollMs = 10;
}  // namespace

int& ModalDriver::Generation() {
  static int generation = 0;
  return generation;
}

void ModalDriver::CancelPending() {
  ++Generation();
}

void ModalDriver::Poll(std::function<bool(QDialog*)> tryAction, int attemptsLeft) {
  const int generation = Generation();
  QTimer::singleShot(kPollMs, qApp, [tryAction, attemptsLeft, generation] {
    if (generation != Generation()) return;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr && dialog->isVisible() && !dialog->property(kHandled).toBool()) {
      dialog->setProperty(kHandled, true);
      if (tryAction(dialog)) {
        ForgetWhenHidden(dialog);  // the same dialog may be shown again later
        return;
      }
      dialog->setProperty(kHandled, false);
    }
    if (attemptsLeft > 0) Poll(tryAction, attemptsLeft - 1);
  });
}

// Clears the handled mark as soon as the dialog hides, before anything can
// show it again.
class HandledMarkClearer : public QObject {
 public:
  explicit HandledMarkClearer(QDialog* dialog) : QObject(dialog) {
    dialog->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      watched->setProperty(kHandled, false);
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }
};

void ModalDriver::ForgetWhenHidden(QDialog* dialog) {
  if (dialog->isVisible()) {
    new HandledMarkClearer(dialog);  // owned by the dialog
  } else {
    dialog->setProperty(kHandled, false);
  }
}

void ModalDriver::Answer(QMessageBox::StandardButton button, MessageRecord* record) {
  OnNext<QMessageBox>([button, record](QMessageBox* box) {
    record->shown = true;
    record->title = box->windowTitle();
    record->text = box->text();
    record->icon = box->icon();
    for (QAbstractButton* b : box->buttons()) record->buttons << b->text();
    QAbstractButton* target = box->button(button);
    ASSERT_NE(target, nullptr) << "the box has no such button";
    target->click();
  });
}

void ModalDriver::StartWatchdog() {
  auto* watchdog = new QTimer(qApp);
  auto seen = std::make_shared<QPointer<QWidget>>();
  auto ticks = std::make_shared<int>(0);
  QObject::connect(watchdog, &QTimer::timeout, qApp, [seen, ticks] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal != seen->data()) {
      *seen = modal;
      *ticks = 0;
      return;
    }
    if (++*ticks < 10) return;
    ADD_FAILURE() << "a modal dialog nobody answered: " << modal->windowTitle().toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  watchdog->start(500);
}
