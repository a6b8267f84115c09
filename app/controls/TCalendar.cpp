#include "controls/TCalendar.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>
#include <string>

#include "koyomi/Holidays.h"
#include "look/CalendarColours.h"
#include "page/BusinessColours.h"
#include "page/encoding/ShiftJis.h"
#include "runtime/BusinessDaysForm.h"
#include "runtime/RunTime.h"

namespace {

using namespace std::chrono;

constexpr int kGrid = 7;
constexpr int kMaxYear = 9999;

const char* const kNoSuchDate = "日付に変換できない値が渡されました";

year_month_day CheckedDate(int y, unsigned m, unsigned d) {
  const year_month_day date{year{y}, month{m}, day{d}};
  if (y > kMaxYear || !date.ok()) throw ConvertError(kNoSuchDate);
  return date;
}

}  // namespace

TCalendar::TCalendar(const TodayFunction& today, const WeekdayNames& names, QWidget* parent)
    : QWidget(parent), date_(today()), names_(names) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("カレンダー"));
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
  SetDate(CheckedDate(year, static_cast<unsigned>(Month()), static_cast<unsigned>(Day())));
}

void TCalendar::SetMonth(int month) {
  if (month < 1 || month > 12 || month == Month()) return;
  SetDate(CheckedDate(Year(), static_cast<unsigned>(month), static_cast<unsigned>(Day())));
}

void TCalendar::SetBusinessRules(std::optional<koyomi::BusinessRules> rules) {
  business_ = std::move(rules);
  hues_ = CalendarColours::DefaultHues();
  if (business_ && business_->colours != koyomi::ColourChoice{}) {
    // The page's chosen fills lend their hues, each moved to show on this
    // palette; half days keep the calendar's own, apart from every whole day.
    const page::BusinessFills fills = page::FillsOfChoice(business_->colours);
    const auto hue = [&fills](koyomi::DayFill kind) {
      return QColor(QString::fromStdString(fills.at(page::FillSlotOf(kind).value())));
    };
    hues_.closed = hue(koyomi::DayFill::kClosed);
    hues_.specialClosed = hue(koyomi::DayFill::kSpecialClosing);
    hues_.open = hue(koyomi::DayFill::kSpecialOpening);
  }
  FillCells();
  update();
  TellGridChanged();  // the cells' descriptions changed
}

void TCalendar::SetStartOfWeek(int startOfWeek) {
  startOfWeek = (startOfWeek % kGrid + kGrid) % kGrid;
  if (startOfWeek == startOfWeek_) return;
  startOfWeek_ = startOfWeek;
  FillCells();
  update();
  TellGridChanged();
  TellCurrentCell();  // the day stands in another column
  emit DateChanged();
}

void TCalendar::SetDate(const year_month_day& date) {
  const bool otherMonth = date.year() != date_.year() || date.month() != date_.month();
  date_ = date;
  FillCells();
  update();
  if (otherMonth) TellGridChanged();
  TellCurrentCell();
  emit DateChanged();
}

// The cells hold other days or weekdays, and the table's name another month:
// a screen reader reads them afresh.
void TCalendar::TellGridChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

