/*
 * Drives the calendar control through its setters, mouse, keyboard and tooltip events, and checks
 * the resulting date, cell texts and rendered pixels. The date each calendar takes as today is
 * injected, mostly 15 May 2024, so the expected grids do not depend on the day of the run. Rules
 * with several cases are tables of named rows fed to one parameterised test. The colour tests
 * share a fixture that grabs one image during set-up and then only read from it, finding cells by
 * their text so that the same checks hold for either first weekday.
 */
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include "CaseName.h"
#include "app/TestPalettes.h"
#include "controls/TCalendar.h"
#include "look/CalendarColours.h"
#include "runtime/RunTime.h"

namespace {

using namespace std::chrono;

// The lambda captures the date by value, because the calendar keeps the callback beyond this call.
// The calendar is returned as a temporary, so it is built directly in the caller's variable and no
// widget has to be copied or moved.
TCalendar MakeCalendar(year_month_day today) {
  return TCalendar([today] { return today; }, WeekdayNames::FromLocale(QLocale(QLocale::Japanese)));
}

// Chrono keeps the three parts as given and does not normalise them, so a calendar left on 31
// April would show up as that date in a failed comparison instead of turning into 1 May.
year_month_day DateOf(const TCalendar& c) {
  return year{c.Year()} / month{unsigned(c.Month())} / day{unsigned(c.Day())};
}

// One assignment and the date it must leave. Where `fails` is true, `expected` repeats `start`,
// because a refused assignment must not change the date.
struct AssignCase : NamedCase {
  year_month_day start;
  std::function<void(TCalendar&)> assign;
  year_month_day expected;
  bool fails;
};

class CalendarAssignTest : public testing::TestWithParam<AssignCase> {};

TEST_P(CalendarAssignTest, FollowsTheAssignmentRules) {
  const AssignCase& c = GetParam();
  TCalendar calendar = MakeCalendar(c.start);
  if (c.fails) {
    try {
      c.assign(calendar);
      // FAIL() returns from the test body, so the date check below is skipped when no error comes.
      // Only ConvertError is caught; another exception type leaves the body and fails the test.
      FAIL() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), "日付に変換できない値が渡されました");
    }
  } else {
    c.assign(calendar);
  }
  // Reached after a caught error too, which is what proves that a refused value was not half
  // applied.
  EXPECT_EQ(DateOf(calendar), c.expected);
}

// Mid-month, so that a step of one day or one week in either direction stays in May: 8, 14, 16 and
// 22 all exist.
constexpr year_month_day kMay15 = 2024y / May / 15;

// The rows cover three outcomes. A value that makes a real date is taken; a year of zero or less
// and a month outside 1 to 12 are ignored without an error; a year above 9999, or a date that does
// not exist, raises ConvertError. Month 4 on 31 May would be 31 April, so it fails, and 29
// February moves to 2000 but not to 2023, which is no leap year.
INSTANTIATE_TEST_SUITE_P(
    Rules, CalendarAssignTest,
    testing::Values(
        AssignCase{{"YearKeepsMonthAndDay"},
                   kMay15,
                   [](TCalendar& c) { c.SetYear(1999); },
                   1999y / May / 15,
                   false},
        AssignCase{
            {"YearZeroIsIgnored"}, kMay15, [](TCalendar& c) { c.SetYear(0); }, kMay15, false},
        AssignCase{
            {"NegativeYearIsIgnored"}, kMay15, [](TCalendar& c) { c.SetYear(-3); }, kMay15, false},
        AssignCase{
            {"SmallYearIsTaken"}, kMay15, [](TCalendar& c) { c.SetYear(2); }, 2y / May / 15, false},
        AssignCase{
            {"YearPast9999Fails"}, kMay15, [](TCalendar& c) { c.SetYear(10000); }, kMay15, true},
        AssignCase{{"MonthKeepsYearAndDay"},
                   kMay15,
                   [](TCalendar& c) { c.SetMonth(12); },
                   2024y / December / 15,
                   false},
        AssignCase{
            {"MonthZeroIsIgnored"}, kMay15, [](TCalendar& c) { c.SetMonth(0); }, kMay15, false},
        AssignCase{{"MonthThirteenIsIgnored"},
                   kMay15,
                   [](TCalendar& c) { c.SetMonth(13); },
                   kMay15,
                   false},
        AssignCase{{"Day31IntoA30DayMonthFails"},
                   2024y / May / 31,
                   [](TCalendar& c) { c.SetMonth(4); },
                   2024y / May / 31,
                   true},
        AssignCase{{"Day30IntoFebruaryFails"},
                   2024y / January / 30,
                   [](TCalendar& c) { c.SetMonth(2); },
                   2024y / January / 30,
                   true},
        AssignCase{{"LeapDayIntoACommonYearFails"},
                   2024y / February / 29,
                   [](TCalendar& c) { c.SetYear(2023); },
                   2024y / February / 29,
                   true},
        AssignCase{{"LeapDayIntoALeapYear"},
                   2024y / February / 29,
                   [](TCalendar& c) { c.SetYear(2000); },
                   2000y / February / 29,
                   false},
        AssignCase{{"EqualValueChangesNothingEvenWhenBad"},
                   2024y / May / 31,
                   [](TCalendar& c) { c.SetMonth(5); },
                   2024y / May / 31,
                   false}),
    CaseName());

