#include "drawing/PagePrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

#include "drawing/PageLayout.h"
#include "drawing/PagePainting.h"

namespace {

constexpr double kCssPixelsPerInch = 96;

}  // namespace

SheetPlan SheetsFor(std::size_t monthCount) {
  SheetPlan plan;
  if (monthCount == 12) {
    plan.across = kYearAcross;
    plan.down = kYearDown;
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

void PrintPage(QPrinter& printer, const page::PageModel& model) {
  const SheetPlan plan = SheetsFor(model.months.size());
  QPainter painter;
  if (!painter.begin(&printer)) {
    throw std::runtime_error("プリンターを開けませんでした。印刷先を確かめてください。");
  }
  const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
  // Painting starts at the printable area's corner.
  const QSizeF area = paper.size();
  const double fullScale = printer.resolution() / kCssPixelsPerInch;
  const QSizeF slot(area.width() / plan.across, area.height() / plan.down);
  const auto across = static_cast<std::size_t>(plan.across);
  for (std::size_t sheet = 0; sheet < plan.sheets.size(); ++sheet) {
    if (sheet > 0) printer.newPage();
    for (std::size_t place = 0; place < plan.sheets[sheet].size(); ++place) {
      page::PageModel month = model;
      month.months = {model.months[plan.sheets[sheet][place]]};
      // At full size, the month as the page would stand in a browser the slot's width.
      const PageLayout natural = LayOutPage(month, 0);
      const double scale = std::min(
          {fullScale, slot.width() / natural.size.width(), slot.height() / natural.size.height()});
      const PageLayout layout = LayOutPage(month, slot.width() / scale);
      const QPointF corner(slot.width() * static_cast<double>(place % across),
                           slot.height() * static_cast<double>(place / across));
      painter.save();
      painter.translate(corner);
      painter.scale(scale, scale);
      PaintPage(painter, layout);
      painter.restore();
    }
  }
  painter.end();
}
