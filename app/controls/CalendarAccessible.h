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

// What a screen reader sees of the month calendar: a table of 7 x 7 cells,
// the heading row as column headers, each day cell named by its number with
// the whole date as its description, and the current day selected.
class CalendarAccessible : public QAccessibleWidget {
 public:
  explicit CalendarAccessible(TCalendar* calendar);
  ~CalendarAccessible() override;

  // Makes Qt use this interface for every TCalendar; call once per process is
  // enough, more calls do no harm.
  static void Install();

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  TCalendar* Calendar() const;

 private:
  mutable std::array<QAccessible::Id, 49> cellIds_{};  // made when first asked for
};

#endif  // APP_CONTROLS_CALENDARACCESSIBLE_H_
