#include "drawing/PagePrinting.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "drawing/PageFont.h"
#include "drawing/PageLayout.h"
#include "drawing/PagePainting.h"

namespace {

// Every size on a sheet is a share of the shorter side of the area a month
// stands in (the title's, of the sheet's), so that a month of the year sheet
// is the month sheet made smaller.
constexpr double kTitleSize = 0.06;     // the title's face
constexpr double kNoteSize = 0.034;     // the legend's and the notes' face
constexpr double kLineHeight = 1.35;    // a line, of its face's size
constexpr double kGap = 0.6;            // between table, legend and notes, of the notes' face
constexpr double kSideShare = 0.3;      // beside the table: the legend's and notes' column
constexpr double kBelowShare = 0.3;     // below the table: at most this much of the height
constexpr double kSmallestNotes = 0.5;  // many notes shrink their face, to half at most
constexpr double kSlotMargin = 0.03;    // around each month of the year sheet
constexpr double kSquareRoom = 0.15;    // a legend square's room around its word, of the face
constexpr double kSquareGap = 0.3;      // between a legend square and its word, of the face
constexpr int kWeekRows = 6;
const QColor kSquareFrame(0x80, 0x80, 0x80);  // the legend squares' frame, as the page's

QFont SheetFont(double size, bool bold) {
  QFont font = PageFont(bold);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  return font;
}

QColor Colour(std::string_view hex) {
  return QColor(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
}

// What stands beside the table: the legend's entries and the notes.
struct SideBlock {
  std::vector<page::LegendEntry> legend;
  std::vector<QString> notes;
  page::BusinessFills fills;

  [[nodiscard]] bool Empty() const { return legend.empty() && notes.empty(); }
};

SideBlock SideOf(const page::MonthGrid& month) {
  SideBlock side{month.legend, {}, month.fills};
  for (const std::string& line : month.paperNotes)
    side.notes.push_back(QString::fromStdString(line));
  return side;
}

// Lays out `side` from `topLeft`, `width` wide, in a face of `size` px, and
// draws it when `painter` is given; returns its height. One pass for both, so
// that what is measured is what is drawn.
double LayOutSide(QPainter* painter, QPaintDevice* device, const SideBlock& side,
                  const QPointF& topLeft, double width, double size) {
  const QFont font = SheetFont(size, false);
  const QFontMetricsF metrics(font, device);
  const double line = size * kLineHeight;
  const double textTop = (line - metrics.ascent() - metrics.descent()) / 2;
  if (painter != nullptr) {
    painter->save();
    painter->setFont(font);
  }
  double x = 0, y = 0;
  // The legend: each kind's cell word on its fill in a frame, as the cells and
  // the page's legend show it, so that a reader who sees no colour matches an
  // entry to its cells by the word; then the legend's word, flowing in lines.
  const double frame = std::max(1.0, size / 16);
  const double room = size * kSquareRoom;
  const double squareHeight = metrics.ascent() + metrics.descent() + 2 * frame;
  for (const page::LegendEntry& entry : side.legend) {
    const QString cellWord =
        QString::fromUtf8(entry.cellWord.data(), static_cast<qsizetype>(entry.cellWord.size()));
    const QString word =
        QString::fromUtf8(entry.word.data(), static_cast<qsizetype>(entry.word.size()));
    const double squareWidth = metrics.horizontalAdvance(cellWord) + 2 * (frame + room);
    const double wordLeft = squareWidth + size * kSquareGap;
    const double itemWidth = wordLeft + metrics.horizontalAdvance(word);
    if (x > 0 && x + itemWidth > width) {
      x = 0;
      y += line;
    }
    if (painter != nullptr) {
      const double baseline = topLeft.y() + y + textTop + metrics.ascent();
      const QRectF square(topLeft.x() + x, baseline - metrics.ascent() - frame, squareWidth,
                          squareHeight);
      // White with its closed half filled for a half day, as its cells.
      const QRectF inside = square.adjusted(frame, frame, -frame, -frame);
      painter->fillRect(square, kSquareFrame);
      if (page::IsHalfMark(entry.mark)) painter->fillRect(inside, Qt::white);
      painter->fillRect(FilledPart(entry.mark, inside),
                        Colour(page::FillOf(side.fills, entry.mark)));
      painter->setPen(Qt::black);
      painter->drawText(QPointF(inside.left() + room, baseline), cellWord);
      painter->drawText(QPointF(topLeft.x() + x + wordLeft, baseline), word);
    }
    x += itemWidth + size;
  }
  if (!side.legend.empty()) y += line;
  // The notes, one a line, wrapped where they are too long.
  for (std::size_t i = 0; i < side.notes.size(); ++i) {
    if (i == 0 && !side.legend.empty()) y += kGap * size;
    const QRectF box(topLeft.x(), topLeft.y() + y, width, 1e9);
    const QRectF used = metrics.boundingRect(box, Qt::TextWordWrap, side.notes[i]);
    if (painter != nullptr) {
      painter->setPen(Qt::black);
      painter->drawText(box, Qt::TextWordWrap, side.notes[i]);
    }
    y += std::max(used.height(), line);
  }
  if (painter != nullptr) painter->restore();
  return y;
}

// Where a marked day's word stands in the sheet's table: after its number, as
// the HTML5 page has it, which keeps each row one line tall; or under it, as
// the classic page has it, which makes the columns narrower.
enum class WordPlace { kBeside, kUnder };

bool HasCellWords(const page::MonthGrid& month) {
  for (const auto& row : month.cells) {
    for (const page::GridCell& cell : row) {
      if (!cell.businessWord.empty()) return true;
    }
  }
  return false;
}

// The month alone, as the preview draws its table and heading, centred on its
// own width, each marked day's word at `place`: the legend is drawn by the
// sheet, with the notes.
PageLayout TableLayout(const page::PageModel& model, std::size_t index, WordPlace place) {
  page::PageModel table = model;
  table.months = {model.months[index]};
  table.alignment = page::Alignment::kCentre;
  table.months[0].legend.clear();
  table.months[0].notes.clear();
  for (auto& row : table.months[0].cells) {
    for (page::GridCell& cell : row) {
      if (cell.businessWord.empty()) continue;
      cell.text.append(place == WordPlace::kBeside ? " " : "\n").append(cell.businessWord);
      cell.businessWord.clear();
    }
  }
  return LayOutPage(table, NaturalPageWidth(table));
}

// How a month shares its area with its legend and notes: the table's scale and
// top left corner, the side block's corner (its top, below the table, once the
// table's rows have their height), width and face, the gap between them, and
// the height the whole layout may take, in its own px.
struct MonthFit {
  double scale = 0;
  QPointF corner, sideCorner;
  double sideWidth = 0, noteSize = 0, gap = 0;
  double room = 0;
};

// The table of `layout` as large as it fits in `area` with `side` beside it
// (on a landscape sheet, which has the width to spare) or below it.
MonthFit FitMonth(QPaintDevice* device, const PageLayout& layout, const SideBlock& side,
                  const QRectF& area, bool beside) {
  const QSizeF natural = layout.size;
  const double fullSize = kNoteSize * std::min(area.width(), area.height());
  const QRectF tableBox = layout.months.empty() ? QRectF() : layout.months[0].table;
  MonthFit fit;
  fit.gap = kGap * fullSize;
  fit.noteSize = fullSize;
  if (side.Empty()) {
    fit.scale = std::min(area.width() / natural.width(), area.height() / natural.height());
    fit.corner =
        QPointF(area.left() + (area.width() - natural.width() * fit.scale) / 2, area.top());
    fit.room = area.height() / fit.scale;
    return fit;
  }
  if (beside) {
    const double column = area.width() * kSideShare;
    fit.scale = std::min((area.width() - column - fit.gap) / natural.width(),
                         area.height() / natural.height());
    fit.corner =
        QPointF(area.left() + (area.width() - column - fit.gap - natural.width() * fit.scale) / 2,
                area.top());
    fit.sideCorner = QPointF(area.right() - column, area.top() + tableBox.top() * fit.scale);
    fit.sideWidth = column;
    while (fit.noteSize > fullSize * kSmallestNotes &&
           LayOutSide(nullptr, device, side, fit.sideCorner, column, fit.noteSize) >
               area.bottom() - fit.sideCorner.y()) {
      fit.noteSize *= 0.9;
    }
    fit.room = area.height() / fit.scale;
    return fit;
  }
  // Below: the block under the table's left edge, its height found in two
  // passes (the table's size sets where the block starts, the block's its size).
  double sideWidth = area.width();
  double scale = 0, sideHeight = 0, left = area.left();
  for (int pass = 0; pass < 2; ++pass) {
    while (true) {
      sideHeight = LayOutSide(nullptr, device, side, area.topLeft(), sideWidth, fit.noteSize);
      if (sideHeight <= area.height() * kBelowShare || fit.noteSize <= fullSize * kSmallestNotes)
        break;
      fit.noteSize *= 0.9;
    }
    scale = std::min(area.width() / natural.width(),
                     (area.height() - fit.gap - sideHeight) / natural.height());
    left = area.left() + (area.width() - natural.width() * scale) / 2;
    sideWidth = area.right() - (left + tableBox.left() * scale);
  }
  fit.scale = scale;
  fit.corner = QPointF(left, area.top());
  fit.sideCorner = QPointF(left + tableBox.left() * scale, area.top());
  fit.sideWidth = sideWidth;
  fit.room = (area.height() - fit.gap - sideHeight) / scale;
  return fit;
}

using RowStretches = std::array<double, kWeekRows>;

// How much taller each week row grows for `layout` to take `room` px: the
// shortest rows first, towards one height for all, which is at most
// kTallestWeekRow of the cells' mean width (with the room between them).
RowStretches RowStretch(const PageLayout& layout, double room) {
  RowStretches extras{};
  if (layout.months.empty()) return extras;
  const PlacedMonth& month = layout.months[0];
  const double meanColumn = (month.cells[0][6].right() - month.cells[0][0].left()) / 7;
  const double tallest = kTallestWeekRow * meanColumn;
  std::array<double, kWeekRows> heights{};
  for (std::size_t row = 0; row < heights.size(); ++row)
    heights[row] = month.cells[row + 1][0].height();
  std::array<double, kWeekRows> sorted = heights;
  std::sort(sorted.begin(), sorted.end());
  double spare = std::max(0.0, room - layout.size.height());
  double level = std::min(sorted[0], tallest);
  for (std::size_t count = 1; count <= sorted.size(); ++count) {
    const double next = std::min(count < sorted.size() ? sorted[count] : tallest, tallest);
    const double cost = (next - level) * static_cast<double>(count);
    if (cost >= spare) {
      level += spare / static_cast<double>(count);
      break;
    }
    spare -= cost;
    level = next;
  }
  for (std::size_t row = 0; row < extras.size(); ++row)
    extras[row] = std::max(0.0, level - heights[row]);
  return extras;
}

// Makes each week row of `layout`'s one month taller by its `extras`: inside
// its lines, which keep their width, with each cell's text together in the
// cell's middle, as the page's cells place it; whatever is below moves down.
void StretchWeekRows(PageLayout& layout, const RowStretches& extras) {
  if (layout.months.empty()) return;
  PlacedMonth& month = layout.months[0];
  struct Zone {
    double top, bottom, extra;  // what grows: a row's inside, a line in from its edges
  };
  std::array<Zone, kWeekRows> zones{};
  double total = 0;
  for (std::size_t row = 0; row < zones.size(); ++row) {
    const QRectF& cell = month.cells[row + 1][0];
    zones[row] = {cell.top() + 1, cell.bottom() - 1, extras[row]};
    total += extras[row];
  }
  if (total <= 0) return;
  // A point's new place, and a text's: with its row's middle.
  const auto moved = [&zones](double y) {
    double below = 0;
    for (const Zone& zone : zones) {
      if (y <= zone.top) return y + below;
      if (y < zone.bottom)
        return y + below + zone.extra * (y - zone.top) / (zone.bottom - zone.top);
      below += zone.extra;
    }
    return y + below;
  };
  const auto textShift = [&zones](double y) {
    double below = 0;
    for (const Zone& zone : zones) {
      if (y <= zone.top) return below;
      if (y < zone.bottom) return below + zone.extra / 2;
      below += zone.extra;
    }
    return below;
  };
  const auto movedRect = [&moved](QRectF& rect) {
    const double top = moved(rect.top()), bottom = moved(rect.bottom());
    rect.setTop(top);
    rect.setBottom(bottom);
  };
  for (DrawnEdge& edge : layout.edges) {
    for (QPointF& point : edge.area) point.setY(moved(point.y()));
  }
  for (DrawnText& text : layout.texts) {
    const double shift = textShift(text.box.center().y());
    text.box.translate(0, shift);
    text.baseline += shift;
  }
  for (QRectF* rect : {&month.heading, &month.table, &month.legend}) movedRect(*rect);
  for (auto& row : month.cells) {
    for (QRectF& cell : row) movedRect(cell);
  }
  layout.size.setHeight(layout.size.height() + total);
}

using DayCells = std::array<std::array<QRectF, 7>, 7>;

// Paints the table and returns where its cells went, in the painter's coordinates.
DayCells PaintTable(QPainter& painter, const PageLayout& layout, const QPointF& corner,
                    double scale) {
  painter.save();
  painter.translate(corner);
  painter.scale(scale, scale);
  PaintPage(painter, layout);
  painter.restore();
  DayCells cells{};
  if (layout.months.empty()) return cells;
  for (std::size_t row = 0; row < cells.size(); ++row) {
    for (std::size_t column = 0; column < cells[row].size(); ++column) {
      const QRectF& cell = layout.months[0].cells[row][column];
      cells[row][column] = QRectF(corner + cell.topLeft() * scale, cell.size() * scale);
    }
  }
  return cells;
}

// A month in its area: its table with each marked day's word at `place`, as
// large as it fits with its legend and notes beside or below it.
struct FittedMonth {
  PageLayout layout;
  MonthFit fit;
  SideBlock side;
};

FittedMonth FitOf(QPaintDevice* device, const QRectF& area, const page::PageModel& model,
                  std::size_t index, bool beside, WordPlace place) {
  FittedMonth month{TableLayout(model, index, place), {}, SideOf(model.months[index])};
  month.fit = FitMonth(device, month.layout, month.side, area, beside);
  return month;
}

// Paints `month` in `area`, its week rows stretched into the height left.
DayCells PaintMonth(QPainter& painter, const QRectF& area, FittedMonth month, bool beside) {
  PageLayout& layout = month.layout;
  const MonthFit& fit = month.fit;
  StretchWeekRows(layout, RowStretch(layout, fit.room));
  const DayCells cells = PaintTable(painter, layout, fit.corner, fit.scale);
  if (month.side.Empty()) return cells;
  QPointF sideCorner = fit.sideCorner;
  if (!beside && !layout.months.empty()) {
    sideCorner.setY(area.top() + layout.months[0].table.bottom() * fit.scale + fit.gap);
  }
  LayOutSide(&painter, painter.device(), month.side, sideCorner, fit.sideWidth, fit.noteSize);
  return cells;
}

// The title across the top of `paper`, smaller where it would not fit its
// width; returns the height it takes.
double PaintTitle(QPainter& painter, const QRectF& paper, const QString& title) {
  double size = kTitleSize * std::min(paper.width(), paper.height());
  const double width =
      QFontMetricsF(SheetFont(size, true), painter.device()).horizontalAdvance(title);
  if (width > paper.width()) size *= paper.width() / width;
  const QFont font = SheetFont(size, true);
  const QFontMetricsF metrics(font, painter.device());
  const double line = size * kLineHeight;
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(
      QPointF(paper.left() + (paper.width() - metrics.horizontalAdvance(title)) / 2,
              paper.top() + (line - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent()),
      title);
  painter.restore();
  return line + kGap * size;
}

}  // namespace

SheetPlan SheetsFor(std::size_t monthCount, QPageLayout::Orientation orientation) {
  SheetPlan plan;
  if (monthCount == 12) {
    const bool landscape = orientation == QPageLayout::Landscape;
    plan.across = landscape ? kYearDown : kYearAcross;
    plan.down = landscape ? kYearAcross : kYearDown;
    plan.sheets.emplace_back();
    for (std::size_t month = 0; month < monthCount; ++month) plan.sheets[0].push_back(month);
    return plan;
  }
  for (std::size_t month = 0; month < monthCount; ++month) plan.sheets.push_back({month});
  return plan;
}

void UseDefaultSheet(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

void PaintSheet(QPainter& painter, const QRectF& paper, const page::PageModel& model,
                const SheetPlan& plan, std::size_t sheet, const QString& title,
                std::vector<PrintedMonth>* printed) {
  const auto across = static_cast<std::size_t>(plan.across);
  const bool year = plan.across * plan.down > 1;
  const bool beside = paper.width() > paper.height();
  QRectF rest = paper;
  if (!title.isEmpty()) rest.setTop(rest.top() + PaintTitle(painter, paper, title));
  const QSizeF slot(rest.width() / plan.across, rest.height() / plan.down);
  const std::vector<std::size_t>& months = plan.sheets[sheet];
  std::vector<QRectF> areas;
  for (std::size_t place = 0; place < months.size(); ++place) {
    QRectF area(QPointF(rest.left() + slot.width() * static_cast<double>(place % across),
                        rest.top() + slot.height() * static_cast<double>(place / across)),
                slot);
    if (year) {
      const double margin = kSlotMargin * std::min(slot.width(), slot.height());
      area.adjust(margin, margin, -margin, -margin);
    }
    areas.push_back(area);
  }
  // The marked days' words stand where the sheet's smallest numbers come out
  // largest, the same in every month of the sheet.
  const bool anyWords = std::any_of(months.begin(), months.end(), [&model](std::size_t month) {
    return HasCellWords(model.months[month]);
  });
  std::vector<FittedMonth> best;
  double bestScale = 0;
  for (const WordPlace wordPlace : {WordPlace::kBeside, WordPlace::kUnder}) {
    if (wordPlace == WordPlace::kUnder && !anyWords) break;
    std::vector<FittedMonth> fitted;
    double smallest = std::numeric_limits<double>::max();
    for (std::size_t place = 0; place < months.size(); ++place) {
      fitted.push_back(
          FitOf(painter.device(), areas[place], model, months[place], beside, wordPlace));
      smallest = std::min(smallest, fitted.back().fit.scale);
    }
    if (best.empty() || smallest > bestScale) {
      best = std::move(fitted);
      bestScale = smallest;
    }
  }
  for (std::size_t place = 0; place < months.size(); ++place) {
    const DayCells cells = PaintMonth(painter, areas[place], std::move(best[place]), beside);
    if (printed != nullptr) printed->push_back(PrintedMonth{sheet, months[place], cells});
  }
}

void PrintPage(QPrinter& printer, const page::PageModel& model, const QString& title,
               std::vector<PrintedMonth>* printed) {
  const SheetPlan plan = SheetsFor(model.months.size(), printer.pageLayout().orientation());
  QPainter painter;
  if (!painter.begin(&printer)) {
    throw std::runtime_error("プリンターを開けませんでした。印刷先を確かめてください。");
  }
  // Painting starts at the printable area's corner.
  const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRectF paper(QPointF(0, 0), printable.size());
  const double millimetresPerPixel = 25.4 / printer.resolution();
  for (std::size_t sheet = 0; sheet < plan.sheets.size(); ++sheet) {
    if (sheet > 0) printer.newPage();
    const std::size_t first = printed == nullptr ? 0 : printed->size();
    PaintSheet(painter, paper, model, plan, sheet, title, printed);
    if (printed == nullptr) continue;
    // From the printable area's pixels to millimetres from the paper's corner.
    for (std::size_t i = first; i < printed->size(); ++i) {
      for (auto& row : (*printed)[i].cells) {
        for (QRectF& cell : row) {
          const QRectF onPaper = cell.translated(printable.topLeft());
          cell =
              QRectF(onPaper.topLeft() * millimetresPerPixel, onPaper.size() * millimetresPerPixel);
        }
      }
    }
  }
  painter.end();
}
