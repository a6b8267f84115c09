/*
 * Presents one calendar widget as a table of 49 cells that are made on demand. Qt reaches it
 * through Factory, which wraps a TCalendar in a CalendarAccessible; child() then creates a cell
 * the first time its index is asked for and remembers its id. Cells store just the table and their
 * index, and read day, holiday, position and selection from the calendar at each call, so a change
 * of month needs no update here. The remaining lookups, by point, by selection or by table
 * position, end in child().
 */
#include "controls/CalendarAccessible.h"

#include <mutex>

#include "controls/DayReading.h"
#include "controls/TCalendar.h"

namespace {

// Columns and grid rows alike: seven weekdays across, and one weekday row plus six week rows down.
// Its square must stay equal to the size of cellIds_, which child() indexes without a further
// check.
constexpr int kGrid = 7;

// One cell of the calendar; it has no widget of its own. Day cells are table
// cells; the weekday row's cells are their columns' headers.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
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

  void* interface_cast(QAccessible::InterfaceType type) override {
    // A weekday cell offers no table cell interface, because its rowIndex() would be -1.
    if (type == QAccessible::TableCellInterface && GridRow() > 0) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  QString text(QAccessible::Text t) const override {
    const TCalendar* calendar = table_->Calendar();
    const QString& cell = calendar->DisplayText(Column(), GridRow());
    if (GridRow() == 0) {
      if (t == QAccessible::Name) return cell;
      if (t == QAccessible::Description) return calendar->FullWeekdayName(Column());
      return {};
    }
    // A week-row cell with no text belongs to no day of the month, so it stays unnamed and no date
    // is built for it.
    if (cell.isEmpty()) return {};
    const int day = calendar->DayOfCell(Column(), GridRow());
    const QString& holiday = calendar->HolidayText(Column(), GridRow());
    if (t == QAccessible::Name) {
      // The 営業日 reason of the day, once the calendar marks them, is the last argument.
      return CalendarDayName(calendar->Month(), day, calendar->FullWeekdayName(Column()), holiday,
                             QString());
    }
    if (t == QAccessible::Description) {
      const QString date =
          QStringLiteral("%1年%2月%3日").arg(calendar->Year()).arg(calendar->Month()).arg(day);
      return holiday.isEmpty() ? date : date + QLatin1Char(' ') + holiday;
    }
    return {};
  }

  QRect rect() const override {
    const TCalendar* calendar = table_->Calendar();
    const QRect cell = calendar->CellRect(Column(), GridRow());
    // CellRect is relative to the calendar, while Qt expects screen coordinates; only the corner
    // needs mapping, the size stays.
    return {calendar->mapToGlobal(cell.topLeft()), cell.size()};
  }

  QAccessible::Role role() const override {
    return GridRow() == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const TCalendar* calendar = table_->Calendar();
    // The later flags build on this one: a header or a cell without a day is not selectable, and
    // so can be neither selected nor focused.
    state.selectable = GridRow() > 0 && calendar->DayOfCell(Column(), GridRow()) > 0;
    state.focusable = state.selectable;
    state.selected =
        state.selectable && calendar->DayOfCell(Column(), GridRow()) == calendar->Day();
    state.focused = state.selected && calendar->hasFocus();
    return state;
  }

  // The table cell: its week row and column, its column's header.
  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    // The weekday row takes child indexes 0 to 6, so a column number is also its header's index.
    return {table_->child(Column())};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Column(); }
  // Table rows leave out the weekday row: index 23 is grid row 3, column 2, and reports row 2.
  int rowIndex() const override { return GridRow() - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  int GridRow() const { return index_ / kGrid; }  // 0 is the weekday row
  int Column() const { return index_ % kGrid; }

  // Not owned. The table deletes its cells in its destructor, so a cell does not outlive it.
  CalendarAccessible* table_;
  int index_;
};

// Qt offers the class name of the object and then those of its base classes, so a subclass of
// TCalendar is matched too. Returning null leaves other objects to the other factories.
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
  // The cells were registered with Qt by id, so they are deleted by id; 0 marks a cell that was
  // never asked for.
  for (const QAccessible::Id id : cellIds_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

void CalendarAccessible::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

void* CalendarAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast moves the pointer to the table base before it becomes a void*; a plain this would
  // point at the wrong base class.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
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
    // Registering hands the cell to Qt's cache, and the stored id makes later calls return the
    // same object, as indexOfChild() needs when it compares pointers. The const_cast is there
    // because a cell holds a non-const table pointer while child() is const.
    id = QAccessible::registerAccessibleInterface(
        new CellAccessible(const_cast<CalendarAccessible*>(this), index));
  }
  return QAccessible::accessibleInterface(id);
}

int CalendarAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i) {
    // The id is tested first so that a search creates no cells; one that was never made cannot be
    // the one asked about.
    if (cellIds_[static_cast<std::size_t>(i)] != 0 && this->child(i) == child) return i;
  }
  return -1;
}

QAccessibleInterface* CalendarAccessible::childAt(int x, int y) const {
  const QPoint local = Calendar()->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < childCount(); ++i) {
    // Index 23 stands for column 2, grid row 3. A point outside the cells gives null.
    if (Calendar()->CellRect(i % kGrid, i / kGrid).contains(local)) return child(i);
  }
  return nullptr;
}

QAccessibleInterface* CalendarAccessible::focusChild() const {
  // Starts at 7 to pass over the weekday row. The test is for the selected day, not for keyboard
  // focus, which is why the selection methods below can use it while the focus is elsewhere.
  for (int i = kGrid; i < childCount(); ++i) {
    if (child(i)->state().selected) return child(i);
  }
  return nullptr;
}

QString CalendarAccessible::text(QAccessible::Text t) const {
  // The value is the chosen date in full, whereas the name carries just the month shown.
  if (t == QAccessible::Value) {
    return QStringLiteral("%1年%2月%3日")
        .arg(Calendar()->Year())
        .arg(Calendar()->Month())
        .arg(Calendar()->Day());
  }
  if (t == QAccessible::Name) {
    return MonthTableName(QAccessibleWidget::text(t), Calendar()->Year(), Calendar()->Month());
  }
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* CalendarAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  // Adds the weekday row back: cellAt(0, 0) is child 7 and cellAt(5, 6) is child 48, the last.
  return child((row + 1) * kGrid + column);
}

int CalendarAccessible::selectedCellCount() const {
  return focusChild() != nullptr ? 1 : 0;
}

QList<QAccessibleInterface*> CalendarAccessible::selectedCells() const {
  QAccessibleInterface* current = focusChild();
  return current != nullptr ? QList<QAccessibleInterface*>{current}
                            : QList<QAccessibleInterface*>{};
}

QString CalendarAccessible::columnDescription(int column) const {
  return column >= 0 && column < columnCount() ? Calendar()->FullWeekdayName(column) : QString();
}

int CalendarAccessible::columnCount() const {
  return kGrid;
}

int CalendarAccessible::rowCount() const {
  return kGrid - 1;
}