// Row 0 holds the weekday names and rows 1 to 6 the weeks. With Sunday first, 1 May stands in
// column 3, so day d is at offset d + 2 from the start of row 1: the 31st has offset 33, which is
// four full weeks and column 5, hence row 5.
TEST(CalendarTest, TakesTodayAndShowsItsMonth) {
  const TCalendar calendar = MakeCalendar(kMay15);
  EXPECT_EQ(DateOf(calendar), kMay15);
  EXPECT_EQ(calendar.StartOfWeek(), 0);
  // CellText gives the names as Shift-JIS bytes, while DisplayText, used further down, gives
  // Unicode text.
  EXPECT_EQ(calendar.CellText(0, 0), "\x93\xFA");  // 日 heads the first column
  EXPECT_EQ(calendar.CellText(2, 0), "\x89\xCE");  // 火
  EXPECT_EQ(calendar.CellText(3, 1), "1");         // 1 May 2024 is a Wednesday
  EXPECT_EQ(calendar.CellText(5, 5), "31");
  EXPECT_EQ(calendar.CellText(0, 6), "");
}

TEST(CalendarTest, EqualCellsWithOnePixelGridLines) {
  TCalendar calendar = MakeCalendar(kMay15);
  calendar.resize(281, 177);
  const QRect first = calendar.CellRect(0, 0);
  EXPECT_EQ(first.size(), calendar.CellRect(6, 6).size());

  const QImage image = calendar.grab().toImage();
  // The palette's line colour, darkened where it would not show on the cells.
  const QRgb line = CalendarColours::From(calendar.palette()).line.rgb();
  const int y = first.height() + first.height() / 4;  // inside row 1, away from any text
  EXPECT_EQ(image.pixel(first.width(), y), line) << "a line between columns 0 and 1";
  EXPECT_NE(image.pixel(first.width() + 1, y), line) << "one pixel wide";
  // Multiplying the first cell's height finds a lower row only because the cells are equal in
  // size, as checked above. The line takes the first pixel of the next cell, and the pixel after
  // it must already be cell.
  EXPECT_EQ(image.pixel(3, 2 * first.height()), line) << "a line between rows 1 and 2";
  EXPECT_NE(image.pixel(3, 2 * first.height() + 1), line);
}

// For a cell without a day, `expectedDay` is 15, the day the calendar started on.
struct ClickCase : NamedCase {
  int column, row;
  int expectedDay;
};

class CalendarClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(CalendarClickTest, SelectsOnlyDayCells) {
  TCalendar calendar = MakeCalendar(kMay15);
  calendar.resize(281, 177);
  calendar.show();
  QTest::mouseClick(&calendar, Qt::LeftButton, {},
                    calendar.CellRect(GetParam().column, GetParam().row).center());
  EXPECT_EQ(calendar.Day(), GetParam().expectedDay);
  // A click on a blank cell must not slip into April or June either, which the day alone might not
  // show.
  EXPECT_EQ(calendar.Month(), 5);
}

// With Sunday first, a cell's day is 7 * (row - 1) + column - 2. Cell (4, 4) gives 23 and (5, 5)
// gives 31, while (0, 1) gives -2 and (3, 6) gives 36, neither of them a day in May.
INSTANTIATE_TEST_SUITE_P(Cells, CalendarClickTest,
                         testing::Values(ClickCase{{"DayCell"}, 4, 4, 23},
                                         ClickCase{{"LastDay"}, 5, 5, 31},
                                         ClickCase{{"HeadingRow"}, 3, 0, 15},
                                         ClickCase{{"EmptyCellBeforeTheFirst"}, 0, 1, 15},
                                         ClickCase{{"EmptyLastRow"}, 3, 6, 15}),
                         CaseName());

// Only the day is listed, since no key may change the month or year; the test takes those from
// `start`.
struct KeyCase : NamedCase {
  year_month_day start;
  Qt::Key key;
  unsigned expectedDay;
};

class CalendarKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(CalendarKeyTest, MovesTheDayWithinTheMonth) {
  TCalendar calendar = MakeCalendar(GetParam().start);
  // QTest hands the key to the widget itself, so the calendar needs neither focus nor a visible
  // window.
  QTest::keyClick(&calendar, GetParam().key);
  EXPECT_EQ(DateOf(calendar),
            GetParam().start.year() / GetParam().start.month() / day{GetParam().expectedDay});
}

// A step that would leave the month is dropped whole, not cut short at its edge: Up from the 3rd
// stays on 3 instead of going to 1, and Down from the 27th stays on 27 instead of going to 31.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarKeyTest,
    testing::Values(KeyCase{{"RightIsTomorrow"}, kMay15, Qt::Key_Right, 16},
                    KeyCase{{"LeftIsYesterday"}, kMay15, Qt::Key_Left, 14},
                    KeyCase{{"UpIsAWeekEarlier"}, kMay15, Qt::Key_Up, 8},
                    KeyCase{{"DownIsAWeekLater"}, kMay15, Qt::Key_Down, 22},
                    KeyCase{{"HomeIsTheFirst"}, kMay15, Qt::Key_Home, 1},
                    KeyCase{{"EndIsTheLast"}, 2024y / February / 3, Qt::Key_End, 29},
                    KeyCase{{"LeftStopsAtTheFirst"}, 2024y / May / 1, Qt::Key_Left, 1},
                    KeyCase{{"UpStopsInTheFirstWeek"}, 2024y / May / 3, Qt::Key_Up, 3},
                    KeyCase{{"RightStopsAtTheLast"}, 2024y / April / 30, Qt::Key_Right, 30},
                    KeyCase{{"DownStopsInTheLastWeek"}, 2024y / May / 27, Qt::Key_Down, 27}),
    CaseName());

// ---- colours, by weekday, in light and dark ----

struct LookCase : NamedCase {
  // A function and not a palette, so that the palette is built in SetUp and not while the cases
  // are being registered.
  QPalette (*palette)();
  int startOfWeek;
};

// May 2024, 15th selected, drawn under the row's palette and first weekday.
class CalendarLookTest : public testing::TestWithParam<LookCase> {
 protected:
  void SetUp() override {
    calendar_.setPalette(GetParam().palette());
    // Strokes wide enough to hold pixels of the ink itself, not only its
    // anti-aliased edges.
    QFont font = calendar_.font();
    font.setPixelSize(20);
    font.setBold(true);
    calendar_.setFont(font);
    calendar_.resize(281, 177);
    calendar_.SetStartOfWeek(GetParam().startOfWeek);
    // Everything that affects the drawing has to be set before this grab. The cell lookups ask the
    // live calendar, so a test that changed it afterwards would compare new positions with an old
    // image.
    image_ = calendar_.grab().toImage();
    colours_ = CalendarColours::From(calendar_.palette());
  }

