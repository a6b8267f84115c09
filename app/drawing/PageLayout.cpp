#include "drawing/PageLayout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "drawing/ContentWidths.h"
#include "drawing/PageFont.h"
#include "drawing/PageShading.h"

namespace {

// Chromium's defaults for the markup of the page (its html.css and table rules).
constexpr double kBodyMargin = 8;
constexpr double kParagraphMargin = 16;  // 1em above and below
constexpr double kCellSpacing = 2;       // border-spacing of a separate table
constexpr double kCellPadding = 1;
constexpr double kCellLine = 1;  // a cell's line where the table has a border
const QColor kText(Qt::black);
const QColor kHtml5Line(0x80, 0x80, 0x80);

struct LineMetrics {
  double height, ascent, halfLeading;
};

// A normal line as Blink measures it: ascent, descent and line gap each rounded.
LineMetrics LineOf(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double ascent = std::round(metrics.ascent());
  const double descent = std::round(metrics.descent());
  const double height = ascent + descent + std::round(metrics.leading());
  return {height, ascent, std::floor((height - ascent - descent) / 2)};
}

QColor Colour(std::string_view hex) {
  return QColor(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
}

// A business mark's fill, or none.
QColor FillOf(const page::GridCell& cell, const page::MonthGrid& month) {
  if (cell.business == page::BusinessMark::kNone) return {};
  return Colour(page::FillOf(month.fills, cell.business));
}

// What a cell shows, a line each: its text, and a marked day's word, after a
// space in the HTML5 form and under the number (its <BR>) in the classic form.
// A line break in the text, which no page's text holds (white space collapses),
// starts a line: the printed sheet puts a word under its number so.
QStringList ShownLines(const page::GridCell& cell, page::PageForm form) {
  const QStringList text = QString::fromStdString(cell.text).split(QLatin1Char('\n'));
  if (cell.businessWord.empty()) return text;
  const QString word = QString::fromStdString(cell.businessWord);
  if (form == page::PageForm::kClassic) return text + QStringList{word};
  QStringList lines = text;
  lines.back().append(QLatin1Char(' ') + word);
  return lines;
}

bool HasBusinessDays(const page::MonthGrid& month) {
  return !month.fills.front().empty();
}

// A cell's padding across and down: the default's, or in the HTML5 form with
// business days the room its style gives (4px 6px).
struct Padding {
  double across = kCellPadding, down = kCellPadding;
};

Padding PaddingOf(const page::MonthGrid& month, const page::PageModel& model) {
  if (model.form == page::PageForm::kHtml5 && HasBusinessDays(month)) return {6, 4};
  return {};
}

QColor MarkColour(const page::GridCell& cell) {
  if (cell.mark == page::DayMark::kNone) return kText;
  return Colour(page::StyleOf(cell.mark).colour);
}

// The four sides of a border box `outer` whose sides are `width` wide; in
// the order top, right, bottom, left.
std::array<QPolygonF, 4> Sides(const QRectF& outer, double width) {
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  return {
      QPolygonF({outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()}),
      QPolygonF({outer.topRight(), outer.bottomRight(), inner.bottomRight(), inner.topRight()}),
      QPolygonF({outer.bottomRight(), outer.bottomLeft(), inner.bottomLeft(), inner.bottomRight()}),
      QPolygonF({outer.bottomLeft(), outer.topLeft(), inner.topLeft(), inner.bottomLeft()})};
}

// An outset (raised) or inset (sunken) border of `colour`. Where the light
// and the dark sides meet, a 1 px line's corner pixel takes half of each, and
// a wider one's mitre blends along its diagonal.
void AddBevel(PageLayout& layout, const QRectF& outer, double width, const QColor& colour,
              bool raised) {
  if (width <= 0) return;
  const QColor topLeft = raised ? LighterShade(colour) : DarkerShade(colour);
  const QColor bottomRight = raised ? DarkerShade(colour) : LighterShade(colour);
  if (width == 1) {
    const double x = outer.left(), y = outer.top(), w = outer.width(), h = outer.height();
    const QColor corner((topLeft.red() + bottomRight.red()) / 2,
                        (topLeft.green() + bottomRight.green()) / 2,
                        (topLeft.blue() + bottomRight.blue()) / 2);
    const auto add = [&layout](const QRectF& area, const QColor& shade) {
      layout.edges.push_back({QPolygonF(area), shade, false});
    };
    add(QRectF(x, y, w - 1, 1), topLeft);
    add(QRectF(x, y + 1, 1, h - 2), topLeft);
    add(QRectF(x + 1, y + h - 1, w - 1, 1), bottomRight);
    add(QRectF(x + w - 1, y + 1, 1, h - 2), bottomRight);
    add(QRectF(x + w - 1, y, 1, 1), corner);
    add(QRectF(x, y + h - 1, 1, 1), corner);
    return;
  }
  const auto sides = Sides(outer, width);
  layout.edges.push_back({sides[0], topLeft, true});
  layout.edges.push_back({sides[1], bottomRight, true});
  layout.edges.push_back({sides[2], bottomRight, true});
  layout.edges.push_back({sides[3], topLeft, true});
}

void AddFill(PageLayout& layout, const QRectF& area, const QColor& colour) {
  layout.edges.push_back({QPolygonF(area), colour, false});
}

// A text centred (or aligned) in its content box.
void AddText(PageLayout& layout, const QRectF& box, const QString& text, const QColor& colour,
             bool bold, Qt::Alignment alignment) {
  const QFont font = PageFont(bold);
  const LineMetrics line = LineOf(font);
  // Bold faces are laid out as Blink does, with the regular face's advances where
  // Qt's synthetic bold would widen them.
  const double width = QFontMetricsF(PageFont(false)).horizontalAdvance(text);
  double x = box.left();
  if (alignment & Qt::AlignHCenter) x += (box.width() - width) / 2;
  if (alignment & Qt::AlignRight) x += box.width() - width;
  layout.texts.push_back({box, x, box.top() + line.halfLeading + line.ascent, text, colour, bold});
}

Qt::Alignment TextAlignment(page::Alignment alignment) {
  switch (alignment) {
    case page::Alignment::kCentre:
      return Qt::AlignHCenter;
    case page::Alignment::kRight:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// The table's left edge within the body's content box.
double TableLeft(page::Alignment alignment, double available, double tableWidth) {
  const double free = std::max(0.0, available - tableWidth);
  switch (alignment) {
    case page::Alignment::kCentre:
      return kBodyMargin + std::round(free / 2);
    case page::Alignment::kRight:
      return kBodyMargin + free;
    default:
      return kBodyMargin;
  }
}

struct Grid {
  std::array<double, 7> columns{};  // content widths
  std::array<double, 7> rows{};     // content heights: a row is as tall as its tallest cell
  // Each cell's lines as they wrap in its column, [row][column].
  std::array<std::array<QStringList, 7>, 7> lines;
};

// Each column's extents: its cells' lines, the widest of each.
std::array<ContentExtent, 7> ColumnExtents(const page::MonthGrid& month, page::PageForm form) {
  std::array<ContentExtent, 7> columns{};
  const QFontMetricsF metrics(PageFont(false));
  for (std::size_t row = 0; row < 7; ++row) {
    for (std::size_t column = 0; column < 7; ++column) {
      for (const QString& line : ShownLines(month.cells[row][column], form)) {
        columns[column] = Widest(columns[column], ExtentOf(line, metrics));
      }
    }
  }
  return columns;
}

// A table's extents: its columns' content together and `frame`, the room its
// borders, spacing and padding take across.
ContentExtent TableExtent(const std::array<ContentExtent, 7>& columns, double frame) {
  ContentExtent table{frame, frame};
  for (const ContentExtent& column : columns) {
    table.least += column.least;
    table.natural += column.natural;
  }
  return table;
}

// The grid of an auto table in `available` px, `frame` of it its borders,
// spacing and padding: as wide as it fits, its columns shared out of what is
// left and each cell's lines wrapped in its column. `least` is the narrowest
// the table may be (its caption's).
Grid GridOf(const page::MonthGrid& month, page::PageForm form, double available, double frame,
            double least = 0) {
  Grid grid;
  const std::array<ContentExtent, 7> columns = ColumnExtents(month, form);
  ContentExtent table = TableExtent(columns, frame);
  table.least = std::max(table.least, least);
  const std::vector<double> widths = ColumnWidths(columns, FitWidth(table, available) - frame);
  std::copy(widths.begin(), widths.end(), grid.columns.begin());
  const QFontMetricsF metrics(PageFont(false));
  const double lineHeight = LineOf(PageFont(false)).height;
  for (std::size_t row = 0; row < 7; ++row) {
    for (std::size_t column = 0; column < 7; ++column) {
      QStringList& lines = grid.lines[row][column];
      for (const QString& line : ShownLines(month.cells[row][column], form)) {
        lines += WrappedLines(line, grid.columns[column], metrics);
      }
      grid.rows[row] = std::max(grid.rows[row], static_cast<double>(lines.size()) * lineHeight);
    }
  }
  return grid;
}

double SumOf(const std::array<double, 7>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return sum;
}

// A cell's lines, each centred across, the lines together in the middle of
// the cell's content box as a table cell's vertical-align: middle places them.
void AddLines(PageLayout& layout, const QRectF& box, const QStringList& lines, const QColor& colour,
              bool bold) {
  // The rows are measured in the regular face, the heading's bold one too.
  const double lineHeight = LineOf(PageFont(false)).height;
  const double top =
      box.top() + (box.height() - static_cast<double>(lines.size()) * lineHeight) / 2;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    AddText(layout,
            QRectF(box.left(), top + static_cast<double>(i) * lineHeight, box.width(), lineHeight),
            lines[i], colour, bold, Qt::AlignHCenter);
  }
}

// The room across the classic table that is not its cells' content: the
// table's border, the spacing, and each cell's padding and lines.
double ClassicTableFrame(const page::PageModel& model) {
  const double line = model.tableBorder > 0 ? kCellLine : 0;
  return 2 * model.tableBorder + 8 * kCellSpacing + 14 * (kCellPadding + line);
}

ContentExtent ClassicTableExtent(const page::MonthGrid& month, const page::PageModel& model) {
  return TableExtent(ColumnExtents(month, model.form), ClassicTableFrame(model));
}

// The classic table: separate cells 2 px apart, the table's outset border
// and, where it has one, 1 px inset lines around every cell.
double LayOutClassicTable(PageLayout& layout, PlacedMonth& placed, const page::MonthGrid& month,
                          double top, double available, const page::PageModel& model,
                          double cellLeft = -1) {
  const double border = model.tableBorder;
  const double line = border > 0 ? kCellLine : 0;
  const Grid grid = GridOf(month, model.form, available, ClassicTableFrame(model));
  double width = 2 * border + 8 * kCellSpacing;
  for (const double column : grid.columns) width += column + 2 * (kCellPadding + line);
  const double height =
      2 * border + 8 * kCellSpacing + SumOf(grid.rows) + 14 * (kCellPadding + line);
  // In a cell of the row, the table stands at the cell's left.
  const double left = cellLeft >= 0 ? cellLeft : TableLeft(model.alignment, available, width);
  placed.table = QRectF(left, top, width, height);
  AddBevel(layout, placed.table, border, kText, true);
  double y = top + border + kCellSpacing;
  for (std::size_t row = 0; row < 7; ++row) {
    const double rowHeight = grid.rows[row] + 2 * (kCellPadding + line);
    double x = left + border + kCellSpacing;
    for (std::size_t column = 0; column < 7; ++column) {
      const page::GridCell& cell = month.cells[row][column];
      const QRectF box(x, y, grid.columns[column] + 2 * (kCellPadding + line), rowHeight);
      placed.cells[row][column] = box;
      const QColor colour = MarkColour(cell);
      if (const QColor fill = FillOf(cell, month); fill.isValid()) {
        AddFill(layout, FilledPart(cell.business, box.adjusted(line, line, -line, -line)), fill);
      }
      AddBevel(layout, box, line, colour, false);
      AddLines(layout,
               box.adjusted(line + kCellPadding, line + kCellPadding, -line - kCellPadding,
                            -line - kCellPadding),
               grid.lines[row][column], colour, false);
      x += box.width() + kCellSpacing;
    }
    y += rowHeight + kCellSpacing;
  }
  return height;
}

// The room across the HTML5 table that is not its cells' content: its
// border or spacing outside, the lines or spacing between cells, the padding.
double Html5TableFrame(const page::MonthGrid& month, const page::PageModel& model) {
  const bool collapsed = model.tableBorder > 0;
  const double gap = collapsed ? kCellLine : kCellSpacing;
  const double edge = collapsed ? model.tableBorder : kCellSpacing;
  return 2 * edge + 6 * gap + 14 * PaddingOf(month, model).across;
}

ContentExtent CaptionExtent(const page::MonthGrid& month) {
  return ExtentOf(QString::fromStdString(month.heading), QFontMetricsF(PageFont(false)));
}

// The HTML5 table, no narrower than its caption's narrowest: its caption, then
// either collapsed cells with grey lines (the table's border outside, 1 px
// between cells) or, without a border, separate cells as the classic table's.
double LayOutHtml5Table(PageLayout& layout, PlacedMonth& placed, const page::MonthGrid& month,
                        double top, double available, const page::PageModel& model,
                        double rowLeft = -1) {
  const double border = model.tableBorder;
  const bool collapsed = border > 0;
  const double gap = collapsed ? kCellLine : kCellSpacing;  // between two cells
  const double edge = collapsed ? border : kCellSpacing;    // outside the outer cells
  const Padding padding = PaddingOf(month, model);
  const Grid grid = GridOf(month, model.form, available, Html5TableFrame(month, model),
                           CaptionExtent(month).least);
  double width = 2 * edge + 6 * gap;
  for (const double column : grid.columns) width += column + 2 * padding.across;
  const double captionHeight = LineOf(PageFont(false)).height;
  const double height = captionHeight + 2 * edge + 6 * gap + SumOf(grid.rows) + 14 * padding.down;
  // Side by side, each table stands at its block's left.
  const double left = rowLeft >= 0 ? rowLeft : TableLeft(model.alignment, available, width);
  placed.heading = QRectF(left, top, width, captionHeight);
  AddText(layout, placed.heading, QString::fromStdString(month.heading), kText, false,
          Qt::AlignHCenter);
  const QRectF table(left, top + captionHeight, width, height - captionHeight);
  placed.table = table;
  if (collapsed) {
    // The lines first, the cells' content between them.
    AddFill(layout, table, kHtml5Line);
  }
  double y = table.top() + edge;
  for (std::size_t row = 0; row < 7; ++row) {
    const double rowHeight = grid.rows[row] + 2 * padding.down;
    double x = left + edge;
    for (std::size_t column = 0; column < 7; ++column) {
      const page::GridCell& cell = month.cells[row][column];
      const QRectF box(x, y, grid.columns[column] + 2 * padding.across, rowHeight);
      placed.cells[row][column] = box;
      const QColor fill = FillOf(cell, month);
      if (collapsed || fill.isValid()) AddFill(layout, box, Qt::white);
      if (fill.isValid()) AddFill(layout, FilledPart(cell.business, box), fill);
      AddLines(layout, box.adjusted(padding.across, padding.down, -padding.across, -padding.down),
               grid.lines[row][column], MarkColour(cell), row == 0);
      x += box.width() + gap;
    }
    y += rowHeight + gap;
  }
  return height;
}

// The legend after a month's table: for each business mark the month has, its
// cell word on its fill in a frame, and the legend's word; one space between
// entries in the HTML5 form, as many on a line as `available` holds, an entry
// a line in the classic form. The frame is an inline span's, 2 px from the
// word across, as tall as the face's ascent and descent, its frame outside
// them. `extent` takes the legend's: its widest entry and its widest line
// unwrapped.
double LayOutLegend(PageLayout& layout, PlacedMonth& placed, const page::MonthGrid& month,
                    double top, double available, const page::PageModel& model,
                    double blockLeft = kBodyMargin, ContentExtent* extent = nullptr) {
  const QFont font = PageFont(false);
  const QFontMetricsF metrics(font);
  const LineMetrics line = LineOf(font);
  const double frame = 1;
  const double room = 2;
  const double squareHeight =
      std::round(metrics.ascent()) + std::round(metrics.descent()) + 2 * frame;

  struct Item {
    page::BusinessMark mark;
    QColor fill;
    QString cellWord, word;
  };
  const auto squareWidth = [&metrics, frame, room](const Item& item) {
    return metrics.horizontalAdvance(item.cellWord) + 2 * (frame + room);
  };
  const auto itemWidth = [&](const Item& item) {
    return squareWidth(item) + metrics.horizontalAdvance(item.word);
  };
  const double space = metrics.horizontalAdvance(QLatin1Char(' '));
  const auto widthOf = [&](const std::vector<Item>& items) {
    double width = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
      width += (i > 0 ? space : 0) + itemWidth(items[i]);
    return width;
  };
  std::vector<std::vector<Item>> lines(1);
  ContentExtent widest;
  double unwrapped = 0;
  for (const page::LegendEntry& entry : month.legend) {
    const Item item{entry.mark, Colour(page::FillOf(month.fills, entry.mark)),
                    QString::fromStdString(entry.cellWord), QString::fromStdString(entry.word)};
    const bool newLine = model.form == page::PageForm::kClassic ||
                         widthOf(lines.back()) + space + itemWidth(item) > available;
    if (!lines.back().empty() && newLine) lines.emplace_back();
    lines.back().push_back(item);
    widest.least = std::max(widest.least, LayoutUnits(itemWidth(item)));
    unwrapped = model.form == page::PageForm::kClassic
                    ? std::max(unwrapped, itemWidth(item))
                    : unwrapped + (unwrapped > 0 ? space : 0) + itemWidth(item);
  }
  widest.natural = std::max(widest.least, LayoutUnits(unwrapped));
  if (extent != nullptr) *extent = widest;
  const double height = line.height * static_cast<double>(lines.size());
  placed.legend = QRectF(blockLeft, top, available, height);
  double lineTop = top;
  for (const auto& items : lines) {
    const double width = widthOf(items);
    const double baseline = lineTop + line.halfLeading + line.ascent;
    const double squareTop = baseline - std::round(metrics.ascent()) - frame;
    double x = blockLeft;
    if (model.alignment == page::Alignment::kCentre) x += (available - width) / 2;
    if (model.alignment == page::Alignment::kRight) x += available - width;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) x += space;
      const QRectF square(x, squareTop, squareWidth(items[i]), squareHeight);
      AddFill(layout, square, kHtml5Line);
      const QRectF inside = square.adjusted(frame, frame, -frame, -frame);
      if (page::IsHalfMark(items[i].mark)) AddFill(layout, inside, Qt::white);
      AddFill(layout, FilledPart(items[i].mark, inside), items[i].fill);
      const double cellWordWidth = metrics.horizontalAdvance(items[i].cellWord);
      layout.texts.push_back({QRectF(x + frame + room, lineTop, cellWordWidth, line.height),
                              x + frame + room, baseline, items[i].cellWord, kText, false});
      x += square.width();
      const double wordWidth = metrics.horizontalAdvance(items[i].word);
      layout.texts.push_back(
          {QRectF(x, lineTop, wordWidth, line.height), x, baseline, items[i].word, kText, false});
      x += wordWidth;
    }
    lineTop += line.height;
  }
  return height;
}

bool HasLegend(const page::MonthGrid& month) {
  return !month.legend.empty();
}

// The notes after the legend: a line each, wrapped where `available` is too
// narrow, aligned as the legend is. `extent` takes the notes' widest.
double LayOutNotes(PageLayout& layout, const page::MonthGrid& month, double top, double available,
                   const page::PageModel& model, double blockLeft = kBodyMargin,
                   ContentExtent* extent = nullptr) {
  const QFont font = PageFont(false);
  const QFontMetricsF metrics(font);
  const LineMetrics line = LineOf(font);
  double y = top;
  ContentExtent widest;
  for (const std::string& note : month.notes) {
    const QString whole = QString::fromStdString(note);
    widest = Widest(widest, ExtentOf(whole, metrics));
    for (const QString& text : WrappedLines(whole, available, metrics)) {
      const double width = metrics.horizontalAdvance(text);
      double x = blockLeft;
      if (model.alignment == page::Alignment::kCentre) x += (available - width) / 2;
      if (model.alignment == page::Alignment::kRight) x += available - width;
      layout.texts.push_back({QRectF(x, y, width, line.height), x,
                              y + line.halfLeading + line.ascent, text, kText, false});
      y += line.height;
    }
  }
  if (extent != nullptr) *extent = widest;
  return y - top;
}

// A month's block of its legend and notes, as wide as they may be.
ContentExtent LegendAndNotesExtent(const page::MonthGrid& month, const page::PageModel& model) {
  ContentExtent extent, notes;
  if (!HasLegend(month)) return extent;
  PageLayout scratch;
  PlacedMonth placed;
  LayOutLegend(scratch, placed, month, 0, 0, model, 0, &extent);
  LayOutNotes(scratch, month, 0, 0, model, 0, &notes);
  return Widest(extent, notes);
}

// The height a month's legend and notes take below its table in a block
// `width` px wide, the margins around them included.
double LegendAndNotesHeight(const page::MonthGrid& month, const page::PageModel& model,
                            double width) {
  if (!HasLegend(month)) return 0;
  PageLayout scratch;
  PlacedMonth placed;
  double height = kParagraphMargin + LayOutLegend(scratch, placed, month, 0, width, model, 0) +
                  kParagraphMargin;
  if (!month.notes.empty()) {
    height += LayOutNotes(scratch, month, 0, width, model, 0) + kParagraphMargin;
  }
  return height;
}

// How wide a month may be: its table (no narrower than the HTML5 caption's
// narrowest), the classic heading, its legend and its notes.
ContentExtent MonthExtent(const page::MonthGrid& month, const page::PageModel& model) {
  ContentExtent table;
  if (model.form == page::PageForm::kHtml5) {
    table = TableExtent(ColumnExtents(month, model.form), Html5TableFrame(month, model));
    table.least = std::max(table.least, CaptionExtent(month).least);
  } else {
    table = Widest(ClassicTableExtent(month, model),
                   ExtentOf(QString::fromStdString(month.heading), QFontMetricsF(PageFont(false))));
  }
  return Widest(table, LegendAndNotesExtent(month, model));
}

// The room across the classic row's outer table that is not its cells' content.
double ClassicRowFrame(const page::PageModel& model) {
  const double count = static_cast<double>(model.months.size());
  return (count + 1) * kCellSpacing + count * 2 * kCellPadding;
}

// The HTML5 months side by side: each month's block (its table and legend)
// floats left with 1em to its right and below, as wide as its content but no
// wider than the page allows (its table's cells and its lines wrapping to
// fit), in a row as wide as its blocks (no wider than the page) that the
// alignment places; a block that does not fit the row's rest starts the next
// row, below the row's tallest.
double LayOutHtml5Row(PageLayout& layout, const page::PageModel& model, double top,
                      double available) {
  const double gap = kPageFontPixels;
  struct Block {
    double width = 0, tableHeight = 0, height = 0;
  };
  std::vector<Block> blocks;
  ContentExtent row;
  for (const page::MonthGrid& month : model.months) {
    const ContentExtent extent = MonthExtent(month, model);
    Block block;
    block.width = FitWidth(extent, available - gap);
    PageLayout scratch;
    PlacedMonth placed;
    block.tableHeight = LayOutHtml5Table(scratch, placed, month, 0, block.width, model, 0);
    block.height = block.tableHeight + LegendAndNotesHeight(month, model, block.width);
    row.least = std::max(row.least, extent.least + gap);
    row.natural += extent.natural + gap;
    blocks.push_back(block);
  }
  const bool placedRow =
      model.alignment == page::Alignment::kCentre || model.alignment == page::Alignment::kRight;
  const double rowWidth = placedRow ? FitWidth(row, available) : available;
  const double rowLeft = TableLeft(model.alignment, available, rowWidth);
  double x = 0, y = top, bottom = top;
  for (std::size_t index = 0; index < blocks.size(); ++index) {
    const Block& block = blocks[index];
    if (x > 0 && x + block.width + gap > rowWidth) {
      x = 0;
      y = bottom;
    }
    PlacedMonth placed;
    const page::MonthGrid& month = model.months[index];
    LayOutHtml5Table(layout, placed, month, y, block.width, model, rowLeft + x);
    if (HasLegend(month)) {
      const double legendTop = y + block.tableHeight + kParagraphMargin;
      const double legendHeight =
          LayOutLegend(layout, placed, month, legendTop, block.width, model, rowLeft + x);
      LayOutNotes(layout, month, legendTop + legendHeight + kParagraphMargin, block.width, model,
                  rowLeft + x);
    }
    layout.months.push_back(placed);
    bottom = std::max(bottom, y + block.height + gap);
    x += block.width + gap;
  }
  return bottom - top;
}

// The classic page's months side by side: one row of an outer table without
// a border (2 px apart, 1 px padding), each cell a month's heading, table and
// legend from its top. The row never wraps: where the page is too narrow for
// every cell's content on one line, the cells share the width out as a table's
// columns do, the months' tables and lines wrapping within them, down to their
// narrowest, and past that the row runs off the page. The alignment places the
// outer table, and the heading, legend and notes within each cell.
double LayOutClassicRow(PageLayout& layout, const page::PageModel& model, double top,
                        double available) {
  const double lineHeight = LineOf(PageFont(false)).height;
  const QFontMetricsF metrics(PageFont(false));
  std::vector<ContentExtent> cells;
  for (const page::MonthGrid& month : model.months) cells.push_back(MonthExtent(month, model));
  const double frame = ClassicRowFrame(model);
  ContentExtent outer{frame, frame};
  for (const ContentExtent& cell : cells) {
    outer.least += cell.least;
    outer.natural += cell.natural;
  }
  const double outerWidth = FitWidth(outer, available);
  const std::vector<double> widths = ColumnWidths(cells, outerWidth - frame);
  std::vector<double> tableHeights;
  double cellHeight = 0;
  for (std::size_t index = 0; index < model.months.size(); ++index) {
    const page::MonthGrid& month = model.months[index];
    PageLayout scratch;
    PlacedMonth placed;
    tableHeights.push_back(LayOutClassicTable(scratch, placed, month, 0, widths[index], model, 0));
    cellHeight = std::max(cellHeight, kParagraphMargin + lineHeight + kParagraphMargin +
                                          tableHeights.back() +
                                          LegendAndNotesHeight(month, model, widths[index]));
  }
  const double outerHeight = 2 * kCellSpacing + 2 * kCellPadding + cellHeight;
  double x = TableLeft(model.alignment, available, outerWidth) + kCellSpacing;
  const double contentTop = top + kCellSpacing + kCellPadding;
  for (std::size_t index = 0; index < model.months.size(); ++index) {
    const page::MonthGrid& month = model.months[index];
    const double left = x + kCellPadding;
    const double width = widths[index];
    PlacedMonth placed;
    double y = contentTop + kParagraphMargin;
    placed.heading = QRectF(left, y, width, lineHeight);
    AddText(layout, placed.heading, QString::fromStdString(month.heading), kText, false,
            TextAlignment(model.alignment));
    y += lineHeight + kParagraphMargin;
    // The table stands at its cell's left, whatever the alignment: only the
    // cell's paragraphs take it.
    LayOutClassicTable(layout, placed, month, y, width, model, left);
    y += tableHeights[index];
    if (HasLegend(month)) {
      const double legendHeight =
          LayOutLegend(layout, placed, month, y + kParagraphMargin, width, model, left);
      LayOutNotes(layout, month, y + kParagraphMargin + legendHeight + kParagraphMargin, width,
                  model, left);
    }
    layout.months.push_back(placed);
    x += width + 2 * kCellPadding + kCellSpacing;
  }
  return outerHeight;
}

}  // namespace

