/*
 * Reduces the pixels of each day cell to a few colours, then judges whether kinds of day can be
 * told apart and texts read. SeenCells walks a month's grid and has ReadCell read each day's box;
 * the list it returns is all that the checks work on, so they never touch a picture. LikeKinds
 * compares the cells in pairs, FaintTexts takes them one by one, and UnreadableDays joins their
 * messages. An empty list yields no message either, which only KindCount brings to light.
 */
#include "DayCellReading.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "page/BusinessColours.h"

namespace {

// How many pixels a text's colour must be drawn in: a stroke, not an edge.
constexpr int kStrokePixels = 3;
// Left out inside a cell's box: its lines, and the pictures' small
// differences in where they draw them (pixels, or a share of its height).
constexpr double kCellMargin = 3;
constexpr double kCellMarginShare = 0.04;
// Left out around a half-closed day's edge between its halves, in pixels.
constexpr int kHalfEdge = 2;

page::Rgb RgbOf(QRgb pixel) {
  return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// Counts how often each colour occurs in the part of `area` that lies in the picture; an area
// wholly outside gives an empty map. Alpha is forced to opaque, so pixels that differ in nothing
// else share one entry.
std::map<QRgb, int> Counts(const QImage& picture, const QRect& area) {
  std::map<QRgb, int> counts;
  const QRect inside = area.intersected(picture.rect());
  // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x)
      ++counts[picture.pixel(x, y) | 0xFF000000];
  }
  return counts;
}

// Needs at least one entry, since the result of max_element is dereferenced. On a tie the colour
// with the lowest value wins, as the map is sorted by it.
QRgb MostOf(const std::map<QRgb, int>& counts) {
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

std::string NameOf(page::Vision vision) {
  switch (vision) {
    case page::Vision::kNormal:
      return "as it is";
    case page::Vision::kGrey:
      return "in grey";
    case page::Vision::kProtanopia:
      return "under protanopia";
    case page::Vision::kDeuteranopia:
      return "under deuteranopia";
    case page::Vision::kTritanopia:
      return "under tritanopia";
  }
  return {};
}

std::string Hex(page::Rgb colour) {
  return QColor(colour.red, colour.green, colour.blue).name().toStdString();
}

std::string Describe(const SeenCell& cell) {
  return cell.name + " (" + Hex(cell.reading.morning) + "|" + Hex(cell.reading.afternoon) + ")";
}

}  // namespace

CellReading ReadCell(const QImage& picture, const QRect& inside) {
  // The strip around the middle belongs to neither half. With left 10 and width 40 the middle is
  // 30: the left half takes columns 10 to 28, the right 32 to 49. Each half must keep a pixel
  // inside the picture, or MostOf has nothing to choose from.
  const int middle = inside.left() + inside.width() / 2;
  const QRect left(QPoint(inside.left(), inside.top()),
                   QPoint(middle - kHalfEdge, inside.bottom()));
  const QRect right(QPoint(middle + kHalfEdge, inside.top()), inside.bottomRight());
  const std::map<QRgb, int> whole = Counts(picture, inside);
  CellReading reading{
      RgbOf(MostOf(Counts(picture, left))), RgbOf(MostOf(Counts(picture, right))), {}};
  // On a half-closed day this is the fill of whichever half shows more of its own colour; contrast
  // is measured against that one alone.
  const page::Rgb fill = RgbOf(MostOf(whole));
  // A colour has 1:1 against itself, so the text stays empty unless something stands out more than
  // that.
  double best = 1;
  for (const auto& [pixel, count] : whole) {
    const page::Rgb colour = RgbOf(pixel);
    // Both fills are passed over, or the other half of a half-closed day could be taken for its
    // text.
    if (count < kStrokePixels || colour == reading.morning || colour == reading.afternoon) continue;
    if (const double contrast = page::ContrastRatio(colour, fill); contrast > best) {
      best = contrast;
      reading.text = colour;
    }
  }
  return reading;
}

std::vector<SeenCell> SeenCells(const QImage& picture, const page::MonthGrid& month,
                                const std::array<std::array<QRectF, 7>, 7>& boxes) {
  std::vector<SeenCell> cells;
  for (std::size_t row = 0; row < boxes.size(); ++row) {
    for (std::size_t column = 0; column < boxes[row].size(); ++column) {
      const page::GridCell& cell = month.cells[row][column];
      if (cell.kind != page::CellKind::kDay) continue;
      const QRectF box = boxes[row][column];
      // The share takes over above 75 pixels of height: a box 50 high loses 3 pixels on each side,
      // one 100 high loses 4.
      const double margin = std::max(kCellMargin, kCellMarginShare * box.height());
      const QRect inside = box.adjusted(margin, margin, -margin, -margin).toRect();
      const std::string kind(page::StyleOf(cell.business).className);
      cells.push_back({cell.business,
                       std::to_string(static_cast<unsigned>(cell.date.month())) + "/" +
                           std::to_string(static_cast<unsigned>(cell.date.day())) + " " +
                           (kind.empty() ? "ordinary" : kind),
                       ReadCell(picture, inside)});
    }
  }
  return cells;
}

std::vector<std::string> LikeKinds(const std::vector<SeenCell>& cells) {
  std::vector<page::Vision> visions{page::Vision::kNormal};
  visions.insert(visions.end(), page::kOtherVisions.begin(), page::kOtherVisions.end());
  std::set<std::tuple<page::BusinessMark, page::BusinessMark, page::Vision>> told;
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      const SeenCell& a = cells[i];
      const SeenCell& b = cells[j];
      // Cells of one kind are meant to look alike.
      if (a.kind == b.kind) continue;
      for (const page::Vision vision : visions) {
        // One differing half is enough: mornings 0 apart and afternoons 20 apart count as 20.
        const double apart =
            std::max(page::ColourDifference(page::Seen(a.reading.morning, vision),
                                            page::Seen(b.reading.morning, vision)),
                     page::ColourDifference(page::Seen(a.reading.afternoon, vision),
                                            page::Seen(b.reading.afternoon, vision)));
        if (apart >= page::kFillDifference) continue;
        // Sorting the two kinds gives a pair one key in whichever order its cells come. The key is
        // stored only once a pair fails, so the first failing cells are the ones described.
        const auto kinds = std::minmax(a.kind, b.kind);
        if (!told.insert({kinds.first, kinds.second, vision}).second) continue;
        std::ostringstream fault;
        fault << Describe(a) << " and " << Describe(b) << " are " << apart << " apart "
              << NameOf(vision);
        faults.push_back(fault.str());
      }
    }
  }
  return faults;
}