// While the calendar has the focus, the cell of the current day has it for a
// screen reader, which then reads that cell: after every move, click and new
// grid. Without the focus nothing is said, so that the box being typed in
// keeps the screen reader's attention.
void TCalendar::TellCurrentCell() {
  if (!QAccessible::isActive() || !hasFocus()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* cell = table != nullptr ? table->focusChild() : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent focus(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void TCalendar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Qt tells of the calendar's own focus after this handler: the cell follows it.
  QMetaObject::invokeMethod(this, &TCalendar::TellCurrentCell, Qt::QueuedConnection);
}

int TCalendar::DayOfCell(int column, int row) const {
  return row > 0 ? display_[row][column].toInt() : 0;
}

const QString& TCalendar::FullWeekdayName(int column) const {
  return names_.Full()[Weekday(column).c_encoding()];
}

weekday TCalendar::Weekday(int column) const {
  return weekday{static_cast<unsigned>((column + startOfWeek_) % kGrid)};
}

void TCalendar::FillCells() {
  cells_ = page::MonthCells(Year(), Month(), startOfWeek_, names_.ShiftJis());
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const std::string& text = cells_[row][column];
      display_[row][column] = QString::fromStdString(page::DecodeShiftJis(text));
      std::optional<std::string> holiday;
      kinds_[row][column] = koyomi::DayKind::kOpen;
      descriptions_[row][column].clear();
      reasons_[row][column].clear();
      if (row > 0 && !text.empty()) {
        const year_month_day date =
            date_.year() / date_.month() / day{static_cast<unsigned>(std::stoi(text))};
        holiday = koyomi::HolidayName(date);
        std::string words = holiday.value_or(std::string{});
        if (business_) {
          const koyomi::DayStatus status = koyomi::StatusOf(*business_, date);
          kinds_[row][column] = status.kind;
          words = StatusWords(status, business_->words);
          reasons_[row][column] = QString::fromStdString(ReasonWords(status, business_->words));
        }
        descriptions_[row][column] =
            QStringLiteral("%1年%2月%3日").arg(Year()).arg(Month()).arg(display_[row][column]);
        if (!words.empty()) descriptions_[row][column] += u' ' + QString::fromStdString(words);
      }
      holidays_[row][column] = QString::fromStdString(holiday.value_or(std::string{}));
    }
  }
}

QRect TCalendar::CellRect(int column, int row) const {
  // Equal cells; the last pixel row and column hold the closing grid line.
  const int w = (width() - 1) / kGrid;
  const int h = (height() - 1) / kGrid;
  return {column * w, row * h, w, h};
}

QSize TCalendar::sizeHint() const {
  return {281, 177};
}

bool TCalendar::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  for (int row = 1; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const QRect cell = CellRect(column, row);
      if (!cell.contains(help->pos())) continue;
      // Without business rules a holiday's name alone; with them the date and why.
      const QString& tip =
          !business_ ? holidays_[row][column]
          : kinds_[row][column] == koyomi::DayKind::kOpen && holidays_[row][column].isEmpty()
              ? holidays_[row][column]
              : descriptions_[row][column];
      if (tip.isEmpty()) continue;
      QToolTip::showText(help->globalPos(), tip, this, cell);
      return true;
    }
  }
  QToolTip::hideText();
  event->ignore();
  return true;
}

void TCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CalendarColours colours = CalendarColours::From(palette(), hues_);
  painter.fillRect(rect(), colours.cell);
  const QRect heading = CellRect(0, 0).united(CellRect(kGrid - 1, 0));
  painter.fillRect(heading, colours.heading);

  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const QRect cell = CellRect(column, row);
      const bool selected = row > 0 && cells_[row][column] == std::to_string(Day());
      const koyomi::DayKind kind = kinds_[row][column];
      const bool holiday = !holidays_[row][column].isEmpty();
      QColor ink;
      if (selected) {
        painter.fillRect(cell, colours.selection.background);
        // Focus shows as a dotted frame inside the cell, as in grids.
        if (hasFocus()) {
          painter.setPen(QPen(colours.selection.text, 1, Qt::DotLine));
          painter.drawRect(cell.adjusted(2, 2, -3, -3));
        }
        ink = colours.selection.text;
      } else if (koyomi::IsHalfClosed(kind)) {
        // The closed half of the cell filled: the morning on the left, as the day reads.
        painter.fillRect(ClosedHalf(cell, kind), colours.half.fill);
        ink = CalendarColours::TextOn(colours.half, Weekday(column), holiday);
      } else if (kind != koyomi::DayKind::kOpen) {
        const CalendarColours::Filled& filled = kind == koyomi::DayKind::kSpecialClosing
                                                    ? colours.specialClosed
                                                : koyomi::IsClosed(kind) ? colours.closed
                                                                         : colours.open;
        painter.fillRect(cell, filled.fill);
        ink = CalendarColours::TextOn(filled, Weekday(column), holiday);
      } else {
        ink = colours.TextFor(Weekday(column), holiday, row == 0);
      }
      painter.setPen(ink);
      painter.drawText(cell, Qt::AlignCenter, display_[row][column]);
      if (kind != koyomi::DayKind::kOpen) {
        painter.setBrush(ink);
        DrawBusinessMark(painter, cell, kind);
        painter.setBrush(Qt::NoBrush);
      }
    }
  }
  // 1-pixel grid lines between and around the cells.
  painter.setPen(QPen(colours.line, 1));  // one design pixel, sharp at any scale
  const QRect last = CellRect(kGrid - 1, kGrid - 1);
  for (int i = 0; i <= kGrid; ++i) {
    const int x = i * CellRect(1, 0).x();
    const int y = i * CellRect(0, 1).y();
    painter.drawLine(x, 0, x, last.bottom() + 1);
    painter.drawLine(0, y, last.right() + 1, y);
  }
}

