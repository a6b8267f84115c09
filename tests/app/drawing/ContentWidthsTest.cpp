// How a narrow viewport shares its width out: texts wrapped where Chromium
// may break them, columns grown between their narrowest and natural widths,
// and the page laid out so, the HTML5 months wrapping to rows and the classic
// row staying one line. Widths come from the page's face, never typed in.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <vector>

#include "CaseName.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "drawing/ContentWidths.h"
#include "drawing/PageFont.h"
#include "drawing/PageLayout.h"
#include "page/PageModel.h"

namespace {

// Expected widths are measured with the same metrics that are passed to the code under test, so
// the results hold whatever face the machine supplies.
QFontMetricsF Metrics() {
  return QFontMetricsF(PageFont(false));
}

// The room is given as a sample text instead of a number, because a number would fit only one
// font.
struct WrapCase : NamedCase {
  QString text;
  QString room;  // the line's width is this text's
  QStringList lines;
};

class WrappedLinesTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrappedLinesTest, BreaksWhereChromiumMay) {
  const QFontMetricsF metrics = Metrics();
  // The room goes through LayoutUnits, like the expected extents below, so a text exactly as wide
  // as its room is not pushed over by a rounding difference.
  const double width = LayoutUnits(metrics.horizontalAdvance(GetParam().room));
  EXPECT_EQ(WrappedLines(GetParam().text, width, metrics), GetParam().lines);
}

// A space at a break belongs to neither line. A piece wider than the room is kept whole on a line
// of its own: with no room at all "臨休" still gives two lines of one character, and "abc" stays
// whole in the room of "ab". An opening parenthesis moves down with what follows it, even where it
// would still have fitted on the line above.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedLinesTest,
    testing::Values(
        WrapCase{{"FitsWhole"}, "１２ 休", "１２ 休", {"１２ 休"}},
        WrapCase{{"FullWidthDigitsBreakBetween"}, "１２", "１", {"１", "２"}},
        WrapCase{{"SpaceHangsAtTheBreak"}, "１２ 休", "１２", {"１２", "休"}},
        WrapCase{{"EachLineAsFullAsItFits"},
                 "臨時休業：棚卸し",
                 "臨時休業：棚",
                 {"臨時休業：棚", "卸し"}},
        WrapCase{{"APieceWiderThanTheLineStandsAlone"}, "臨休", "", {"臨", "休"}},
        WrapCase{{"NoBreakAfterAnOpeningParenthesis"}, "26日(日)", "26日(", {"26日", "(日)"}},
        WrapCase{{"LatinWordKeptWhole"}, "abc de", "ab", {"abc", "de"}}),
    CaseName());

// "abc" is the widest piece that cannot be broken, so it sets the least width; the natural width
// is that of the whole line without its last space.
TEST(ContentExtentTest, LeastIsTheWidestPieceNaturalTheWholeLine) {
  const QFontMetricsF metrics = Metrics();
  const ContentExtent extent = ExtentOf(QStringLiteral("abc de "), metrics);
  EXPECT_EQ(extent.least, LayoutUnits(metrics.horizontalAdvance(QStringLiteral("abc"))));
  EXPECT_EQ(extent.natural, LayoutUnits(metrics.horizontalAdvance(QStringLiteral("abc de"))))
      << "the trailing space hangs";
  const ContentExtent digits = ExtentOf(QStringLiteral("３０"), metrics);
  EXPECT_LT(digits.least, digits.natural) << "full-width digits break between them";
}

// Each column is given as its least and natural width, and `widths` lists the results in the same
// order.
struct ColumnCase : NamedCase {
  std::vector<ContentExtent> columns;
  double total;
  std::vector<double> widths;
};

class ColumnWidthsTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnWidthsTest, SharesTheTotalOut) {
  // The doubles are compared exactly, which works because the rows are chosen to give whole
  // numbers.
  EXPECT_EQ(ColumnWidths(GetParam().columns, GetParam().total), GetParam().widths);
}

// Two columns, 10–30 and 20–20: 30 at their narrowest, 50 at their natural.
const std::vector<ContentExtent> kTwoColumns{{10, 30}, {20, 20}};

// Room beyond the natural widths is left unused, and below the least widths the columns exceed the
// total: 25 still gives 10 and 20. In between, each column gets the same fraction of its own
// growth. For a total of 51 the least widths add to 36 and the natural ones to 66, so 15 of 30 is
// to be shared, one half: the columns grow by 10, 5 and 0.
INSTANTIATE_TEST_SUITE_P(
    Totals, ColumnWidthsTest,
    testing::Values(ColumnCase{{"RoomForAllAtNatural"}, kTwoColumns, 60, {30, 20}},
                    ColumnCase{{"ExactlyNatural"}, kTwoColumns, 50, {30, 20}},
                    ColumnCase{{"TooNarrowAllAtLeast"}, kTwoColumns, 25, {10, 20}},
                    // Half of what the natural widths add: only the first adds any.
                    ColumnCase{{"BetweenGrowsByWhatNaturalAdds"}, kTwoColumns, 40, {20, 20}},
                    ColumnCase{
                        {"BetweenInProportion"}, {{10, 30}, {10, 20}, {16, 16}}, 51, {20, 15, 16}}),
    CaseName());

