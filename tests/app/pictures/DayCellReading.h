// What a picture of the page shows in its day cells, read from the pixels
// alone: each half's fill (the colour most of its pixels have) and the text's
// colour, and what a reader who sees no colour, or sees it as a dichromat
// does, can still tell apart. The colour arithmetic is the page's own
// (page/ColourVision.h), held to the rules the page's colour sets are held to
// (page/BusinessColours.h). The preview's, the sheet's and Chromium's
// pictures are read alike.
#ifndef TESTS_APP_PICTURES_DAYCELLREADING_H_
#define TESTS_APP_PICTURES_DAYCELLREADING_H_

#include <QImage>
#include <QRect>
#include <QRectF>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "page/BusinessMark.h"
#include "page/ColourVision.h"
#include "page/MonthGrid.h"

// A cell as its pixels show it. A half-closed day fills one half only, so
// each half is read alone; a whole fill reads the same in both.
struct CellReading {
  page::Rgb morning, afternoon;   // the left and the right half's fill
  std::optional<page::Rgb> text;  // none: nothing drawn on the fill
};

// Reads the cell whose inside (its lines left out) is `inside` in `picture`.
// The text's colour is the one among those drawn in a few pixels or more
// that stands out most from the fill: a glyph's edges blend into the fill,
// its strokes do not.
[[nodiscard]] CellReading ReadCell(const QImage& picture, const QRect& inside);

// One day cell of a picture: its kind as the page's model has it, a name for
// messages (「10日 臨時休業」) and what its pixels show.
struct SeenCell {
  page::BusinessMark kind = page::BusinessMark::kNone;
  std::string name;
  CellReading reading;
};

// The day cells of `month` in `picture`, each cell's box as `boxes` has it
// ([row][column] as in the page, in the picture's pixels), less its lines and
// a margin that the pictures' few pixels of difference do not cross.
[[nodiscard]] std::vector<SeenCell> SeenCells(const QImage& picture, const page::MonthGrid& month,
                                              const std::array<std::array<QRectF, 7>, 7>& boxes);

// Cells of different kinds that some vision (as they are, in grey, under
// protanopia, deuteranopia or tritanopia) cannot tell apart: in neither half
// page::kFillDifference apart. One line for each pair of kinds and vision.
[[nodiscard]] std::vector<std::string> LikeKinds(const std::vector<SeenCell>& cells);

// Cells whose text stands under page::kFillTextContrast against either
// half's fill, or that show no text at all.
[[nodiscard]] std::vector<std::string> FaintTexts(const std::vector<SeenCell>& cells);

// What LikeKinds and FaintTexts find, one fault a line; empty when a reader
// who sees no colour can tell every kind of day and read every text.
[[nodiscard]] std::string UnreadableDays(const std::vector<SeenCell>& cells);

// How many kinds of day `cells` hold: a picture must hold several for the
// rules above to judge anything.
[[nodiscard]] std::size_t KindCount(const std::vector<SeenCell>& cells);

#endif  // TESTS_APP_PICTURES_DAYCELLREADING_H_
