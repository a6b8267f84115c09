/*
 * Steps a number held jointly by a line edit and a pair of arrow buttons. Arrow clicks, keys
 * pressed here and Up or Down caught in the box all end in Step, which reads the box, raises
 * Click, then writes the box or rereads it. The last text exchanged is remembered, so a difference
 * from the box's text means it was edited elsewhere and has to be parsed. Screen readers reach the
 * same number through an accessible object that asks the spinner on each query and so stores no
 * value.
 */
#include "controls/TUpDown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "look/Contrast.h"

namespace {

// Drawn over the arrows, which fill the spinner: a frame around both while the
// spinner has focus, in the highlight colour made legible on the window and on
// the arrows' face and bevel beside it.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* spinner) : QWidget(spinner) {
    // The frame covers both arrows; without this it would take their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!parentWidget()->hasFocus()) return;
    const QPalette& pal = palette();
    const QColor colour = Legible(pal.color(QPalette::Active, QPalette::Highlight),
                                  {pal.color(QPalette::Button), pal.color(QPalette::Window),
                                   pal.color(QPalette::Light), pal.color(QPalette::Midlight)},
                                  kMinimumContrast);
    QPainter painter(this);
    // Two pixels wide, inside the spinner's own area.
    painter.setPen(QPen(colour, kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen straddles its path, so the path is inset by half its width: in a 20 x 30 spinner it
    // runs from (1, 1) to (19, 29) and the stroke stays inside.
    painter.drawRect(
        QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
  }

 private:
  static constexpr int kWidth = 2;
};

// A spin button to screen readers, whose value is its box's number.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinnerAccessible(TUpDown* spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes the value interface has its own address, and a plain
    // `this` turned into void* would point at the wrong one.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(Spinner()->Position());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Spinner()->Position(); }
  void setCurrentValue(const QVariant& value) override { Spinner()->SetPosition(value.toInt()); }
  QVariant maximumValue() const override { return Spinner()->Maximum(); }
  QVariant minimumValue() const override { return Spinner()->Minimum(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  TUpDown* Spinner() const { return static_cast<TUpDown*>(widget()); }
};

QAccessibleInterface* SpinnerFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TUpDown") && object != nullptr && object->isWidgetType()) {
    return new SpinnerAccessible(static_cast<TUpDown*>(object));
  }
  return nullptr;
}

}  // namespace

// `associate` must not be null and `min` must not exceed `max`, as std::clamp requires. The box is
// not written here; its present text counts as already read, so `position` stands until that text
// changes.
TUpDown::TUpDown(QLineEdit* associate, int min, int max, int position, QWidget* parent)
    : QWidget(parent),
      associate_(associate),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      min_(min),
      max_(max),
      position_(std::clamp(position, min, max)),
      written_(associate->text()),
      focusFrame_(new FocusFrame(this)) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(SpinnerFactory); });
  setFocusPolicy(Qt::TabFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setFocusPolicy(Qt::NoFocus);
    // Size hints are ignored, so the two arrows share whatever height the spinner is given.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    arrow->setAutoRepeat(true);
    layout->addWidget(arrow);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setAccessibleName(QStringLiteral("増やす"));
  down_->setAccessibleName(QStringLiteral("減らす"));
  connect(up_, &QToolButton::clicked, this, [this] { Step(SpinnerArrow::kUp); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(SpinnerArrow::kDown); });
  associate_->installEventFilter(this);
  focusFrame_->raise();
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The frame is outside the layout, so it has to be sized by hand.
  focusFrame_->setGeometry(rect());
}

void TUpDown::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  focusFrame_->update();
}

void TUpDown::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  focusFrame_->update();
}

int TUpDown::Position() {
  ReadFromBox();
  return position_;
}

void TUpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  WriteToBox();
}

void TUpDown::Step(SpinnerArrow button) {
  const int old = Position();
  const int next = std::clamp(old + (button == SpinnerArrow::kUp ? 1 : -1), min_, max_);
  if (next == old) return;  // at the end of the range: no wrap
  position_ = next;
  // Cleared before the signal, so only a CancelStep() made during this Click counts; a handler on
  // a queued connection would run too late to cancel.
  cancelled_ = false;
  emit Click(button);
  if (cancelled_) {
    // With "12" in the box and 13 as the dropped step, the unchanged text would otherwise be
    // skipped and 13 kept; now 12 is parsed again.
    written_.clear();  // forces a fresh read of the box
    ReadFromBox();
  } else {
    WriteToBox();
  }
  // Compared with the value before the step, so falling back to it is not announced.
  if (position_ != old) TellValue();
}

// A screen reader says the new value of the spinner that stepped.
void TUpDown::TellValue() {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent changed(this, position_);
  QAccessible::updateAccessibility(&changed);
}

void TUpDown::WriteToBox() {
  // Recorded before setText, whose change handler may ask for Position() and then finds the text
  // already known.
  written_ = QString::number(position_);
  associate_->setText(written_);  // raises the box's change handler if the text differs
}

// Text that is not an integer, an empty box included, leaves the position as it was. A number out
// of range is clamped for the position only: with a maximum of 12, "99" gives 12 while the box
// keeps "99".
void TUpDown::ReadFromBox() {
  const QString text = associate_->text();
  if (text == written_) return;
  written_ = text;
  bool ok = false;
  const int value = text.toInt(&ok);
  if (ok) position_ = std::clamp(value, min_, max_);
}

// The Up and Down keys in the attached box step the spinner.
bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == associate_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? SpinnerArrow::kUp : SpinnerArrow::kDown);
      // The key is consumed even at the end of the range, so the box never handles it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right) {
    Step(SpinnerArrow::kUp);
  } else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left) {
    Step(SpinnerArrow::kDown);
  } else {
    QWidget::keyPressEvent(event);
  }
}