QRect TCalendar::ClosedHalf(const QRect& cell, const koyomi::DayKind kind) {
  const int left = cell.width() / 2;
  return koyomi::ClosedHalfOf(kind) == koyomi::DayHalf::kMorning
             ? QRect(cell.topLeft(), QSize(left, cell.height()))
             : QRect(cell.topLeft() + QPoint(left, 0), QSize(cell.width() - left, cell.height()));
}

// The mark, in the pen's and brush's ink: a solid triangle in the top right
// corner for a closed day, a ring there for a special opening, and for a half
// day a solid triangle in the bottom corner of its closed half, so that the
// kinds differ without their fills' colours.
void TCalendar::DrawBusinessMark(QPainter& painter, const QRect& cell,
                                 const koyomi::DayKind kind) const {
  const int size = std::max(5, cell.height() / 3);
  const QPoint corner = cell.topRight() + QPoint(0, 1);
  if (koyomi::IsHalfClosed(kind)) {
    const bool morning = koyomi::ClosedHalfOf(kind) == koyomi::DayHalf::kMorning;
    const QPoint bottom = morning ? cell.bottomLeft() + QPoint(1, 0) : cell.bottomRight();
    const QPoint inward(morning ? size : -size, 0);
    const std::array<QPoint, 3> triangle{bottom, bottom + inward, bottom - QPoint(0, size)};
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(triangle.data(), static_cast<int>(triangle.size()));
  } else if (koyomi::IsClosed(kind)) {
    const std::array<QPoint, 3> triangle{corner, corner - QPoint(size, 0),
                                         corner + QPoint(0, size)};
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(triangle.data(), static_cast<int>(triangle.size()));
  } else {
    const int diameter = size - 1;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(painter.pen().color(), 1.5));
    painter.drawEllipse(QRect(corner + QPoint(-diameter - 1, 1), QSize(diameter, diameter)));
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
      MoveDay(1 - Day());
      break;
    case Qt::Key_End:
      MoveDay(lastDay - Day());
      break;
    case Qt::Key_Menu:
      emit DayMenuRequested(mapToGlobal(SelectedCellRect().center()));
      break;
    case Qt::Key_F10:
      if (event->modifiers() != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        break;
      }
      emit DayMenuRequested(mapToGlobal(SelectedCellRect().center()));
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Moves the selected day within the current month; a step past either end
// stays put, as a click on an empty cell does.
void TCalendar::MoveDay(int delta) {
  const int target = Day() + delta;
  const year_month_day date{year{Year()}, month{static_cast<unsigned>(Month())},
                            day{static_cast<unsigned>(std::max(target, 0))}};
  if (target < 1 || !date.ok() || target == Day()) return;
  SetDate(date);
}

QRect TCalendar::SelectedCellRect() const {
  for (int row = 1; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      if (cells_[row][column] == std::to_string(Day())) return CellRect(column, row);
    }
  }
  return rect();
}

// A right click on a day selects it and asks for its menu; on any other cell
// nothing. A window system's own menu key event asks for the selected day's.
void TCalendar::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Mouse) {
    emit DayMenuRequested(mapToGlobal(SelectedCellRect().center()));
    return;
  }
  for (int row = 1; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const std::string& text = cells_[row][column];
      if (!CellRect(column, row).contains(event->pos()) || text.empty()) continue;
      SetDate(year{Year()} / month{static_cast<unsigned>(Month())} /
              day{static_cast<unsigned>(std::stoi(text))});
      emit DayMenuRequested(event->globalPos());
      return;
    }
  }
}