std::vector<std::string> FaintTexts(const std::vector<SeenCell>& cells) {
  std::vector<std::string> faults;
  for (const SeenCell& cell : cells) {
    // Without a text there is no contrast to take, and the optional must not be dereferenced
    // below.
    if (!cell.reading.text) {
      faults.push_back(Describe(cell) + " shows no text");
      continue;
    }
    std::vector<page::Rgb> fills{cell.reading.morning};
    // A whole fill is judged once, so that it doesn't give the same message twice.
    if (cell.reading.afternoon != cell.reading.morning) fills.push_back(cell.reading.afternoon);
    for (const page::Rgb fill : fills) {
      const double contrast = page::ContrastRatio(*cell.reading.text, fill);
      if (contrast >= page::kFillTextContrast) continue;
      std::ostringstream fault;
      fault << Describe(cell) << ": its text " << Hex(*cell.reading.text) << " on " << Hex(fill)
            << " is " << contrast << ":1";
      faults.push_back(fault.str());
    }
  }
  return faults;
}

std::string UnreadableDays(const std::vector<SeenCell>& cells) {
  std::string faults;
  for (const std::vector<std::string>& found : {LikeKinds(cells), FaintTexts(cells)}) {
    for (const std::string& fault : found) faults.append(fault).append("\n");
  }
  return faults;
}

std::size_t KindCount(const std::vector<SeenCell>& cells) {
  std::set<page::BusinessMark> kinds;
  for (const SeenCell& cell : cells) kinds.insert(cell.kind);
  return kinds.size();
}
