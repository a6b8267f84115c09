// The window's rules that need no window: where it goes on the screen, which
// encoding an existing page has, the weekday names and the error box's width.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTemporaryDir>

#include "CaseName.h"
#include "dialogs/ErrorBox.h"
#include "runtime/ExistingPageEncoding.h"
#include "runtime/WeekdayNames.h"
#include "runtime/WindowPlacement.h"

namespace {

// Rectangles are {x, y, width, height}, so {345, 227, 467, 323} has its right edge at 812 and its
// lower edge at 550. On an area of 911 x 493 the width still fits and x stays 345, but the height
// does not, so y becomes 493 - 323 = 170.
struct PlacementCase : NamedCase {
  QRect frame, available;
  // Top-left corner of the frame in the same coordinates as `available`, which need not start at
  // 0: on a screen that begins at x = 1366, a frame at 345 moves to 1366 and keeps its y of 227.
  QPoint expected;
};

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, KeepsTheDesignedPlaceOrMovesTheLeast) {
  const QPoint placed = FittedFramePosition(GetParam().frame, GetParam().available);
  EXPECT_EQ(placed, GetParam().expected);
  // Placement only moves the frame, so the checked rectangle is the returned corner with the size
  // unchanged.
  const QRect moved(placed, GetParam().frame.size());
  // A frame larger than the area can't be contained in it. For 467 x 323 on 400 x 300 only the
  // corner is checked: it lands on the area's own corner, {0, 24}, which leaves the overhang at
  // the right and bottom and keeps the title bar in view.
  if (GetParam().frame.width() <= GetParam().available.width() &&
      GetParam().frame.height() <= GetParam().available.height()) {
    EXPECT_TRUE(GetParam().available.contains(moved)) << "the whole frame is on the screen";
  }
}

// The window's frame is about 467 x 323 logical pixels at any scale; a 1366 x 768 screen
// less a 28-pixel panel is 911 x 493 of them at 150 % and 683 x 370 at 200 %.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    testing::Values(
        PlacementCase{
            {"FitsAtTheDesignedPlace"}, {345, 227, 467, 323}, {0, 0, 1366, 740}, {345, 227}},
        PlacementCase{
            {"Scale150OnA1366x768Screen"}, {345, 227, 467, 323}, {0, 0, 911, 493}, {345, 170}},
        PlacementCase{
            {"Scale200OnA1366x768Screen"}, {345, 227, 467, 323}, {0, 0, 683, 370}, {216, 47}},
        PlacementCase{
            {"PanelOnTheLeftAndTop"}, {345, 227, 467, 323}, {400, 250, 1000, 700}, {400, 250}},
        PlacementCase{
            {"SecondScreenToTheRight"}, {345, 227, 467, 323}, {1366, 0, 1920, 1040}, {1366, 227}},
        PlacementCase{
            {"ScreenSmallerThanTheWindow"}, {345, 227, 467, 323}, {0, 24, 400, 300}, {0, 24}}),
    CaseName());

struct SizingCase : NamedCase {
  QRect frame, available;
  // This limit wins over the free area: 600 x 500 on 400 x 300 with a least size of 450 x 320
  // gives 450 x 320, which overhangs by 50 and 20.
  QSize smallest;
  QRect expected;
};

class FittedFrameTest : public testing::TestWithParam<SizingCase> {};

TEST_P(FittedFrameTest, ShrinksToTheFreeAreaButNotBelowTheLeast) {
  // Size and position are compared together, since a shrunk frame may also have to move. A width
  // of 700 is cut to 683, and x then has to go from 500 to 0, while y = 20 and height 300 stay
  // because 320 is within 370.
  EXPECT_EQ(FittedFrame(GetParam().frame, GetParam().available, GetParam().smallest),
            GetParam().expected);
}

