/*
 * Checks that the year and month boxes, their spinners, the calendar and the page stay in step
 * while the user types, pastes, deletes or clicks arrows. Input reaches the widgets as key and
 * mouse events, or as one insert for a paste, so the window's own change handlers do the work. A
 * value the calendar cannot take is clamped, refused, replaced by today's or reported in an error
 * box, depending on the way it came in. Where an error box is expected, its answer must be queued
 * before the input that opens it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "controls/TCalendar.h"

namespace {

using MessageRecord = ModalDriver::MessageRecord;

class YearMonthEntryTest : public MainWindowFixture {
 protected:
  void ClickDay(int day) {
    // Row 0 is not searched. Six rows are needed because 31 days that begin in the last column
    // reach into a sixth week.
    for (int row = 1; row <= 6; ++row) {
      for (int column = 0; column < 7; ++column) {
        if (window_->calMain->CellText(column, row) == std::to_string(day)) {
          QTest::mouseClick(window_->calMain, Qt::LeftButton, {},
                            window_->calMain->CellRect(column, row).center());
          return;
        }
      }
    }
    // FAIL returns from this helper only: the failure is recorded, but the calling test runs on.
    FAIL() << "no cell for day " << day;
  }

  static void Click(QToolButton* arrow) { QTest::mouseClick(arrow, Qt::LeftButton); }

  // Finds a box by its object name, which lets the case tables name boxes as strings. An unknown
  // name gives null.
  QLineEdit* Box(const std::string& name) const {
    return window_->findChild<QLineEdit*>(QString::fromStdString(name));
  }
};

TEST_F(YearMonthEntryTest, TypingAYearMovesTheCalendarThroughEachValue) {
  QList<int> years;
  QObject::connect(window_->calMain, &TCalendar::DateChanged, window_.get(),
                   [&] { years << window_->calMain->Year(); });
  TypeOver(window_->edYear, "2025");
  // The calendar follows each key and does not wait for a full year, so the years 2, 20 and 202
  // are passed on the way.
  EXPECT_EQ(years, QList<int>({2, 20, 202, 2025}));
  EXPECT_EQ(window_->edYear->text(), "2025");
  ExpectPageShowsWindow();
}

class ZeroYearTest : public YearMonthEntryTest, public testing::WithParamInterface<const char*> {};

TEST_P(ZeroYearTest, CalendarKeepsItsYearAndTheBoxItsZeros) {
  TypeOver(window_->edYear, GetParam());
  // Zeros are left standing in the box, unlike an emptied box, which is refilled with today's
  // year.
  EXPECT_EQ(window_->edYear->text(), GetParam());
  EXPECT_EQ(window_->calMain->Year(), 2024);
  ExpectPageShowsWindow();  // the heading prints the zeros
}

INSTANTIATE_TEST_SUITE_P(Zeros, ZeroYearTest, testing::Values("0", "00", "000", "0000"));

TEST_F(YearMonthEntryTest, EmptiedYearBoxIsRefilledWithTodaysYear) {
  // Moving to 1999 first makes the refill visible; from 2024 it would look like no change at all.
  TypeOver(window_->edYear, "1999");
  ASSERT_EQ(window_->calMain->Year(), 1999);
  window_->edYear->selectAll();
  QTest::keyClick(window_->edYear, Qt::Key_Backspace);
  EXPECT_EQ(window_->edYear->text(), "2024");
  EXPECT_EQ(window_->calMain->Year(), 2024);
  ExpectPageShowsWindow();
}

struct MonthCase : NamedCase {
  const char* entered;
  bool pasted;  // all at once rather than key by key
  // The box and the calendar are checked apart because they can differ: a pasted "09" stays as it
  // is while the month becomes 9.
  const char* shown;
  int calendarMonth;
};

class MonthTypingTest : public YearMonthEntryTest, public testing::WithParamInterface<MonthCase> {};

TEST_P(MonthTypingTest, ClampsIntoTheYear) {
  if (GetParam().pasted) {
    // Inserting over the selection is one change, so the handler sees the finished text. Typing
    // makes it judge the first digit before the second arrives.
    window_->edMonth->selectAll();
    window_->edMonth->insert(GetParam().entered);
  } else {
    TypeOver(window_->edMonth, GetParam().entered);
  }
  EXPECT_EQ(window_->edMonth->text(), GetParam().shown);
  EXPECT_EQ(window_->calMain->Month(), GetParam().calendarMonth);
  EXPECT_EQ(window_->calMain->Year(), 2024);
  ExpectPageShowsWindow();
}

// Pasted "00" reads as 0 and is raised to 1. Typed, the first 0 turns into "1" at once and the
// second 0 is added to it, giving "10". Typed "13" passes through 1 and is then cut to 12.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthTypingTest,
    testing::Values(MonthCase{{"Plain"}, "8", false, "8", 8},
                    MonthCase{{"Thirteen"}, "13", false, "12", 12},
                    MonthCase{{"Twenty"}, "20", false, "12", 12},
                    MonthCase{{"NinetyNine"}, "99", false, "12", 12},
                    MonthCase{{"Zero"}, "0", false, "1", 1},
                    MonthCase{{"DoubleZero"}, "00", true, "1", 1},
                    MonthCase{{"ZeroThenDigitTypedReadsAsTen"}, "00", false, "10", 10},
                    MonthCase{{"LeadingZero"}, "09", true, "09", 9},
                    MonthCase{{"ThirteenPasted"}, "13", true, "12", 12}),
    CaseName());

TEST_F(YearMonthEntryTest, EmptiedMonthBoxChangesNothing) {
  // July differs from today's month, so a calendar that fell back to May would be noticed.
  TypeOver(window_->edMonth, "7");
  window_->edMonth->selectAll();
  QTest::keyClick(window_->edMonth, Qt::Key_Backspace);
  EXPECT_EQ(window_->edMonth->text(), "");
  EXPECT_EQ(window_->calMain->Month(), 7);
  ExpectPageShowsWindow();  // "2024年 月"
}

TEST_F(YearMonthEntryTest, MonthWithoutTheSelectedDayFallsBackToTodaysMonth) {
  // March has a 31st and April has not, so typing 4 asks for a missing date. The fall-back takes
  // today's month, May, which has a 31st, and the selected day survives.
  TypeOver(window_->edMonth, "3");
  ClickDay(31);
  TypeOver(window_->edMonth, "4");
  EXPECT_EQ(window_->edMonth->text(), "5");
  EXPECT_EQ(window_->calMain->Month(), 5);
  EXPECT_EQ(window_->calMain->Day(), 31);
  ExpectPageShowsWindow();
}

// The year spinner's test uses this type too; its monthBefore and monthAfter then hold years.
struct SpinCase : NamedCase {
  const char* monthBefore;
  bool up;
  const char* monthAfter;
};

class MonthSpinnerTest : public YearMonthEntryTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(MonthSpinnerTest, StepsAndWrapsAroundTheYear) {
  TypeOver(window_->edMonth, GetParam().monthBefore);
  Click(GetParam().up ? window_->udMonth->UpArrow() : window_->udMonth->DownArrow());
  EXPECT_EQ(window_->edMonth->text(), GetParam().monthAfter);
  EXPECT_EQ(window_->calMain->Month(), QString(GetParam().monthAfter).toInt());
  // The spinner keeps a position of its own, which has to follow the box; otherwise the next click
  // would step from an old value.
  EXPECT_EQ(window_->udMonth->Position(), QString(GetParam().monthAfter).toInt());
  EXPECT_EQ(window_->calMain->Year(), 2024) << "the year is not touched";
  EXPECT_EQ(window_->edYear->text(), "2024");
  ExpectPageShowsWindow();
}

INSTANTIATE_TEST_SUITE_P(Steps, MonthSpinnerTest,
                         testing::Values(SpinCase{{"Up"}, "6", true, "7"},
                                         SpinCase{{"Down"}, "6", false, "5"},
                                         SpinCase{{"UpFromDecemberWraps"}, "12", true, "1"},
                                         SpinCase{{"DownFromJanuaryWraps"}, "1", false, "12"}),
                         CaseName());

TEST_F(YearMonthEntryTest, UpAndDownKeysInTheBoxesStepTheSpinners) {
  // The keys go to the edit boxes, not to the spinners: Up takes May to 6 and Down takes 2024 to
  // 2023.
  QTest::keyClick(window_->edMonth, Qt::Key_Up);
  EXPECT_EQ(window_->edMonth->text(), "6");
  EXPECT_EQ(window_->calMain->Month(), 6);
  QTest::keyClick(window_->edYear, Qt::Key_Down);
  EXPECT_EQ(window_->edYear->text(), "2023");
  EXPECT_EQ(window_->calMain->Year(), 2023);
}

class YearSpinnerEndTest : public YearMonthEntryTest,
                           public testing::WithParamInterface<SpinCase> {};

TEST_P(YearSpinnerEndTest, StopsWithoutWrapping) {
  TypeOver(window_->edYear, GetParam().monthBefore);
  // The start is one step short of the end, so the first click reaches it and the other two must
  // change nothing: 2099 goes to 2100 and stays there.
  for (int i = 0; i < 3; ++i) {
    Click(GetParam().up ? window_->udYear->UpArrow() : window_->udYear->DownArrow());
  }
  EXPECT_EQ(window_->edYear->text(), GetParam().monthAfter);
  EXPECT_EQ(window_->calMain->Year(), QString(GetParam().monthAfter).toInt());
}

INSTANTIATE_TEST_SUITE_P(Ends, YearSpinnerEndTest,
                         testing::Values(SpinCase{{"Top"}, "2099", true, "2100"},
                                         SpinCase{{"Bottom"}, "1901", false, "1900"}),
                         CaseName());

TEST_F(YearMonthEntryTest, SpinnerStepToAMissingDateShowsTheErrorAndKeepsTheDate) {
  TypeOver(window_->edMonth, "2");
  // 2024 is a leap year and 2025 is not, so one step up from 29 February leads to a date that does
  // not exist.
  ClickDay(29);
  MessageRecord error;
  // Queued before the click, which opens the modal box. The record is filled in through the
  // pointer, so it must outlive the box.
  ModalDriver::Answer(QMessageBox::Ok, &error);
  Click(window_->udYear->UpArrow());
  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.text, "日付に変換できない値が渡されました.");
  // The failed step is undone everywhere: box, spinner position and calendar all still say 2024.
  EXPECT_EQ(window_->edYear->text(), "2024");
  EXPECT_EQ(window_->udYear->Position(), 2024);
  EXPECT_EQ(window_->calMain->Year(), 2024);
  EXPECT_EQ(window_->calMain->Day(), 29);

  // 28 February exists in 2025, so the same click now succeeds.
  ClickDay(28);  // the program goes on
  Click(window_->udYear->UpArrow());
  EXPECT_EQ(window_->edYear->text(), "2025");
  EXPECT_EQ(window_->calMain->Year(), 2025);
  ExpectPageShowsWindow();
}

TEST_F(YearMonthEntryTest, MonthSpinnerToAMissingDateShowsTheError) {
  ClickDay(31);
  MessageRecord error;
  ModalDriver::Answer(QMessageBox::Ok, &error);
  // This asks for 31 June. Typing a month without the selected day falls back to today's month,
  // but a spinner step reports the error and stays where it was.
  Click(window_->udMonth->UpArrow());
  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.text, "日付に変換できない値が渡されました.");
  EXPECT_EQ(window_->edMonth->text(), "5");
  EXPECT_EQ(window_->calMain->Month(), 5);
}

struct NestedFailureCase : NamedCase {
  // The day the window takes as today. It is chosen so that its year or month, used as the
  // fall-back, makes another missing date with the calendar's day.
  std::chrono::year_month_day today;
  const char* year;  // the calendar's date, set by typing and a click
  const char* month;
  int day;
  const char* box;  // then this box gets `typed` (empty: the box is emptied)
  const char* typed;
  const char* boxAfter;  // today's value, which the calendar cannot take
};

class NestedFailureTest : public YearMonthEntryTest,
                          public testing::WithParamInterface<NestedFailureCase> {};

// The fall-back's own change of the box fails in the change handler it raises;
// that failure continues in the handler that changed the box, and shows once.
TEST_P(NestedFailureTest, FailedFallBackShowsOneErrorBox) {
  const NestedFailureCase& c = GetParam();
  // This must come first: it replaces the window, so the typing, the click and the box pointer
  // below have to belong to the new one.
  RecreateWindow(c.today);
  TypeOver(window_->edYear, c.year);
  TypeOver(window_->edMonth, c.month);
  ClickDay(c.day);
  MessageRecord first, second;
  ModalDriver::Answer(QMessageBox::Ok, &first);
  // The second answer should stay unused. It is queued so that an unwanted second box is closed
  // and recorded instead of holding up the test.
  ModalDriver::Answer(QMessageBox::Ok, &second);
  QLineEdit* box = Box(c.box);
  // With nothing to type, the box is emptied by a real key press, which raises the change handler
  // with an empty text.
  if (*c.typed == '\0') {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
  } else {
    TypeOver(box, c.typed);
  }
  EXPECT_TRUE(first.shown);
  EXPECT_EQ(first.text, "日付に変換できない値が渡されました.");
  EXPECT_FALSE(second.shown) << "a second box: " << second.text.toStdString();
  // Box and calendar disagree here: the box holds today's value while the calendar stays on the
  // date it had.
  EXPECT_EQ(box->text(), c.boxAfter);
  EXPECT_EQ(window_->calMain->Year(), QString(c.year).toInt()) << "the calendar keeps its date";
  EXPECT_EQ(window_->calMain->Month(), QString(c.month).toInt());
  EXPECT_EQ(window_->calMain->Day(), c.day);
}

using std::chrono::year;
// In the first case the calendar stands on 29 February 2024 and today is in 2023: emptying the
// year falls back to 2023, which has no 29 February. In the last, 31 March with month 2 is
// missing, and the fall-back to April has no 31st either.
INSTANTIATE_TEST_SUITE_P(Cases, NestedFailureTest,
                         testing::Values(NestedFailureCase{{"YearEmptiedOnLeapDayInACommonYear"},
                                                           year{2023} / 5 / 15,
                                                           "2024",
                                                           "2",
                                                           29,
                                                           "edYear",
                                                           "",
                                                           "2023"},
                                         NestedFailureCase{{"YearTypedOnLeapDayInACommonYear"},
                                                           year{2023} / 5 / 15,
                                                           "2024",
                                                           "2",
                                                           29,
                                                           "edYear",
                                                           "1",
                                                           "2023"},
                                         NestedFailureCase{{"MonthTypedOnThe31stInAShortMonth"},
                                                           year{2024} / 4 / 15,
                                                           "2024",
                                                           "3",
                                                           31,
                                                           "edMonth",
                                                           "2",
                                                           "4"}),
                         CaseName());

struct KeyCase : NamedCase {
  const char* box;
  const char* typed;
};

class KeyFilterTest : public YearMonthEntryTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilterTest, InsertsNothingButDigits) {
  QLineEdit* box = Box(GetParam().box);
  ASSERT_NE(box, nullptr);
  // Puts the cursor at the end with nothing selected, so an accepted character would add to the
  // text and not replace it.
  box->end(false);
  const QString before = box->text();
  // QTest types only ASCII; other characters arrive as a key event carrying text.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                  QString::fromUtf8(GetParam().typed));
  // sendEvent delivers the event before it returns, so the text can be checked at once, and the
  // event may live on the stack.
  QApplication::sendEvent(box, &press);
  EXPECT_EQ(box->text(), before);
}

// Full-width digits have their own rows because Unicode counts them as digits too, while the boxes
// take only the ASCII ones.
INSTANTIATE_TEST_SUITE_P(Characters, KeyFilterTest,
                         testing::Values(KeyCase{{"YearLetter"}, "edYear", "a"},
                                         KeyCase{{"YearMinus"}, "edYear", "-"},
                                         KeyCase{{"YearFullWidthDigit"}, "edYear", "１"},
                                         KeyCase{{"MonthLetter"}, "edMonth", "a"},
                                         KeyCase{{"MonthMinus"}, "edMonth", "-"},
                                         KeyCase{{"MonthFullWidthDigit"}, "edMonth", "１"},
                                         KeyCase{{"BorderLetter"}, "edBorder", "a"},
                                         KeyCase{{"BorderMinus"}, "edBorder", "-"},
                                         KeyCase{{"BorderFullWidthDigit"}, "edBorder", "１"},
                                         KeyCase{{"BorderSpace"}, "edBorder", " "}),
                         CaseName());

TEST_F(YearMonthEntryTest, DigitsAndEditingKeysStillWork) {
  QLineEdit* border = window_->edBorder;
  // The border box starts with "1". Typing gives "125", Backspace leaves "12", and Delete from the
  // start of the line removes the 1, leaving "2".
  border->end(false);
  QTest::keyClicks(border, "25");
  EXPECT_EQ(border->text(), "125");
  QTest::keyClick(border, Qt::Key_Backspace);
  QTest::keyClick(border, Qt::Key_Home);
  QTest::keyClick(border, Qt::Key_Delete);
  EXPECT_EQ(border->text(), "2");
}

struct PasteCase : NamedCase {
  const char* box;
  // Differs from today's value, so the result tells a refused paste, which keeps this text, from
  // an accepted one that falls back to today's.
  const char* typedFirst;
  const char* pasted;
  const char* shown;
};

class PasteTest : public YearMonthEntryTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, PastedTextIsCheckedByTheChangeHandler) {
  QLineEdit* box = Box(GetParam().box);
  TypeOver(box, GetParam().typedFirst);
  box->selectAll();
  // A paste does not pass through the key filter, so letters can get in here and the change
  // handler has to deal with them.
  box->insert(QString::fromUtf8(GetParam().pasted));
  EXPECT_EQ(box->text(), GetParam().shown);
  ExpectPageShowsWindow();
}

// The year box holds four bytes, and a kanji counts as two. 年年 makes 4, gets in, is no number and
// becomes 2024; 年年年 makes 6 and is refused, as is the five-digit "12345", so 1999 stays.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PasteTest,
    testing::Values(
        PasteCase{{"LettersInTheYearBecomeTodaysYear"}, "edYear", "1999", "abc", "2024"},
        PasteCase{{"LettersInTheMonthBecomeTodaysMonth"}, "edMonth", "8", "ab", "5"},
        PasteCase{{"KanjiWithinTheByteLimit"}, "edYear", "1999", "年年", "2024"},
        PasteCase{{"YearOverTheLimitIsRefused"}, "edYear", "1999", "12345", "1999"},
        PasteCase{{"KanjiOverTheByteLimitIsRefused"}, "edYear", "1999", "年年年", "1999"},
        PasteCase{{"MonthOverTheLimitIsRefused"}, "edMonth", "8", "123", "8"}),
    CaseName());

}  // namespace
