/*
 * Exercises the calendar widget from the outside, through its setters, simulated clicks and key
 * presses, cell texts and painted pixels. The tests build their widget with MakeCalendar, which
 * pins both the current date and the weekday names, so the results depend on neither the clock nor
 * the locale of the machine. The assignment, click and key groups are tables of cases run by one
 * parameterised body each. After the action the body compares the selected date with the expected
 * one, and where input must be ignored the expected date is simply the starting date.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <functional>

#include "CaseName.h"
#include "RunTime.h"
#include "TCalendar.h"

namespace {

using namespace std::chrono;

// The date goes in as a callable, since the widget asks for today rather than being told it. The
// widget is returned as a temporary, which needs no copy or move, neither of which a QWidget has.
TCalendar MakeCalendar(year_month_day today) {
  return TCalendar([today] { return today; }, WeekdayNames::FromLocale(QLocale(QLocale::Japanese)));
}

// The month and day constructors of chrono take unsigned, hence the casts. Nothing is validated
// here, so an impossible date such as 31 April would show up as a mismatch in the comparison.
year_month_day DateOf(const TCalendar& c) {
  return year{c.Year()} / month{unsigned(c.Month())} / day{unsigned(c.Day())};
}

struct AssignCase : NamedCase {
  year_month_day start;
  std::function<void(TCalendar&)> assign;
  year_month_day expected;
  // Separates the two ways of refusing a value: true means ConvertError is thrown, false with
  // `expected` equal to `start` means the value is silently ignored.
  bool fails;
};

class CalendarAssignTest : public testing::TestWithParam<AssignCase> {};

TEST_P(CalendarAssignTest, FollowsTheAssignmentRules) {
  const AssignCase& c = GetParam();
  TCalendar calendar = MakeCalendar(c.start);
  if (c.fails) {
    try {
      c.assign(calendar);
      // FAIL returns from the test body, so the date check at the end is skipped when the error
      // did not come.
      FAIL() << "no error";
    } catch (const ConvertError& e) {
      EXPECT_STREQ(e.what(), "日付に変換できない値が渡されました");
    }
  } else {
    c.assign(calendar);
  }
  // Reached after a caught error too: a failed assignment has to leave the old date whole, not
  // half changed.
  EXPECT_EQ(DateOf(calendar), c.expected);
}

// Day 15 exists in every month, so changing the year or month from here cannot fail for want of
// the day.
constexpr year_month_day kMay15 = 2024y / May / 15;

// A month out of range is ignored (13 leaves 15 May), but a valid month that lacks the current day
// throws: 31 May with month 4 would be 31 April. Nothing is clamped to the month's last day. Leap
// years follow the same rule, 29 February passing to 2000 but not to 2023.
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

TEST(CalendarTest, TakesTodayAndShowsItsMonth) {
  const TCalendar calendar = MakeCalendar(kMay15);
  EXPECT_EQ(DateOf(calendar), kMay15);
  EXPECT_EQ(calendar.StartOfWeek(), 0);
  EXPECT_EQ(calendar.CellText(0, 0), "\x93\xFA");  // 日 heads the first column
  EXPECT_EQ(calendar.CellText(2, 0), "\x89\xCE");  // 火
  EXPECT_EQ(calendar.CellText(3, 1), "1");         // 1 May 2024 is a Wednesday
  // Row 0 holds the headings, and 1 May stands in column 3 of row 1. Day 31 is 30 cells further,
  // at offset 33 = 4 * 7 + 5, hence row 5, column 5.
  EXPECT_EQ(calendar.CellText(5, 5), "31");
  EXPECT_EQ(calendar.CellText(0, 6), "");
}

TEST(CalendarTest, EqualCellsWithOnePixelGridLines) {
  TCalendar calendar = MakeCalendar(kMay15);
  // Neither side divides by seven (281 = 7 * 40 + 1, 177 = 7 * 25 + 2), so equal cells can only
  // come from leaving pixels over, not from stretching some of them.
  calendar.resize(281, 177);
  const QRect first = calendar.CellRect(0, 0);
  EXPECT_EQ(first.size(), calendar.CellRect(6, 6).size());

  const QImage image = calendar.grab().toImage();
  // Read from the widget's own palette, so the check holds under whichever palette is active.
  const QRgb line = calendar.palette().color(QPalette::Mid).rgb();
  const int y = first.height() + first.height() / 4;  // inside row 1, away from any text
  EXPECT_EQ(image.pixel(first.width(), y), line) << "a line between columns 0 and 1";
  EXPECT_NE(image.pixel(first.width() + 1, y), line) << "one pixel wide";
  EXPECT_EQ(image.pixel(3, 2 * first.height()), line) << "a line between rows 1 and 2";
  EXPECT_NE(image.pixel(3, 2 * first.height() + 1), line);
}

struct ClickCase : NamedCase {
  int column, row;
  // The starting day, 15, stands here for clicks that must change nothing.
  int expectedDay;
};

class CalendarClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(CalendarClickTest, SelectsOnlyDayCells) {
  TCalendar calendar = MakeCalendar(kMay15);
  // The size is set before CellRect is asked, so that the point clicked belongs to the layout
  // being clicked.
  calendar.resize(281, 177);
  calendar.show();
  QTest::mouseClick(&calendar, Qt::LeftButton, {},
                    calendar.CellRect(GetParam().column, GetParam().row).center());
  EXPECT_EQ(calendar.Day(), GetParam().expectedDay);
  // A blank cell must not lead into the neighbouring month either.
  EXPECT_EQ(calendar.Month(), 5);
}

// Cell (4, 4) has offset 3 * 7 + 4 = 25; with three blanks before the 1st it is day 25 - 3 + 1 =
// 23. Cell (3, 6) would be day 36, so it is blank.
INSTANTIATE_TEST_SUITE_P(Cells, CalendarClickTest,
                         testing::Values(ClickCase{{"DayCell"}, 4, 4, 23},
                                         ClickCase{{"LastDay"}, 5, 5, 31},
                                         ClickCase{{"HeadingRow"}, 3, 0, 15},
                                         ClickCase{{"EmptyCellBeforeTheFirst"}, 0, 1, 15},
                                         ClickCase{{"EmptyLastRow"}, 3, 6, 15}),
                         CaseName());

struct KeyCase : NamedCase {
  year_month_day start;
  Qt::Key key;
  unsigned expectedDay;
};

class CalendarKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(CalendarKeyTest, MovesTheDayWithinTheMonth) {
  TCalendar calendar = MakeCalendar(GetParam().start);
  QTest::keyClick(&calendar, GetParam().key);
  // The whole date is compared, so a key that slips into another month fails even if the day
  // number happens to fit.
  EXPECT_EQ(DateOf(calendar),
            GetParam().start.year() / GetParam().start.month() / day{GetParam().expectedDay});
}

// A step that would leave the month is dropped, not shortened: Up from the 3rd stays on the 3rd
// instead of going to the 1st, and Down from the 27th, which would be the 34th, stays put.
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

}  // namespace