// The save dialog grew to 1368 x 936 device pixels at 200 %: 684 x 468 of the 683 x 370
// logical pixels a 1366 x 768 screen less its panel has.
INSTANTIATE_TEST_SUITE_P(Screens, FittedFrameTest,
                         testing::Values(SizingCase{{"FitsAsItIs"},
                                                    {100, 50, 400, 300},
                                                    {0, 0, 1366, 740},
                                                    {200, 100},
                                                    {100, 50, 400, 300}},
                                         SizingCase{{"SaveDialogAt200OnA1366x768Screen"},
                                                    {0, 0, 684, 468},
                                                    {0, 0, 683, 370},
                                                    {300, 250},
                                                    {0, 0, 683, 370}},
                                         SizingCase{{"NarrowerOnlyAndMovedLeft"},
                                                    {500, 20, 700, 300},
                                                    {0, 0, 683, 370},
                                                    {300, 250},
                                                    {0, 20, 683, 300}},
                                         SizingCase{{"PanelAtTheTop"},
                                                    {0, 0, 600, 500},
                                                    {0, 28, 911, 484},
                                                    {300, 250},
                                                    {0, 28, 600, 484}},
                                         SizingCase{{"NotBelowItsLeast"},
                                                    {0, 0, 600, 500},
                                                    {0, 0, 400, 300},
                                                    {450, 320},
                                                    {0, 0, 450, 320}}),
                         CaseName());

// A plain test beside the parameterized ones of the same name: those run as
// "Screens/WindowPlacementTest", so a filter on "WindowPlacementTest.*" picks only this one.
TEST(WindowPlacementTest, FrameMarginsAreTheKnownOnesOrAnAllowance) {
  // Margins are left, top, right, bottom. A set with every side positive is kept even where a side
  // is below the allowance of 4.
  EXPECT_EQ(ExpectedFrameMargins({1, 30, 1, 1}, 20, 4), QMargins(1, 30, 1, 1));
  // An empty set counts as unknown: each side gets 4 and the top 20 + 4 = 24.
  EXPECT_EQ(ExpectedFrameMargins({}, 20, 4), QMargins(4, 24, 4, 4));
  // What Qt guesses under Wine at 200 % before the window is shown.
  EXPECT_EQ(ExpectedFrameMargins({-1, 20, -1, -1}, 20, 4), QMargins(4, 24, 4, 4));
  // With -1 and 0 among the sides the set is not taken as known, so even the 2 is raised to 4; the
  // top stays 30 because that is more than 24.
  EXPECT_EQ(ExpectedFrameMargins({-1, 30, 2, 0}, 20, 4), QMargins(4, 30, 4, 4))
      << "each side at least the allowance, a taller title bar kept";
}

struct EncodingCase : NamedCase {
  // Raw bytes of the page. A \x escape swallows every hex digit after it, so a digit of the text
  // must not follow one directly; the space before the month's 5 keeps them apart.
  QByteArray bytes;
  // True when the bytes are only the start of a longer page. A last character that is incomplete
  // is then no evidence against UTF-8: E5 B9 B4 E5 B9 is UTF-8 with true and Shift_JIS with false.
  bool cut;
  page::PageEncoding expected;
};

class ExistingPageEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(ExistingPageEncodingTest, Utf8OnlyForValidUtf8WithNonAsciiBytes) {
  // Validity is strict: ED A0 80 would decode to the surrogate U+D800 and C0 AF is a two-byte form
  // of "/", so neither counts as UTF-8. Shift_JIS is the answer for whatever is not shown to be
  // UTF-8, plain ASCII and empty input included.
  EXPECT_EQ(EncodingOfPage(GetParam().bytes, GetParam().cut), GetParam().expected);
}

