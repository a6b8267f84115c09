// The page on paper (drawing/PagePrinting): how months share the sheets, the
// legend's squares as the cells are filled, and the page printed to PDF, its sheets, their size,
// their text and the size of the day numbers on them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "app/OtherPlatformFiles.h"
#include "app/PrintedPdf.h"
#include "drawing/PagePrinting.h"
#include "page/PageModel.h"

namespace {

struct SheetCase : NamedCase {
  std::size_t months;
  int across, down;
  std::vector<std::vector<std::size_t>> sheets;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

class SheetPlanTest : public testing::TestWithParam<SheetCase> {};

TEST_P(SheetPlanTest, OneMonthPerSheetOrTheYearOnOne) {
  const SheetPlan plan = SheetsFor(GetParam().months, GetParam().orientation);
  EXPECT_EQ(plan.across, GetParam().across);
  EXPECT_EQ(plan.down, GetParam().down);
  EXPECT_EQ(plan.sheets, GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SheetPlanTest,
    testing::Values(SheetCase{{"OneMonth"}, 1, 1, 1, {{0}}},
                    SheetCase{{"ThreeMonths"}, 3, 1, 1, {{0}, {1}, {2}}},
                    SheetCase{{"SixMonths"}, 6, 1, 1, {{0}, {1}, {2}, {3}, {4}, {5}}},
                    SheetCase{{"TheYear"}, 12, 3, 4, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}},
                    SheetCase{{"OneMonthLandscape"}, 1, 1, 1, {{0}}, QPageLayout::Landscape},
                    SheetCase{{"TheYearLandscape"},
                              12,
                              4,
                              3,
                              {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                              QPageLayout::Landscape}),
    CaseName());

// Every day number 1 to `days` stands in `text` as a word of its own.
void ExpectDayNumbers(const QString& text, int days) {
  const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
  for (int day = 1; day <= days; ++day) {
    EXPECT_TRUE(words.contains(QString::number(day))) << "day " << day;
  }
}

struct PrintCase : NamedCase {
  page::PageForm form;
  int months;
  int sheets;
  std::vector<const char*> headings;
};

class PrintToPdfTest : public testing::TestWithParam<PrintCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(PrintToPdfTest, SheetsAreA4WithTheHeadingsAndDays) {
  page::PageRequest request = sample::May2024();
  request.choices.form = GetParam().form;
  request.choices.monthCount = GetParam().months;
  request.choices.markDays = true;
  const QString path = folder_.filePath(QStringLiteral("page.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultSheet(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  PrintPage(printer, page::PageModelOf(request));

  const QString checked = FileToCheck(path);
  const PdfFacts facts = FactsOf(checked);
  EXPECT_EQ(facts.pages, GetParam().sheets);
  EXPECT_EQ(facts.a4Portrait, std::vector<bool>(static_cast<std::size_t>(GetParam().sheets), true));
  EXPECT_EQ(facts.a4Landscape,
            std::vector<bool>(static_cast<std::size_t>(GetParam().sheets), false));
  const QString text = TextOf(checked);
  if (text.isEmpty()) {
    // Under Wine no pdftotext runs; the sheets and their sizes are checked all the same,
    // and the text when Linux checks the PDF kept (OtherPlatformFiles.h).
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
    return;
  }
  for (const char* heading : GetParam().headings) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading << "\n" << text.toStdString();
  }
  ExpectDayNumbers(text, 31);
  EXPECT_FALSE(text.contains(QStringLiteral("憲法記念日"))) << "hidden names are not printed";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintToPdfTest,
    testing::Values(PrintCase{{"OneClassicMonth"}, page::PageForm::kClassic, 1, 1, {"2024年 5月"}},
                    PrintCase{{"ThreeHtml5Months"},
                              page::PageForm::kHtml5,
                              3,
                              3,
                              {"2024年 5月", "2024年 6月", "2024年 7月"}},
                    PrintCase{{"TheYearOnOneSheet"},
                              page::PageForm::kClassic,
                              12,
                              1,
                              {"2024年 5月", "2024年 12月", "2025年 1月", "2025年 4月"}}),
    CaseName());

// Prints `request` to a PDF in `folder` on A4 in `orientation`, titled `title`;
// gives the PDF to check (OtherPlatformFiles.h).
QString PrintToPdf(const QTemporaryDir& folder, const page::PageRequest& request,
                   QPageLayout::Orientation orientation, const QString& title = {}) {
  const QString path = folder.filePath(QStringLiteral("sheet-%1-%2.pdf")
                                           .arg(request.choices.monthCount)
                                           .arg(orientation == QPageLayout::Portrait ? 0 : 1));
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultSheet(printer);
  printer.setPageOrientation(orientation);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  PrintPage(printer, page::PageModelOf(request), title);
  return FileToCheck(path);
}

// The day numbers among `words`: words of digits alone.
std::vector<PdfWord> DayNumbers(const std::vector<PdfWord>& words) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
  std::vector<PdfWord> numbers;
  for (const PdfWord& word : words) {
    if (digits.match(word.text).hasMatch()) numbers.push_back(word);
  }
  return numbers;
}

double SmallestHeight(const std::vector<PdfWord>& words) {
  double smallest = 1e9;
  for (const PdfWord& word : words) smallest = std::min(smallest, word.box.height());
  return smallest;
}

// A month for a door, read from two metres: its day numbers about 10 mm high.
constexpr double kDoorNumberMillimetres = 10;

struct DoorCase : NamedCase {
  QPageLayout::Orientation orientation;
  page::PageForm form;
  bool business;
  const char* title;
};

class DoorSheetTest : public testing::TestWithParam<DoorCase> {
 protected:
  page::PageRequest Request(int months) const {
    page::PageRequest request = sample::May2024();
    request.choices.form = GetParam().form;
    request.choices.markDays = true;
    request.choices.monthCount = months;
    request.choices.businessDays = GetParam().business;
    request.choices.businessRules = sample::ShopRules();
    return request;
  }

  QTemporaryDir folder_;
};

TEST_P(DoorSheetTest, DayNumbersReadFromTwoMetresAndTheYearInProportion) {
  const DoorCase& sheet = GetParam();
  const QString title = QString::fromUtf8(sheet.title);
  // Both printed before either is read: under Wine each is kept for Linux to read.
  const QString monthPdf = PrintToPdf(folder_, Request(1), sheet.orientation, title);
  const QString yearPdf = PrintToPdf(folder_, Request(12), sheet.orientation, title);
  const std::vector<PdfWord> month = DayNumbers(WordsOf(monthPdf));
  if (month.empty()) {
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
    return;
  }
  EXPECT_EQ(month.size(), 31U);
  const double monthHeight = SmallestHeight(month);
  EXPECT_GE(monthHeight, kDoorNumberMillimetres);

  const std::vector<PdfWord> year = DayNumbers(WordsOf(yearPdf));
  const SheetPlan plan = SheetsFor(12, sheet.orientation);
  EXPECT_EQ(year.size(), 365U);  // May 2024 to April 2025
  // Each month of the year is the month sheet made smaller by the grid's
  // larger count, its slot's margin and its rounding aside.
  EXPECT_GE(SmallestHeight(year), 0.85 * monthHeight / std::max(plan.across, plan.down))
      << "the month's numbers are " << monthHeight << " mm";
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, DoorSheetTest,
    testing::Values(
        DoorCase{{"PortraitClassic"}, QPageLayout::Portrait, page::PageForm::kClassic, false, ""},
        DoorCase{{"LandscapeClassic"}, QPageLayout::Landscape, page::PageForm::kClassic, false, ""},
        DoorCase{{"PortraitHtml5BusinessTitled"},
                 QPageLayout::Portrait,
                 page::PageForm::kHtml5,
                 true,
                 "さくらクリニック 休診日のお知らせ"},
        DoorCase{{"LandscapeClassicBusinessTitled"},
                 QPageLayout::Landscape,
                 page::PageForm::kClassic,
                 true,
                 "さくらクリニック 休診日のお知らせ"},
        DoorCase{
            {"LandscapeHtml5Business"}, QPageLayout::Landscape, page::PageForm::kHtml5, true, ""}),
    CaseName());

// ---- the month filling the sheet ----

struct FillCase : NamedCase {
  QPageLayout::Orientation orientation;
  page::PageForm form;
  koyomi::BusinessRules rules;  // with business days; none without
  const char* title;
};

class SheetFillTest : public testing::TestWithParam<FillCase> {
 protected:
  QTemporaryDir folder_;
};

// One month on A4: its week rows stretched into the height the heading, the
// legend and the notes leave, so that the month (its table's last row, or its
// notes' last line) reaches down most of the printable height: a table drawn
// in its own proportions left from an eighth to a quarter of these sheets empty.
constexpr double kMostOfTheHeight = 0.9;

TEST_P(SheetFillTest, TheMonthTakesTheSheetsHeightInCalendarCells) {
  const FillCase& sheet = GetParam();
  page::PageRequest request = sample::May2024();
  request.choices.form = sheet.form;
  request.choices.markDays = true;
  request.choices.businessDays = sheet.rules != koyomi::BusinessRules{};
  request.choices.businessRules = sheet.rules;
  const QString path = folder_.filePath(QStringLiteral("fill.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultSheet(printer);
  printer.setPageOrientation(sheet.orientation);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  std::vector<PrintedMonth> printed;
  PrintPage(printer, page::PageModelOf(request), QString::fromUtf8(sheet.title), &printed);
  const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);

  ASSERT_EQ(printed.size(), 1U);
  const std::vector<PdfWord> words = WordsOf(FileToCheck(path));
  if (words.empty()) {
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
    return;
  }
  double lowest = 0;
  for (const PdfWord& word : words) lowest = std::max(lowest, word.box.bottom());
  EXPECT_GE(lowest - printable.top(), kMostOfTheHeight * printable.height())
      << "the month ends " << lowest << " mm down a sheet printable from " << printable.top()
      << " to " << printable.bottom() << " mm";
  EXPECT_LE(lowest, printable.bottom());
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFillTest,
    testing::Values(
        FillCase{{"PortraitClassic"}, QPageLayout::Portrait, page::PageForm::kClassic, {}, ""},
        FillCase{{"PortraitHtml5ShopTitled"},
                 QPageLayout::Portrait,
                 page::PageForm::kHtml5,
                 sample::ShopRules(),
                 "さくら書店 定休日のお知らせ"},
        FillCase{{"PortraitHtml5ClinicTitled"},
                 QPageLayout::Portrait,
                 page::PageForm::kHtml5,
                 sample::ClinicExampleRules(),
                 "さくらクリニック 休診日のお知らせ"},
        FillCase{{"LandscapeClassic"}, QPageLayout::Landscape, page::PageForm::kClassic, {}, ""},
        FillCase{{"LandscapeClassicClinic"},
                 QPageLayout::Landscape,
                 page::PageForm::kClassic,
                 sample::ClinicExampleRules(),
                 ""}),
    CaseName());

// On a sheet far taller than wide, the clinic's month (its marked days' words
// make some rows two lines tall, the empty last one line) grows its week rows
// to one height, as tall as a calendar's cell may be and no taller.
TEST(SheetRowsTest, WeekRowsGrowToOneHeightNoTallerThanACalendarsCell) {
  page::PageRequest request = sample::May2024();
  request.choices.form = page::PageForm::kHtml5;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ClinicExampleRules();
  QImage sheet(600, 4000, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  std::vector<PrintedMonth> printed;
  PaintSheet(painter, sheet.rect(), page::PageModelOf(request), SheetsFor(1), 0, {}, &printed);
  painter.end();
  ASSERT_EQ(printed.size(), 1U);
  const auto& cells = printed[0].cells;
  const double meanColumn = (cells[0][6].right() - cells[0][0].left()) / 7;
  for (std::size_t row = 1; row < cells.size(); ++row) {
    EXPECT_NEAR(cells[row][0].height(), kTallestWeekRow * meanColumn, 0.5) << "row " << row;
  }
  EXPECT_LT(cells[0][0].height(), 0.75 * cells[1][0].height()) << "the weekday row keeps its own";
}

// `text` without its white space: pdftotext breaks a note where the sheet wraps it.
QString Unspaced(QString text) {
  static const QRegularExpression space(QStringLiteral("\\s+"));
  return text.remove(space);
}

struct SheetTextCase : NamedCase {
  QPageLayout::Orientation orientation;
  int months;
};

class SheetTextTest : public testing::TestWithParam<SheetTextCase> {
 protected:
  QTemporaryDir folder_;
};

TEST_P(SheetTextTest, TitleOnceHeadingLegendOnceAndEveryNote) {
  page::PageRequest request = sample::May2024();
  request.choices.form = page::PageForm::kHtml5;
  request.choices.monthCount = GetParam().months;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  const QString title = QStringLiteral("さくらクリニック 休診日のお知らせ");
  const QString text = TextOf(PrintToPdf(folder_, request, GetParam().orientation, title));
  if (text.isEmpty()) {
    EXPECT_TRUE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "no text";
    return;
  }
  const QString whole = Unspaced(text);
  const auto sheets = static_cast<qsizetype>(SheetsFor(GetParam().months).sheets.size());
  EXPECT_EQ(text.count(title), sheets);
  const page::PageModel model = page::PageModelOf(request);
  qsizetype closedLegends = 0;
  for (const page::MonthGrid& month : model.months) {
    EXPECT_TRUE(text.contains(QString::fromStdString(month.heading))) << month.heading;
    for (const std::string& line : month.paperNotes) {
      EXPECT_TRUE(whole.contains(Unspaced(QString::fromStdString(line)))) << line;
    }
    for (const page::LegendEntry& entry : month.legend) {
      if (entry.mark == page::BusinessMark::kClosed) ++closedLegends;
    }
  }
  // The closed days' legend word once a month: the table's own legend is not
  // drawn a second time (no note of these months holds the word alone).
  const std::string_view closedWord = page::StyleOf(page::BusinessMark::kClosed).legendWord;
  const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
  EXPECT_GT(closedLegends, 0);
  EXPECT_EQ(
      words.count(QString::fromUtf8(closedWord.data(), static_cast<qsizetype>(closedWord.size()))),
      closedLegends);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetTextTest,
    testing::Values(SheetTextCase{{"OneMonthPortrait"}, QPageLayout::Portrait, 1},
                    SheetTextCase{{"OneMonthLandscape"}, QPageLayout::Landscape, 1},
                    SheetTextCase{{"ThreeMonthsPortrait"}, QPageLayout::Portrait, 3},
                    SheetTextCase{{"TheYearLandscape"}, QPageLayout::Landscape, 12}),
    CaseName());

// ---- the legend's squares, filled as the cells are ----

struct SquareCase : NamedCase {
  page::BusinessMark mark;
  double filledShare;  // of the square's inside, across
  int whiteSide;       // -1: the left of the inside is white, 1: the right, 0: none
};

class LegendSquareTest : public testing::TestWithParam<SquareCase> {};

// A clinic's May whose legend has the one mark, and no cell marked, painted on
// an A4 picture at 150 dpi: the fill's pixels are the legend square's alone.
TEST_P(LegendSquareTest, TheCellsWordOnItsFillHalfDaysMorningOnTheLeft) {
  page::PageRequest request = sample::May2024();
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ClinicRules();
  page::PageModel model = page::PageModelOf(request);
  page::MonthGrid& month = model.months.at(0);
  std::erase_if(month.legend,
                [](const page::LegendEntry& entry) { return entry.mark != GetParam().mark; });
  ASSERT_EQ(month.legend.size(), 1U) << "the clinic's May has the mark";
  month.paperNotes.clear();
  for (auto& row : month.cells) {
    for (page::GridCell& cell : row) {
      cell.business = page::BusinessMark::kNone;
      cell.businessWord.clear();
    }
  }
  QImage sheet(1240, 1754, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  PaintSheet(painter, sheet.rect(), model, SheetsFor(1), 0);
  painter.end();

  const QColor fill(QString::fromStdString(page::FillOf(month.fills, GetParam().mark)));
  QRect filled;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      if (sheet.pixelColor(x, y) == fill) filled |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(filled.isEmpty()) << "no pixel of " << fill.name().toStdString();
  // The square: its frame's run along the row above the fill, its frame as
  // thick as the run down the fill's left column above it.
  const QColor frame(0x80, 0x80, 0x80);
  const int frameRow = filled.top() - 1;
  int left = filled.left(), right = filled.left();
  while (left > 0 && sheet.pixelColor(left - 1, frameRow) == frame) --left;
  while (right + 1 < sheet.width() && sheet.pixelColor(right + 1, frameRow) == frame) ++right;
  int thickness = 0;
  while (frameRow - thickness >= 0 &&
         sheet.pixelColor(filled.left(), frameRow - thickness) == frame)
    ++thickness;
  const QRect inside(QPoint(left + thickness, filled.top()),
                     QPoint(right - thickness, filled.bottom()));
  // The fill covers its share of the inside across and all of it down.
  EXPECT_NEAR(filled.width(), GetParam().filledShare * inside.width(), 2)
      << filled.width() << " of " << inside.width();
  // The cell's word stands in the square, dark on its fill, as the cells show it.
  int ink = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (sheet.pixelColor(x, y).lightness() < 96) ++ink;
    }
  }
  EXPECT_GT(ink, inside.height()) << "no word in the square";
  // Along the inside's top row, above the word's ink.
  const int top = inside.top();
  const auto shade = [&sheet, top](int x) { return sheet.pixelColor(x, top).name().toStdString(); };
  if (GetParam().whiteSide > 0) {
    EXPECT_EQ(shade(filled.right() + 2), "#ffffff") << "the afternoon is open";
    EXPECT_NE(shade(filled.left() - 1), "#ffffff") << "the frame on the left";
  }
  if (GetParam().whiteSide < 0) {
    EXPECT_EQ(shade(filled.left() - 2), "#ffffff") << "the morning is open";
    EXPECT_NE(shade(filled.right() + 1), "#ffffff") << "the frame on the right";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, LegendSquareTest,
    testing::Values(
        SquareCase{{"ClosedWhole"}, page::BusinessMark::kClosed, 1, 0},
        SquareCase{{"SpecialClosedWhole"}, page::BusinessMark::kSpecialClosed, 1, 0},
        SquareCase{{"MorningClosedLeftHalf"}, page::BusinessMark::kMorningClosed, 0.5, 1},
        SquareCase{{"AfternoonClosedRightHalf"}, page::BusinessMark::kAfternoonClosed, 0.5, -1}),
    CaseName());

}  // namespace
