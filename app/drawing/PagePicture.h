// -----------------------------------------------------------------------------
// File: PagePicture.h
// -----------------------------------------------------------------------------
//
// The page as a picture for the places that take no HTML (Instagram, LINE, a
// link card, a site builder): the page drawn as the preview draws it, its
// heading, marks, legend and notes, made as large as the picture allows
// within its margins, on white, under an optional title line. Its file, with
// the rules in it, is files/PictureFile.h's.

#ifndef APP_DRAWING_PAGEPICTURE_H_
#define APP_DRAWING_PAGEPICTURE_H_

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>

#include "drawing/PageLayout.h"
#include "page/PageModel.h"

// A size the services ask for.
struct PicturePreset {
  const char* name;  // as the dialog lists it, UTF-8
  int width, height;
};

inline constexpr std::array kPicturePresets{
    PicturePreset{"Instagram 縦長 (1080 × 1350)", 1080, 1350},
    PicturePreset{"Instagram 正方形 (1080 × 1080)", 1080, 1080},
    PicturePreset{"LINE (1040 × 1040)", 1040, 1040},
    PicturePreset{"リンクカード (1200 × 630)", 1200, 630},
    PicturePreset{"A4 300 dpi (2480 × 3508)", 2480, 3508},
};

// The widths a picture of the user's own may take.
inline constexpr int kSmallestPictureWidth = 200;
inline constexpr int kLargestPictureWidth = 8000;

// Where the page stands in a picture: laid out `viewportWidth` px wide (the
// preview's layout at that width), its point (0, 0) at `origin`, drawn
// `scale` times its size, and the title's line (empty without a title).
struct PicturePlacement {
  double viewportWidth = 0;
  PageLayout layout;
  QRectF content;  // what the page draws, in the page's px
  QPointF origin;
  double scale = 1;
  QRectF title;  // in the picture's pixels
};

// The margin around the page and the title, of the picture's shorter side.
inline constexpr double kPictureMargin = 0.05;

// How `model` stands in a picture of `size`: laid out wide enough that no
// text is cut (a legend or a note wider than its table widens the page), with
// months side by side wrapped as fills the picture best, centred in what the
// margins and the title leave.
[[nodiscard]] PicturePlacement PlacePicture(const page::PageModel& model, QSize size,
                                            const QString& title);

// The size of a picture `width` px wide: as tall as the page needs at that
// width, its months side by side wrapped as for a square.
[[nodiscard]] QSize PictureSizeFor(const page::PageModel& model, int width, const QString& title);

// The picture: white, the title, the page.
[[nodiscard]] QImage DrawPicture(const page::PageModel& model, QSize size, const QString& title);

#endif  // APP_DRAWING_PAGEPICTURE_H_
