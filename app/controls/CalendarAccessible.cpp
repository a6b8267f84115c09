#include "controls/CalendarAccessible.h"

#include <mutex>

#include "controls/TCalendar.h"

namespace {

constexpr int kGrid = 7;

// One cell of the calendar; it has no widget of its own.
class CellAccessible : public QAccessibleInterface {
 public:
  CellAccessible(CalendarAccessible* table, int index) : table_(table), index_(index) {}

  bool isValid() const override { return table_->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text t) const override {
    const TCalendar* calendar = table_->Calendar();
    const QString& cell = calendar->DisplayText(Column(), Row());
    if (t == QAccessible::Name) return cell;
    if (t == QAccessible::Description && Row() > 0 && !cell.isEmpty()) {
      const QString date =
          QStringLiteral("%1年%2月%3日").arg(calendar->Year()).arg(calendar->Month()).arg(cell);
      const QString& holiday = calendar->HolidayText(Column(), Row());
      return holiday.isEmpty() ? date : date + QLatin1Char(' ') + holiday;
    }
    return {};
  }

  QRect rect() const override {
    const TCalendar* calendar = table_->Calendar();
    const QRect cell = calendar->CellRect(Column(), Row());
    return {calendar->mapToGlobal(cell.topLeft()), cell.size()};
  }

  QAccessible::Role role() const override {
    return Row() == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const TCalendar* calendar = table_->Calendar();
    const std::string& cell = calendar->CellText(Column(), Row());
    state.selectable = Row() > 0 && !cell.empty();
    state.selected = state.selectable && cell == std::to_string(calendar->Day());
    state.focused = state.selected && calendar->hasFocus();
    return state;
  }

 private:
  int Row() const { return index_ / kGrid; }
  int Column() const { return index_ % kGrid; }

  CalendarAccessible* table_;
  int index_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("TCalendar") && object != nullptr && object->isWidgetType()) {
    return new CalendarAccessible(static_cast<TCalendar*>(object));
  }
  return nullptr;
}

}  // namespace

CalendarAccessible::CalendarAccessible(TCalendar* calendar)
    : QAccessibleWidget(calendar, QAccessible::Table) {}

CalendarAccessible::~CalendarAccessible() {
  for (const QAccessible::Id id : cellIds_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

void CalendarAccessible::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

TCalendar* CalendarAccessible::Calendar() const {
  return static_cast<TCalendar*>(widget());
}

int CalendarAccessible::childCount() const {
  return kGrid * kGrid;
}

QAccessibleInterface* CalendarAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
  if (id == 0) {
    id = QAccessible::registerAccessibleInterface(
        new CellAccessible(const_cast<CalendarAccessible*>(this), index));
  }
  return QAccessible::accessibleInterface(id);
}

int CalendarAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    if (cellIds_[static_cast<std::size_t>(i)] != 0 && this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* CalendarAccessible::childAt(int x, int y) const {
  const QPoint local = Calendar()->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < childCount(); ++i) {
    if (Calendar()->CellRect(i % kGrid, i / kGrid).contains(local)) return child(i);
  }
  return nullptr;
}

QAccessibleInterface* CalendarAccessible::focusChild() const {
  for (int i = kGrid; i < childCount(); ++i) {
    if (child(i)->state().selected) return child(i);
  }
  return nullptr;
}

QString CalendarAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) {
    return QStringLiteral("%1年%2月%3日")
        .arg(Calendar()->Year())
        .arg(Calendar()->Month())
        .arg(Calendar()->Day());
  }
  return QAccessibleWidget::text(t);
}