  // Looks in the heading row or in the six week rows, never in both, and compares the whole text,
  // so "1" does not match "11". When nothing matches it records a failure and returns an empty
  // rectangle, in which PixelsOf counts nothing.
  QRect CellOf(const QString& text, bool inHeading) const {
    for (int row = inHeading ? 0 : 1; row < (inHeading ? 1 : 7); ++row) {
      for (int column = 0; column < 7; ++column) {
        if (calendar_.DisplayText(column, row) == text) return calendar_.CellRect(column, row);
      }
    }
    ADD_FAILURE() << "no cell " << text.toStdString();
    return {};
  }

  // Counts exact matches only, so blended edge pixels are left out. The first column and row of
  // pixels are skipped because the grid lines lie there; QRect's bottom() and right() are
  // inclusive, hence the <=.
  int PixelsOf(const QRect& cell, const QColor& colour) const {
    int count = 0;
    for (int y = cell.top() + 1; y <= cell.bottom(); ++y) {
      for (int x = cell.left() + 1; x <= cell.right(); ++x)
        count += image_.pixel(x, y) == colour.rgb();
    }
    return count;
  }

  // Two pixels in from the corner is past the grid line and still short of the centre, where the
  // text is.
  QColor BackgroundOf(const QRect& cell) const {
    return image_.pixelColor(cell.topLeft() + QPoint(2, 2));
  }

  // The cell's text is drawn in `ink` (and in no other of the calendar's inks),
  // readably on the cell's background.
  void ExpectInk(const QRect& cell, const QColor& ink, const std::vector<QColor>& others,
                 const std::string& what) const {
    EXPECT_GT(PixelsOf(cell, ink), 0) << what;
    for (const QColor& other : others) {
      // A palette may give two roles the same colour, or an ink the colour of this cell's fill.
      // Counting such a colour would fail a correctly drawn cell.
      if (other == ink || other == BackgroundOf(cell)) continue;
      EXPECT_EQ(PixelsOf(cell, other), 0) << what << " has " << other.name().toStdString();
    }
    EXPECT_GE(ContrastRatio(ink, BackgroundOf(cell)), kMinimumContrast) << what;
  }

  TCalendar calendar_ = MakeCalendar(kMay15);
  QImage image_;
  CalendarColours colours_;
};

TEST_P(CalendarLookTest, SundaysAndHolidaysRedSaturdaysBlueOthersInText) {
  // 5 May 2024 is a Sunday as well as a holiday, which makes the 6th a substitute holiday. The 4th
  // is a Saturday but also a holiday, so it is listed here and not among the blue days.
  const std::set<int> red{3, 4, 5, 6, 12, 19, 26};  // 憲法記念日 to 振替休日, the Sundays
  const std::set<int> blue{11, 18, 25};
  const std::vector<QColor> inks{colours_.text, colours_.sunday, colours_.saturday,
                                 colours_.selection.text};
  for (int d = 1; d <= 31; ++d) {
    const QRect cell = CellOf(QString::number(d), false);
    // The order gives the priority: selection first, then holiday or Sunday, then Saturday.
    const QColor ink = d == 15         ? colours_.selection.text
                       : red.count(d)  ? colours_.sunday
                       : blue.count(d) ? colours_.saturday
                                       : colours_.text;
    ExpectInk(cell, ink, inks, "May " + std::to_string(d));
  }
  EXPECT_EQ(BackgroundOf(CellOf("15", false)).rgb(), colours_.selection.background.rgb());
  // ExpectInk skips inks that equal the expected one, so without these two checks a palette with
  // red or blue equal to the text colour would pass unnoticed.
  EXPECT_NE(colours_.sunday, colours_.text);
  EXPECT_NE(colours_.saturday, colours_.text);
}

