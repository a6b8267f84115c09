// -----------------------------------------------------------------------------
// File: CalendarAccessible.h
// -----------------------------------------------------------------------------
//
// The month calendar as screen readers see it.

#ifndef APP_CONTROLS_CALENDARACCESSIBLE_H_
#define APP_CONTROLS_CALENDARACCESSIBLE_H_

#include <QAccessibleWidget>
#include <array>

class TCalendar;

// What a screen reader sees of the month calendar: a table named with the
// month shown ("カレンダー 2024年5月"), the weekday row as its column headers
// and six week rows of cells, each day cell named with its date, weekday and
// holiday ("5月6日 月曜日 振替休日"), the current day selected (and focused
// while the calendar has the focus). Children are the 49 cells row by row,
// headers first; the table's rows and columns count the week rows only.
class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit CalendarAccessible(TCalendar* calendar);
  ~CalendarAccessible() override;

  // Makes Qt use this interface for every TCalendar; call once per process is
  // enough, more calls do no harm.
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  // The table: rows are the week rows (0-5), the headers are not cells.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The day is chosen by the keyboard or a click; rows and columns are not.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}  // cells read the grid live

  TCalendar* Calendar() const;

 private:
  mutable std::array<QAccessible::Id, 49> cellIds_{};  // made when first asked for
};

#endif  // APP_CONTROLS_CALENDARACCESSIBLE_H_