using page::PageEncoding;
INSTANTIATE_TEST_SUITE_P(
    Pages, ExistingPageEncodingTest,
    testing::Values(
        EncodingCase{{"Utf8Page"},
                     "<P align=\"left\">2024\xE5\xB9\xB4 5\xE6\x9C\x88</P>\r\n",
                     false,
                     PageEncoding::kUtf8},
        EncodingCase{{"Utf8Emoji"}, "\xF0\x9F\x8E\x84", false, PageEncoding::kUtf8},
        EncodingCase{{"ShiftJisPage"},
                     "<P align=\"left\">2024\x94\x4E 5\x8C\x8E</P>\r\n",
                     false,
                     PageEncoding::kShiftJis},
        // ｱｲ in Shift_JIS happens to be two UTF-8 continuation bytes: still no UTF-8.
        EncodingCase{{"ShiftJisHalfWidthKana"}, "\xB1\xB2", false, PageEncoding::kShiftJis},
        EncodingCase{{"AsciiOnly"}, "<TABLE border=\"1\">\r\n", false, PageEncoding::kShiftJis},
        EncodingCase{{"Empty"}, "", false, PageEncoding::kShiftJis},
        EncodingCase{{"EncodedSurrogate"}, "\xED\xA0\x80", false, PageEncoding::kShiftJis},
        EncodingCase{{"OverlongSlash"}, "\xC0\xAF", false, PageEncoding::kShiftJis},
        EncodingCase{
            {"CutAtTheEndOfTheFile"}, "\xE5\xB9\xB4\xE5\xB9", false, PageEncoding::kShiftJis},
        EncodingCase{
            {"CutWhereTheJudgedStartEnds"}, "\xE5\xB9\xB4\xE5\xB9", true, PageEncoding::kUtf8}),
    CaseName());

TEST(ExistingPageEncodingTest, FilesAreJudgedByTheirBytes) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // No value means there is no page to judge, which differs from an empty page: EncodingOfPage
  // answers Shift_JIS for that.
  EXPECT_EQ(EncodingOfFile(folder.filePath("missing.htm")), std::nullopt);
  EXPECT_EQ(EncodingOfFile(folder.path()), std::nullopt) << "a folder is no page";

  QFile utf8(folder.filePath("utf8.htm"));
  ASSERT_TRUE(utf8.open(QIODevice::WriteOnly));
  // A long page whose first megabyte ends inside a character.
  utf8.write(QByteArray((1 << 20) - 1, 'a') + "\xE5\xB9\xB4");
  // Closing flushes the buffered bytes, so that the judging below sees the whole file.
  utf8.close();
  // The letters fill 1,048,575 bytes, so E5 is the last byte of the first megabyte and B9 B4 lie
  // beyond it. That character is the sole sign of UTF-8: if its cut-off start were ignored, the
  // rest would be ASCII and the answer Shift_JIS.
  EXPECT_EQ(EncodingOfFile(utf8.fileName()), PageEncoding::kUtf8);
}

struct FullNameCase : NamedCase {
  QLocale locale;
  // Sunday comes first, at index 0, unlike Qt's own day numbers, where Monday is 1 and Sunday 7.
  // The strings are UTF-8.
  std::array<const char*, 7> full;
};

class FullWeekdayNamesTest : public testing::TestWithParam<FullNameCase> {};

TEST_P(FullWeekdayNamesTest, TakesTheLocalesLongNamesOrFallsBack) {
  // The locale is passed in, so the result doesn't hang on the machine's settings. Korean names
  // have no Shift_JIS form, and the English ones stand in for all seven days.
  const WeekdayNames names = WeekdayNames::FromLocale(GetParam().locale);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(names.Full()[i], QString::fromUtf8(GetParam().full[i])) << "day " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, FullWeekdayNamesTest,
                         testing::Values(FullNameCase{{"Japanese"},
                                                      QLocale(QLocale::Japanese),
                                                      {"日曜日", "月曜日", "火曜日", "水曜日",
                                                       "木曜日", "金曜日", "土曜日"}},
                                         FullNameCase{{"English"},
                                                      QLocale(QLocale::English),
                                                      {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"}},
                                         FullNameCase{{"KoreanCannotBeWrittenInShiftJis"},
                                                      QLocale(QLocale::Korean),
                                                      {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"}}),
                         CaseName());

TEST(ErrorBoxWidthTest, CaptionWidthHoldsTheCaptionAndTheTitleBarsButtons) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  // Measured with the same bold font that is passed on below, since the bounds are relative to
  // this width and hold for whatever font the test runs with.
  const int text = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Make Sorvane"));
  const int width = ErrorBox::CaptionWidth(QStringLiteral("Make Sorvane"), bold, 20);
  // The 20 is the value given to CaptionWidth as its last argument. For a caption 90 pixels wide,
  // results from 150 to 289 pass.
  EXPECT_GE(width, text + 3 * 20) << "the icon, the close button and margins";
  EXPECT_LT(width, text + 10 * 20) << "no wider than needed";
}

}  // namespace