TEST_P(CalendarLookTest, WeekdayRowHasRedSundayAndBlueSaturday) {
  const std::vector<QColor> inks{colours_.headingText, colours_.headingSunday,
                                 colours_.headingSaturday};
  for (const char* name : {"月", "火", "水", "木", "金"}) {
    ExpectInk(CellOf(QString::fromUtf8(name), true), colours_.headingText, inks, name);
  }
  ExpectInk(CellOf("日", true), colours_.headingSunday, inks, "日");
  ExpectInk(CellOf("土", true), colours_.headingSaturday, inks, "土");
}

TEST_P(CalendarLookTest, GridLinesShowOnDaysAndWeekdays) {
  // One heading cell and one day cell, as their backgrounds may differ and the line has to stand
  // out on both. Column 1 is used because its left edge is a line between two columns.
  for (int row : {0, 3}) {
    const QRect cell = calendar_.CellRect(1, row);
    const QColor line = image_.pixelColor(cell.left(), cell.top() + cell.height() / 4);
    EXPECT_EQ(line.rgb(), colours_.line.rgb()) << "row " << row;
    EXPECT_GE(ContrastRatio(line, BackgroundOf(cell)), kMinimumLineContrast) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, CalendarLookTest,
                         testing::Values(LookCase{{"Light"}, LightPalette, 0},
                                         LookCase{{"LightMondayFirst"}, LightPalette, 1},
                                         LookCase{{"Dark"}, DarkPalette, 0},
                                         LookCase{{"DarkMondayFirst"}, DarkPalette, 1}),
                         CaseName());

// ---- what changes with the first weekday ----

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  // Returning false passes each event on, so the calendar still paints while it is being counted.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

TEST(CalendarTest, MondayFirstRedrawsTheGrid) {
  TCalendar calendar = MakeCalendar(kMay15);
  calendar.resize(281, 177);
  calendar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  QTest::qWait(50);  // the first paint is over
  PaintCounter counter;
  // Installed only after the first paint, so that a count above zero comes from the change of
  // weekday.
  calendar.installEventFilter(&counter);

  calendar.SetStartOfWeek(1);
  // A repaint is normally queued, not done inside the setter, so the event loop has to run before
  // the count can rise.
  EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.paints > 0; }));
  EXPECT_EQ(calendar.DisplayText(0, 0), "月");
  EXPECT_EQ(calendar.DisplayText(6, 0), "日");
  EXPECT_EQ(calendar.CellText(2, 1), "1") << "1 May 2024, a Wednesday, in the third column";
  EXPECT_EQ(calendar.Weekday(6), Sunday);
  calendar.SetStartOfWeek(8);  // taken modulo 7
  EXPECT_EQ(calendar.StartOfWeek(), 1);
  EXPECT_EQ(calendar.CellText(2, 1), "1");
}

TEST(CalendarTest, HolidayNameIsTheCellsTooltip) {
  TCalendar calendar = MakeCalendar(kMay15);
  calendar.resize(281, 177);
  calendar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  // Sends the tooltip event directly, without the usual hover delay. sendEvent returns after the
  // event is handled, so the tooltip can be checked at once.
  const auto hover = [&calendar](int column, int row) {
    const QPoint at = calendar.CellRect(column, row).center();
    QHelpEvent help(QEvent::ToolTip, at, calendar.mapToGlobal(at));
    QApplication::sendEvent(&calendar, &help);
  };
  hover(5, 1);  // 3 May
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "憲法記念日");
  hover(1, 2);  // 6 May
  EXPECT_EQ(QToolTip::text(), "振替休日");
  EXPECT_EQ(calendar.HolidayText(1, 2), "振替休日");
  hover(2, 2);  // 7 May, an ordinary day
  // Qt hides a tooltip after a short delay, so its absence has to be waited for.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  EXPECT_EQ(calendar.HolidayText(2, 2), "");
}

}  // namespace
