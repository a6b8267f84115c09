/*
 * Shows one month as a grid of cells and lets the user pick a day by mouse or keyboard, while the
 * year and month change through setters. After construction every new date goes through SetDate,
 * which refills the cell texts, asks for a repaint and emits DateChanged. SetDate takes its date
 * unchecked, so the callers see to validity first: the setters throw ConvertError, and MoveDay
 * drops the step. Painting and hit testing share CellRect, so a click meets the cell that was
 * drawn.
 */
#include "TCalendar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "RunTime.h"
#include "SelectionColours.h"
#include "page/ShiftJis.h"

namespace {

using namespace std::chrono;

// Columns and rows alike: seven weekdays across, and a heading above six weeks, since a 31-day
// month starting in the last column needs six rows (1 + 7 + 7 + 7 + 7 + 2).
constexpr int kGrid = 7;
constexpr int kMaxYear = 9999;

const char* const kNoSuchDate = "日付に変換できない値が渡されました";

year_month_day CheckedDate(int y, unsigned m, unsigned d) {
  const year_month_day date{year{y}, month{m}, day{d}};
  // The limit is tested on the int, because std::chrono::year holds a narrower range and an
  // oversized value would not survive in `date`.
  if (y > kMaxYear || !date.ok()) throw ConvertError(kNoSuchDate);
  return date;
}

}  // namespace

TCalendar::TCalendar(const TodayFunction& today, const WeekdayNames& names, QWidget* parent)
    : QWidget(parent), date_(today()), names_(names) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("カレンダー"));
  // FillCells rather than SetDate: the first date is no change, so no signal is emitted.
  FillCells();
}

int TCalendar::Year() const {
  return static_cast<int>(date_.year());
}
int TCalendar::Month() const {
  return static_cast<int>(static_cast<unsigned>(date_.month()));
}
int TCalendar::Day() const {
  return static_cast<int>(static_cast<unsigned>(date_.day()));
}

void TCalendar::SetYear(int year) {
  if (year < 1 || year == Year()) return;
  // The day is kept, not clamped: from 29 February 2024, year 2023 throws, and date_ stays as it
  // was.
  SetDate(CheckedDate(year, static_cast<unsigned>(Month()), static_cast<unsigned>(Day())));
}

void TCalendar::SetMonth(int month) {
  if (month < 1 || month > 12 || month == Month()) return;
  // Likewise, going from 31 January to month 2 throws before anything changes.
  SetDate(CheckedDate(Year(), static_cast<unsigned>(month), static_cast<unsigned>(Day())));
}

void TCalendar::SetStartOfWeek(int startOfWeek) {
  startOfWeek_ = startOfWeek;
  // The same date again, to lay the cells out anew; DateChanged is emitted here too, though the
  // date has not moved.
  SetDate(date_);
}

void TCalendar::SetDate(const year_month_day& date) {
  date_ = date;
  // Before the signal, so that its receivers find the cells already matching date_.
  FillCells();
  update();
  if (QAccessible::isActive()) {  // tell a listening screen reader
    QAccessibleValueChangeEvent changed(
        this, QAccessible::queryAccessibleInterface(this)->text(QAccessible::Value));
    QAccessible::updateAccessibility(&changed);
  }
  emit DateChanged();
}

void TCalendar::FillCells() {
  cells_ = page::MonthCells(Year(), Month(), startOfWeek_, names_.ShiftJis());
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      // Decoded once here for painting; the undecoded cells_ serve for comparing and parsing day
      // numbers.
      display_[row][column] = QString::fromStdString(page::DecodeShiftJis(cells_[row][column]));
    }
  }
}

QRect TCalendar::CellRect(int column, int row) const {
  // Equal cells; the last pixel row and column hold the closing grid line.
  const int w = (width() - 1) / kGrid;
  const int h = (height() - 1) / kGrid;
  return {column * w, row * h, w, h};
}

// With CellRect's division this gives cells of 280 / 7 = 40 by 176 / 7 = 25 pixels.
QSize TCalendar::sizeHint() const {
  return {281, 177};
}

void TCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.base());
  const QRect heading = CellRect(0, 0).united(CellRect(kGrid - 1, 0));
  painter.fillRect(heading, pal.button());

  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const QRect cell = CellRect(column, row);
      // Matched by text, so row 0 is left out and an empty cell never counts as selected.
      const bool selected = row > 0 && cells_[row][column] == std::to_string(Day());
      if (selected) {
        const SelectionColours colours = SelectionColours::From(pal);
        painter.fillRect(cell, colours.background);
        // Focus shows as a dotted frame inside the cell, as in grids.
        if (hasFocus()) {
          painter.setPen(QPen(colours.text, 1, Qt::DotLine));
          // drawRect with a 1-pixel pen covers one pixel more than the rectangle's width and
          // height; the uneven insets thus leave 2 pixels free on each side.
          painter.drawRect(cell.adjusted(2, 2, -3, -3));
        }
        painter.setPen(colours.text);
      } else {
        painter.setPen(pal.color(row == 0 ? QPalette::ButtonText : QPalette::Text));
      }
      painter.drawText(cell, Qt::AlignCenter, display_[row][column]);
    }
  }
  // 1-pixel grid lines between and around the cells.
  painter.setPen(QPen(pal.color(QPalette::Mid), 1));  // one design pixel, sharp at any scale
  const QRect last = CellRect(kGrid - 1, kGrid - 1);
  // Eight lines bound seven cells. They come after the fills, which would otherwise cover them.
  for (int i = 0; i <= kGrid; ++i) {
    const int x = i * CellRect(1, 0).x();
    const int y = i * CellRect(0, 1).y();
    painter.drawLine(x, 0, x, last.bottom() + 1);
    painter.drawLine(0, y, last.right() + 1, y);
  }
}

void TCalendar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  for (int row = 1; row < kGrid; ++row) {  // row 0 is the fixed heading
    for (int column = 0; column < kGrid; ++column) {
      if (!CellRect(column, row).contains(at)) continue;
      const std::string& text = cells_[row][column];
      if (!text.empty()) {
        SetDate(year{Year()} / month{static_cast<unsigned>(Month())} /
                day{static_cast<unsigned>(std::stoi(text))});
      }
      return;
    }
  }
}

void TCalendar::keyPressEvent(QKeyEvent* event) {
  const int lastDay = static_cast<int>(
      static_cast<unsigned>((year{Year()} / month{static_cast<unsigned>(Month())} / last).day()));
  switch (event->key()) {
    case Qt::Key_Left:
      MoveDay(-1);
      break;
    case Qt::Key_Right:
      MoveDay(1);
      break;
    case Qt::Key_Up:
      MoveDay(-7);
      break;
    case Qt::Key_Down:
      MoveDay(7);
      break;
    case Qt::Key_Home:
      // On the 17th this is a step of -16, which lands on the 1st.
      MoveDay(1 - Day());
      break;
    case Qt::Key_End:
      MoveDay(lastDay - Day());
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Moves the selected day within the current month; a step past either end
// stays put, as a click on an empty cell does.
void TCalendar::MoveDay(int delta) {
  const int target = Day() + delta;
  // A negative target must not reach the unsigned conversion: Up on the 3rd gives -4, clamped to
  // day 0 and refused below.
  const year_month_day date{year{Year()}, month{static_cast<unsigned>(Month())},
                            day{static_cast<unsigned>(std::max(target, 0))}};
  // Home on the 1st or End on the last day stops here as well, without a DateChanged.
  if (target < 1 || !date.ok() || target == Day()) return;
  SetDate(date);
}
