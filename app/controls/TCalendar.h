// -----------------------------------------------------------------------------
// File: TCalendar.h
// -----------------------------------------------------------------------------
//
// The month calendar control.

#ifndef APP_CONTROLS_TCALENDAR_H_
#define APP_CONTROLS_TCALENDAR_H_

#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "koyomi/BusinessDays.h"
#include "look/CalendarColours.h"
#include "page/MonthCells.h"
#include "runtime/RunTime.h"
#include "runtime/WeekdayNames.h"

class QPainter;

// A month grid of 7 x 7 equal cells: row 0 the weekday names, rows 1-6 the
// days of the current month. It holds a current date, taken from the clock
// once when it is made; the current day's cell is the selected one.
//
// Day numbers and weekday names are coloured by their weekday (Sundays and
// holidays red, Saturdays blue), whatever column that weekday has; a holiday's
// name is its cell's tooltip.
//
// With business rules set (営業日を示す), closed days and special openings
// are filled and carry a corner mark that needs no colour (a solid triangle
// for closed, a ring for a special opening); the selected day's highlight
// wins over the fill. The tooltip then gives the date and the reason.
//
// Assigning Year or Month ignores a value below 1 (for Month also above 12)
// or equal to the current one; otherwise a date that does not exist throws
// ConvertError and the calendar keeps its old date.
class TCalendar : public QWidget {
  Q_OBJECT

 public:
  TCalendar(const TodayFunction& today, const WeekdayNames& names, QWidget* parent = nullptr);

  int Year() const;
  int Month() const;
  int Day() const;
  std::chrono::year_month_day Date() const { return date_; }
  void SetYear(int year);
  void SetMonth(int month);

  // The weekday of the first column, 0 = Sunday (taken modulo 7).
  int StartOfWeek() const { return startOfWeek_; }
  void SetStartOfWeek(int startOfWeek);

  // The Shift_JIS text of the cell at `column`, `row` (both 0-6).
  const std::string& CellText(int column, int row) const { return cells_[row][column]; }
  const page::CellTexts& Cells() const { return cells_; }
  // The same cell as Unicode text, for the screen and screen readers.
  const QString& DisplayText(int column, int row) const { return display_[row][column]; }
  // The weekday of the cell's column.
  std::chrono::weekday Weekday(int column) const;
  // The name of the national holiday in the cell, or an empty text.
  const QString& HolidayText(int column, int row) const { return holidays_[row][column]; }
  // The day of the month in a day cell; 0 for the weekday row and empty cells.
  int DayOfCell(int column, int row) const;
  // The full name of the column's weekday (日曜日 ...), for screen readers.
  const QString& FullWeekdayName(int column) const;
  // The day cell's date with the holiday's name and, with business rules set,
  // the reason it is closed or open ("2024年5月15日 定休日"); empty for other cells.
  const QString& DescriptionText(int column, int row) const { return descriptions_[row][column]; }
  // With business rules set, why the day is closed or open, without the holiday's
  // name ("定休日", "臨時休業 棚卸し"); empty for an open day and without rules.
  const QString& ReasonText(int column, int row) const { return reasons_[row][column]; }

  // The rules the cells show, or none (nothing is filled).
  void SetBusinessRules(std::optional<koyomi::BusinessRules> rules);
  // The status of the day in the cell; open for other cells and without rules.
  koyomi::DayKind BusinessKind(int column, int row) const { return kinds_[row][column]; }

  // Where the cell is drawn, for clicks and the keyboard.
  QRect CellRect(int column, int row) const;

  QSize sizeHint() const override;

 signals:
  // The date or the grid changed (also on a new first weekday).
  void DateChanged();
  // The selected day's menu is asked for, by a right click on a day (which
  // selects it first), the Menu key or Shift+F10; `at` is in global coordinates.
  void DayMenuRequested(const QPoint& at);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void SetDate(const std::chrono::year_month_day& date);
  void FillCells();
  void TellGridChanged();
  void TellCurrentCell();
  void MoveDay(int delta);
  QRect SelectedCellRect() const;
  void DrawBusinessMark(QPainter& painter, const QRect& cell, koyomi::DayKind kind) const;
  // The half of `cell` that a half-closed `kind` closes.
  [[nodiscard]] static QRect ClosedHalf(const QRect& cell, koyomi::DayKind kind);

  std::chrono::year_month_day date_;
  int startOfWeek_ = 0;
  WeekdayNames names_;
  page::CellTexts cells_;
  std::array<std::array<QString, 7>, 7> display_;  // decoded once, not on every paint
  std::array<std::array<QString, 7>, 7> holidays_;
  std::array<std::array<QString, 7>, 7> descriptions_;
  std::array<std::array<QString, 7>, 7> reasons_;
  std::array<std::array<koyomi::DayKind, 7>, 7> kinds_{};
  std::optional<koyomi::BusinessRules> business_;
  CalendarColours::FillHues hues_ = CalendarColours::DefaultHues();  // the rules' colours
};

#endif  // APP_CONTROLS_TCALENDAR_H_
