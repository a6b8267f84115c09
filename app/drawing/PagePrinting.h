// -----------------------------------------------------------------------------
// File: PagePrinting.h
// -----------------------------------------------------------------------------
//
// The page on paper, as a sheet for a door or a counter: one month filling the
// sheet, or a year of 12 months on one sheet, each month a smaller copy of the
// month sheet. Each month is the page's table as the preview draws it, with its
// heading, made as large as the sheet allows, its week rows stretched into the
// height left; below it (or beside it, on a sheet wider than tall) the month's
// legend and its notes in words; an optional title line heads the sheet.

#ifndef APP_DRAWING_PAGEPRINTING_H_
#define APP_DRAWING_PAGEPRINTING_H_

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

#include "page/PageModel.h"

class QPainter;
class QPrinter;

// How the months share the sheets: each sheet's months (indexes into the
// page's months) and how many stand across and down on one sheet.
struct SheetPlan {
  int across = 1, down = 1;
  std::vector<std::vector<std::size_t>> sheets;
};

// A week row of a month on a sheet is at most this tall, of its cells' mean
// width (the weekday row's span over 7): the rows stretch into the height the sheet leaves them,
// and their cells stay about square, as a calendar's.
inline constexpr double kTallestWeekRow = 1.25;

inline constexpr int kYearAcross = 3;
inline constexpr int kYearDown = 4;

// One month per sheet; 12 months, the year, on one sheet of 3 x 4, or on a
// landscape sheet 4 x 3, so that each month keeps the sheet's proportions.
[[nodiscard]] SheetPlan SheetsFor(std::size_t monthCount,
                                  QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Sets `printer` to what a print starts from: A4, portrait.
void UseDefaultSheet(QPrinter& printer);

// Where a month's table cells went: its sheet (from 0), the month (an index
// into the page's months) and its cells, [row][column] as in the page, in
// millimetres from the paper's top left corner.
struct PrintedMonth {
  std::size_t sheet = 0, month = 0;
  std::array<std::array<QRectF, 7>, 7> cells;
};

// Paints sheet `sheet` of `plan` for `model` within `paper`, the printable
// area in the device's pixels: `title` (when not empty) across its top, then
// each month in its slot, its legend and notes beside its table on paper
// wider than tall, below it otherwise. Where `printed` is given, each month's
// cells are added to it, in the painter's coordinates.
void PaintSheet(QPainter& painter, const QRectF& paper, const page::PageModel& model,
                const SheetPlan& plan, std::size_t sheet, const QString& title = {},
                std::vector<PrintedMonth>* printed = nullptr);

// Prints `model` on `printer` in the printer's page size and orientation,
// `title` (when not empty) on top of every sheet, and tells `printed` (when
// given) where each month's cells went. Throws std::runtime_error with the
// Japanese message when the printer cannot be opened.
void PrintPage(QPrinter& printer, const page::PageModel& model, const QString& title = {},
               std::vector<PrintedMonth>* printed = nullptr);

#endif  // APP_DRAWING_PAGEPRINTING_H_
