#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace {

constexpr char kHandled[] = "modalDriverHandled";
// Set while an action runs on the dialog: it may wait there, for a folder
// listed or a popup shown, longer than the watchdog allows an unanswered one.
constexpr char kActedOn[] = "modalDriverActedOn";

// Sees every dialog that is shown or hidden, and hands a shown one to the first
// queued action that wants it, once its exec() loop runs.
class DialogWatcher : public QObject {
 public:
  struct Pending {
    std::function<bool(QDialog*)> matches;
    std::function<void(QDialog*)> run;
  };

  static DialogWatcher& Instance() {
    static auto* watcher = new DialogWatcher;  // lives as long as the application
    return *watcher;
  }

  void Add(Pending pending) {
    pending_.push_back(std::move(pending));
    // A dialog already up (an action queued from inside another's) gets its turn too.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) Offer(dialog);
  }

  void Clear() { pending_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow()) return false;
    if (event->type() == QEvent::Show) {
      Offer(dialog);
    } else if (event->type() == QEvent::Hide) {
      dialog->setProperty(kHandled, false);  // the same dialog may be shown again later
    }
    return false;
  }

 private:
  DialogWatcher() : QObject(qApp) { qApp->installEventFilter(this); }

  // Runs the action from the event loop: inside show() a dialog cannot close yet.
  void Offer(QDialog* shown) {
    QTimer::singleShot(0, shown, [this, dialog = QPointer<QDialog>(shown)] {
      if (dialog == nullptr || !dialog->isVisible() || dialog->property(kHandled).toBool()) return;
      for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (!it->matches(dialog)) continue;
        const Pending taken = std::move(*it);
        pending_.erase(it);
        dialog->setProperty(kHandled, true);
        dialog->setProperty(kActedOn, true);
        taken.run(dialog);
        if (dialog != nullptr) dialog->setProperty(kActedOn, false);
        return;
      }
    });
  }

  std::deque<Pending> pending_;
};

}  // namespace

void ModalDriver::Enqueue(std::function<bool(QDialog*)> matches,
                          std::function<void(QDialog*)> run) {
  DialogWatcher::Instance().Add({std::move(matches), std::move(run)});
}

void ModalDriver::CancelPending() {
  DialogWatcher::Instance().Clear();
}

ModalDriver::MessageRecord ModalDriver::Record(const QMessageBox* box) {
  MessageRecord record{true, box->windowTitle(), box->text(), box->icon(), {}};
  for (const QAbstractButton* b : box->buttons()) record.buttons << b->text();
  return record;
}

void ModalDriver::Answer(QMessageBox::StandardButton button, MessageRecord* record) {
  OnNext<QMessageBox>([button, record](QMessageBox* box) {
    *record = Record(box);
    QAbstractButton* target = box->button(button);
    ASSERT_NE(target, nullptr) << "the box has no such button";
    target->click();
  });
}

void ModalDriver::StartWatchdog() {
  DialogWatcher::Instance();
  auto* watchdog = new QTimer(qApp);
  auto seen = std::make_shared<QPointer<QWidget>>();
  auto ticks = std::make_shared<int>(0);
  QObject::connect(watchdog, &QTimer::timeout, qApp, [seen, ticks] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal != seen->data() || modal->property(kActedOn).toBool()) {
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