// The least width wins over the room, so in a room of 50 the content takes 100 and overflows.
TEST(FitWidthTest, NaturalWhereItFitsElseTheRoomButNeverBelowLeast) {
  const ContentExtent extent{100, 300};
  EXPECT_EQ(FitWidth(extent, 400), 300);
  EXPECT_EQ(FitWidth(extent, 200), 200);
  EXPECT_EQ(FitWidth(extent, 50), 100);
}

// Two or three months of full-width cells side by side with the shop's days.
page::PageModel SideBySide(page::PageForm form, int count,
                           page::MonthLayout layout = page::MonthLayout::kHorizontal) {
  // Starts from the shared sample and overrides what these tests rely on, so they differ only in
  // form, layout and month count.
  page::PageRequest request = sample::May2024();
  request.choices.encoding = page::PageEncoding::kUtf8;
  request.choices.form = form;
  request.choices.layout = layout;
  request.choices.monthCount = count;
  request.choices.businessDays = true;
  request.choices.businessRules = sample::ShopRules();
  request.fullWidth = true;
  return page::PageModelOf(request);
}

constexpr double kPhone = 360;

TEST(NarrowPageTest, Html5MonthsWrapToRowsAndFitThePhone) {
  const PageLayout layout = LayOutPage(SideBySide(page::PageForm::kHtml5, 2), kPhone);
  ASSERT_EQ(layout.months.size(), 2U);
  // Starting at or below the first month's legend, and not just below its table, shows that the
  // second month is in a new row and covers nothing.
  EXPECT_GE(layout.months[1].table.top(), layout.months[0].legend.bottom());
  EXPECT_EQ(layout.size.width(), kPhone) << "nothing runs off the page";
  for (const PlacedMonth& month : layout.months) EXPECT_LE(month.table.right(), kPhone - 8);
}

TEST(NarrowPageTest, ClassicRowKeepsOneLineAndRunsOffThePhone) {
  const PageLayout layout = LayOutPage(SideBySide(page::PageForm::kClassic, 3), kPhone);
  ASSERT_EQ(layout.months.size(), 3U);
  // Equal tops mean one row. That row is then wider than the viewport, so the page has to report a
  // width greater than the one it was given.
  for (const PlacedMonth& month : layout.months) {
    EXPECT_EQ(month.table.top(), layout.months[0].table.top());
  }
  EXPECT_GT(layout.size.width(), kPhone) << "the row scrolls, as in Chromium";
}

// What a layout's wrapping changes: how many lines of text, each table's size
// and where it stands.
struct Shape {
  std::size_t texts;
  std::vector<QRectF> tables;
  // Compares the text count and the tables in order. QRectF compares its coordinates
  // approximately, so a minute rounding difference does not count as a change.
  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const PageLayout& layout) {
  Shape shape{layout.texts.size(), {}};
  for (const PlacedMonth& month : layout.months) shape.tables.push_back(month.table);
  return shape;
}

struct NaturalCase : NamedCase {
  page::PageForm form;
  int count;
  page::MonthLayout layout;
};

class NaturalPageWidthTest : public testing::TestWithParam<NaturalCase> {};

// Pins the natural width from both sides: at that width the layout equals the one with ample room,
// and one unit less must change it. A result that is too small fails the first check, and one that
// is too large by a unit or more fails the second. As Shape includes positions, the first check
// also requires that spare room moves no table.
TEST_P(NaturalPageWidthTest, NothingWrapsAtItAndSomethingDoesBelowIt) {
  const page::PageModel model = SideBySide(GetParam().form, GetParam().count, GetParam().layout);
  const double natural = NaturalPageWidth(model);
  // Wide enough for anything.
  const Shape unwrapped = ShapeOf(LayOutPage(model, 10 * natural));
  EXPECT_EQ(ShapeOf(LayOutPage(model, natural)), unwrapped);
  EXPECT_NE(ShapeOf(LayOutPage(model, natural - 1)), unwrapped);
}

// Both page forms are tried with a single month and with three in a row, since the widths of
// months side by side add up and a single month's do not.
INSTANTIATE_TEST_SUITE_P(
    Pages, NaturalPageWidthTest,
    testing::Values(
        NaturalCase{{"ClassicOneMonth"}, page::PageForm::kClassic, 1, page::MonthLayout::kVertical},
        NaturalCase{{"Html5OneMonth"}, page::PageForm::kHtml5, 1, page::MonthLayout::kVertical},
        NaturalCase{
            {"ClassicThreeInARow"}, page::PageForm::kClassic, 3, page::MonthLayout::kHorizontal},
        NaturalCase{
            {"Html5ThreeInARow"}, page::PageForm::kHtml5, 3, page::MonthLayout::kHorizontal}),
    CaseName());

}  // namespace