double NaturalPageWidth(const page::PageModel& model) {
  double width = 0;
  if (model.layout != page::MonthLayout::kHorizontal) {
    for (const page::MonthGrid& month : model.months) {
      width = std::max(width, MonthExtent(month, model).natural);
    }
  } else if (model.form == page::PageForm::kHtml5) {
    // Each block with the room after it.
    for (const page::MonthGrid& month : model.months) {
      width += MonthExtent(month, model).natural + kPageFontPixels;
    }
  } else {
    width = ClassicRowFrame(model);
    for (const page::MonthGrid& month : model.months) width += MonthExtent(month, model).natural;
  }
  return width + 2 * kBodyMargin;
}

QRectF FilledPart(page::BusinessMark mark, const QRectF& area) {
  if (mark == page::BusinessMark::kMorningClosed) return area.adjusted(0, 0, -area.width() / 2, 0);
  if (mark == page::BusinessMark::kAfternoonClosed) return area.adjusted(area.width() / 2, 0, 0, 0);
  return area;
}

PageLayout LayOutPage(const page::PageModel& model, double viewportWidth) {
  PageLayout layout;
  const double available = std::max(0.0, viewportWidth - 2 * kBodyMargin);
  const double lineHeight = LineOf(PageFont(false)).height;
  // Vertical margins collapse: between two blocks the larger one stands, and
  // the body's own margin joins the first and last block's.
  double y = 0;
  double margin = kBodyMargin;
  const auto block = [&y, &margin](double topMargin) {
    y += std::max(margin, topMargin);
    margin = 0;
  };
  double right = 0;
  if (model.layout == page::MonthLayout::kHorizontal) {
    block(0);
    y += model.form == page::PageForm::kHtml5 ? LayOutHtml5Row(layout, model, y, available)
                                              : LayOutClassicRow(layout, model, y, available);
    for (const PlacedMonth& placed : layout.months) right = std::max(right, placed.table.right());
    y += std::max(margin, kBodyMargin);
    layout.size = QSizeF(std::max(viewportWidth, right + kBodyMargin), y);
    return layout;
  }
  for (const page::MonthGrid& month : model.months) {
    PlacedMonth placed;
    if (model.form == page::PageForm::kClassic) {
      block(kParagraphMargin);
      placed.heading = QRectF(kBodyMargin, y, available, lineHeight);
      AddText(layout, placed.heading, QString::fromStdString(month.heading), kText, false,
              TextAlignment(model.alignment));
      y += lineHeight;
      margin = kParagraphMargin;
      block(0);
      y += LayOutClassicTable(layout, placed, month, y, available, model);
    } else {
      block(0);
      y += LayOutHtml5Table(layout, placed, month, y, available, model);
    }
    if (HasLegend(month)) {
      block(kParagraphMargin);
      y += LayOutLegend(layout, placed, month, y, available, model);
      margin = kParagraphMargin;
    }
    if (!month.notes.empty()) {
      // The HTML5 list has no margin above; the classic paragraph's is 1em.
      block(model.form == page::PageForm::kClassic ? kParagraphMargin : 0);
      y += LayOutNotes(layout, month, y, available, model);
      margin = kParagraphMargin;
    }
    right = std::max(right, placed.table.right());
    layout.months.push_back(placed);
  }
  y += std::max(margin, kBodyMargin);
  layout.size = QSizeF(std::max(viewportWidth, right + kBodyMargin), y);
  return layout;
}
