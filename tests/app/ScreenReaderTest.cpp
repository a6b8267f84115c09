// What screen readers are told, as Qt hands it to the platform's bridge: the
// calendar's table and the focus of its cells, the write notice's
// announcement, the spinners' values, the preview's page and the names
// without access keys. tests/accessibility/ reads the same through AT-SPI.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "AccessibilityEvents.h"
#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenCommand.h"
#include "SampleRules.h"
#include "controls/AccessKeyText.h"
#include "controls/DayReading.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "controls/TUpDown.h"
#include "controls/WriteNotice.h"
#include "drawing/PageView.h"
#include "drawing/PreviewWindow.h"

namespace {

// Works for widgets and for actions alike. Qt owns the interface it returns, so callers must not
// delete it.
QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The window fixture with a recorder of accessibility events. Tests usually bring the window to a
// known state, clear the recorder, act, and then compare the recorded events as well as what the
// interfaces answer when asked.
class ScreenReaderTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // Made after the window, so what the window raises while it is set up is not recorded.
    events_ = std::make_unique<AccessibilityEvents>();
  }
  void TearDown() override {
    // The recorder goes before the window does, so it hears nothing of the window's end.
    events_.reset();
    MainWindowFixture::TearDown();
  }

  // The calendar has the focus, from the year box, and Qt has told of it.
  void FocusCalendar() {
    // A widget has the focus just in an active window, so without this the assertion on the
    // calendar below would fail.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The focus is put elsewhere first. If the calendar already had it, setting it again would
    // raise no event.
    window_->edYear->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    window_->calMain->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(window_->calMain->hasFocus());
    // Lets events that are still queued arrive now, so that they cannot turn up after a test has
    // cleared the recorder.
    QCoreApplication::processEvents();
  }

  // The names of the cells that got the focus, in order.
  QStringList FocusedCells() const {
    QStringList names;
    // The table and other controls get focus events too; the role picks out the cells.
    for (const AccessibilityEvents::Event& event : events_->Of(QAccessible::Focus)) {
      if (event.role == QAccessible::Cell) names.append(event.name);
    }
    return names;
  }

  std::unique_ptr<AccessibilityEvents> events_;
};

// ---- the calendar ----

struct MoveCase : NamedCase {
  std::function<void(TfrmMain&)> move;
  const char* focused;  // the cell a screen reader reads after the move
};

class CalendarMoveTest : public ScreenReaderTest, public testing::WithParamInterface<MoveCase> {};

// Every move of the day (15 May 2024 at first) gives the new cell the focus,
// once; the cell's name says the day.
TEST_P(CalendarMoveTest, FocusGoesToTheNewCell) {
  FocusCalendar();
  // Entering the calendar has itself focused a cell. That event must go, or it would be counted
  // with the move's.
  events_->Clear();
  GetParam().move(*window_);
  QCoreApplication::processEvents();
  // Comparing the whole list checks the cell and the number of events at once: a second event for
  // the same cell fails.
  EXPECT_EQ(FocusedCells(), QStringList{QString::fromUtf8(GetParam().focused)});
  // A screen reader may also ask instead of listening, so the table's present answer has to agree
  // with the event.
  QAccessibleInterface* cell = Face(window_->calMain)->focusChild();
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->state().focused);
  EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(GetParam().focused));
}

void Key(TfrmMain& window, Qt::Key key) {
  QTest::keyClick(window.calMain, key);
}

// The moves start at Wednesday 15 May 2024, so Up and Down give the 8th and the 22nd, a week away.
// MondayFirst keeps the day but shifts it to another column, which must count as a new cell too.
// AnotherMonth keeps the 15th and names June.
INSTANTIATE_TEST_SUITE_P(
    Moves, CalendarMoveTest,
    testing::Values(
        MoveCase{{"Right"}, [](TfrmMain& w) { Key(w, Qt::Key_Right); }, "5月16日 木曜日"},
        MoveCase{{"Left"}, [](TfrmMain& w) { Key(w, Qt::Key_Left); }, "5月14日 火曜日"},
        MoveCase{{"Up"}, [](TfrmMain& w) { Key(w, Qt::Key_Up); }, "5月8日 水曜日"},
        MoveCase{{"Down"}, [](TfrmMain& w) { Key(w, Qt::Key_Down); }, "5月22日 水曜日"},
        MoveCase{{"Home"}, [](TfrmMain& w) { Key(w, Qt::Key_Home); }, "5月1日 水曜日"},
        MoveCase{{"End"}, [](TfrmMain& w) { Key(w, Qt::Key_End); }, "5月31日 金曜日"},
        MoveCase{{"ClickOnAHoliday"},
                 [](TfrmMain& w) {
                   // Column 1 is Monday and row 2 the second week, as row 0 holds the weekday
                   // headers: the 6th of May.
                   QTest::mouseClick(w.calMain, Qt::LeftButton, {},
                                     w.calMain->CellRect(1, 2).center());
                 },
                 "5月6日 月曜日 振替休日"},
        MoveCase{
            {"MondayFirst"}, [](TfrmMain& w) { w.calMain->SetStartOfWeek(1); }, "5月15日 水曜日"},
        MoveCase{{"AnotherMonth"}, [](TfrmMain& w) { w.calMain->SetMonth(6); }, "6月15日 土曜日"}),
    CaseName());

TEST_F(ScreenReaderTest, EnteringTheCalendarFocusesItsDay) {
  FocusCalendar();
  const QList<AccessibilityEvents::Event> focus = events_->Of(QAccessible::Focus);
  // Counted from the end, because the year box took the focus earlier and may have left events of
  // its own.
  ASSERT_GE(focus.size(), 2);
  // The table must come before the cell. In the other order the reader would end on the table's
  // name and not on the day.
  EXPECT_EQ(focus[focus.size() - 2].role, QAccessible::Table);
  EXPECT_EQ(focus[focus.size() - 2].name, "カレンダー 2024年5月");
  EXPECT_EQ(focus.back().role, QAccessible::Cell) << "the cell after the table, read last";
  EXPECT_EQ(focus.back().name, "5月15日 水曜日");
}

// A new month from the boxes renames the table but leaves the focus in the box.
TEST_F(ScreenReaderTest, AnotherMonthFromTheBoxesRenamesTheTable) {
  window_->edMonth->setFocus();
  // Up in the month's box goes from May to June.
  QTest::keyClick(window_->edMonth, Qt::Key_Up);
  EXPECT_TRUE(FocusedCells().isEmpty());
  bool renamed = false;
  for (const AccessibilityEvents::Event& event : events_->Of(QAccessible::NameChanged)) {
    // Other name changes may be recorded as well, so one matching event is enough.
    renamed |= event.object == window_->calMain && event.name == "カレンダー 2024年6月";
  }
  EXPECT_TRUE(renamed);
}

// Walks the table as a screen reader would, with the week starting on Sunday and then on Monday,
// since the columns shift while the rows stay.
TEST_F(ScreenReaderTest, CalendarHasQtsTableInterface) {
  QAccessibleInterface* face = Face(window_->calMain);
  QAccessibleTableInterface* table = face->tableInterface();
  ASSERT_NE(table, nullptr);
  // There are six rows also for a month that fills fewer: May 2024 has 3 empty cells and 31 days,
  // 34 in all, which need five. The header row is not counted.
  EXPECT_EQ(table->rowCount(), 6) << "the week rows";
  EXPECT_EQ(table->columnCount(), 7);
  for (const int startOfWeek : {0, 1}) {
    window_->calMain->SetStartOfWeek(startOfWeek);
    // Wednesday is column 3 when the week starts on Sunday and 3 - 1 = 2 when it starts on Monday.
    const int column = 3 - startOfWeek;  // the 1st, a Wednesday
    QAccessibleInterface* first = table->cellAt(0, column);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), "5月1日 水曜日");
    QAccessibleTableCellInterface* cell = first->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 0);
    EXPECT_EQ(cell->columnIndex(), column);
    EXPECT_EQ(cell->table(), face);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    // The header cell has the short name shown, while the column's description below gives the
    // weekday in full.
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), "水");
    EXPECT_EQ(cell->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->columnDescription(0), startOfWeek == 0 ? "日曜日" : "月曜日");
    // The cell exists, so the grid has no gaps, but it has nothing to say.
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "") << "before the 1st";
    // The seven header cells come first among the children, so the 1st is child 7 + 3 = 10, or 7 +
    // 2 = 9 from Monday.
    EXPECT_EQ(face->indexOfChild(first), 7 + column);
  }
  // The selection has stayed on the 15th through both changes of the week's start.
  ASSERT_EQ(table->selectedCells().size(), 1);
  EXPECT_EQ(table->selectedCells()[0]->text(QAccessible::Name), "5月15日 水曜日");
  // The rows run from 0 to 5, so row 6 is the first one outside and gives null.
  EXPECT_EQ(table->cellAt(6, 0), nullptr);
}

// The parts of a day's name and the text expected from them. A month of 0 stands for a reading
// without the month.
struct ReadingCase : NamedCase {
  int month, day;
  const char *weekday, *holiday, *reason, *read;
};

class DayReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(DayReadingTest, SaysTheDayItsWeekdayAndWhyItIsMarked) {
  const ReadingCase& c = GetParam();
  // The month decides which function is tested: 0 calls DayReading, as for "1日 水曜日", and another
  // number calls CalendarDayName, as for "5月15日 水曜日".
  const QString read =
      c.month == 0 ? DayReading(c.day, QString::fromUtf8(c.weekday), QString::fromUtf8(c.holiday),
                                QString::fromUtf8(c.reason))
                   : CalendarDayName(c.month, c.day, QString::fromUtf8(c.weekday),
                                     QString::fromUtf8(c.holiday), QString::fromUtf8(c.reason));
  EXPECT_EQ(read, QString::fromUtf8(c.read));
}

// Empty parts must leave no extra space behind: with a reason but no holiday the reason follows
// the weekday directly. Where both are given, the holiday comes first.
INSTANTIATE_TEST_SUITE_P(
    Days, DayReadingTest,
    testing::Values(
        ReadingCase{{"Plain"}, 5, 15, "水曜日", "", "", "5月15日 水曜日"},
        ReadingCase{{"Holiday"}, 5, 6, "月曜日", "振替休日", "", "5月6日 月曜日 振替休日"},
        ReadingCase{{"HolidayAndReason"},
                    5,
                    6,
                    "月曜日",
                    "振替休日",
                    "定休日",
                    "5月6日 月曜日 振替休日 定休日"},
        ReadingCase{{"ReasonOnly"}, 5, 7, "火曜日", "", "臨時休業", "5月7日 火曜日 臨時休業"},
        ReadingCase{{"WithoutMonth"}, 0, 1, "水曜日", "", "", "1日 水曜日"}),
    CaseName());

TEST(MonthTableNameTest, NamesTheMonthShown) {
  EXPECT_EQ(MonthTableName(QStringLiteral("カレンダー"), 2024, 5), "カレンダー 2024年5月");
  // An empty name leaves no space in front of the year.
  EXPECT_EQ(MonthTableName(QString(), 1900, 12), "1900年12月");
}

// ---- the write notice ----

// Once per write, also while the last one still shows, in the form the
// platform's bridge speaks: on AT-SPI a notification that becomes showing, on
// UI Automation a text value change, which Qt raises as a notification event.
TEST_F(ScreenReaderTest, EveryWriteIsAnnouncedOnce) {
  // Two files with different names, so the list below shows which write each announcement belongs
  // to.
  WriteTo(PathFor(QStringLiteral("5月.htm")));
  WriteTo(PathFor(QStringLiteral("6月.htm")));
#ifdef Q_OS_WIN
  const QAccessible::Event announcement = QAccessible::ValueChanged;
  const QAccessible::Role role = QAccessible::StaticText;
#else
  const QAccessible::Event announcement = QAccessible::ObjectShow;
  const QAccessible::Role role = QAccessible::Notification;
#endif
  QStringList announced;
  for (const AccessibilityEvents::Event& event : events_->Of(announcement)) {
    // Other controls raise the same kinds of event, so just the notice's own are taken.
    if (event.object != window_->writeNotice) continue;
    EXPECT_EQ(event.role, role);
#ifdef Q_OS_WIN
    // On Windows the announced text is the event's value; elsewhere it is the name of the object
    // that appears.
    announced.append(event.value.toString());
#else
    announced.append(event.name);
#endif
  }
  // The exact list: an announcement missing, doubled or out of order fails.
  EXPECT_EQ(announced, (QStringList{QStringLiteral("5月.htm を書き出しました"),
                                    QStringLiteral("6月.htm を書き出しました")}));
  EXPECT_EQ(Face(window_->writeNotice)->role(), role);
}

// ---- the spinners ----

struct StepCase : NamedCase {
  bool month;   // the month's spinner, else the year's
  Qt::Key key;  // pressed in its box
  int start;    // the box's number first
  int value;    // the spinner's value after the step
};

class SpinnerValueTest : public ScreenReaderTest, public testing::WithParamInterface<StepCase> {};

// The key goes to the box, yet it is the spinner that has to tell the new value, since the two
// work as a pair.
TEST_P(SpinnerValueTest, StepsTellTheNewValue) {
  const StepCase& c = GetParam();
  QLineEdit* box = c.month ? window_->edMonth : window_->edYear;
  TUpDown* spinner = c.month ? window_->udMonth : window_->udYear;
  box->setText(QString::number(c.start));
  QAccessibleInterface* face = Face(spinner);
  EXPECT_EQ(face->role(), QAccessible::SpinBox);
  ASSERT_NE(face->valueInterface(), nullptr);
  // Setting the box's text is enough for the spinner's interface to report the number.
  EXPECT_EQ(face->valueInterface()->currentValue().toInt(), c.start) << "the box's number";
  // Setting the text may have raised value events too, and the step's own are the ones to count.
  events_->Clear();
  QTest::keyClick(box, c.key);
  EXPECT_EQ(box->text().toInt(), c.value);
  EXPECT_EQ(face->valueInterface()->currentValue().toInt(), c.value);
  QList<int> told;
  for (const AccessibilityEvents::Event& event : events_->Of(QAccessible::ValueChanged)) {
    if (event.object == spinner) told.append(event.value.toInt());
  }
  // One event with the value after the step. One with the old number, or a second one, fails.
  EXPECT_EQ(told, QList<int>{c.value});
}

// The month goes round at its ends, 12 to 1 and 1 to 12, and must tell the number it lands on.
INSTANTIATE_TEST_SUITE_P(Steps, SpinnerValueTest,
                         testing::Values(StepCase{{"YearUp"}, false, Qt::Key_Up, 2024, 2025},
                                         StepCase{{"YearDown"}, false, Qt::Key_Down, 2024, 2023},
                                         StepCase{{"MonthUp"}, true, Qt::Key_Up, 5, 6},
                                         StepCase{{"DecemberUpWraps"}, true, Qt::Key_Up, 12, 1},
                                         StepCase{{"JanuaryDownWraps"}, true, Qt::Key_Down, 1, 12}),
                         CaseName());

TEST_F(ScreenReaderTest, SpinnerAtTheEndOfItsRangeTellsNothing) {
  // 2100 is the spinner's maximum, as checked below, so Up has nowhere to go.
  window_->edYear->setText(QStringLiteral("2100"));
  events_->Clear();
  QTest::keyClick(window_->edYear, Qt::Key_Up);
  EXPECT_EQ(window_->edYear->text(), "2100");
  // The number has not changed, so an event from the spinner would make a reader speak for
  // nothing.
  for (const AccessibilityEvents::Event& event : events_->Of(QAccessible::ValueChanged)) {
    EXPECT_NE(event.object, window_->udYear);
  }
  QAccessibleValueInterface* value = Face(window_->udYear)->valueInterface();
  EXPECT_EQ(value->minimumValue().toInt(), 1900);
  EXPECT_EQ(value->maximumValue().toInt(), 2100);
  EXPECT_EQ(Face(window_->udYear)->text(QAccessible::Name), "年の増減");
}

// ---- the preview ----

// Every name in the tree below `face`, depth first.
void CollectNames(QAccessibleInterface* face, QStringList* names) {
  // A name goes in before those of its children, so the list has the order in which a reader meets
  // them. Empty names are kept as empty entries.
  names->append(face->text(QAccessible::Name));
  for (int i = 0; i < face->childCount(); ++i) CollectNames(face->child(i), names);
}

class PreviewReadingTest : public ScreenReaderTest {
 protected:
  // Opens the preview and gives its page's interface. A test must call it before it uses
  // previewWindow.
  QAccessibleInterface* Page() {
    window_->previewAction->trigger();
    EXPECT_NE(window_->previewWindow, nullptr);
    return Face(window_->previewWindow->pageView);
  }
};

// Checks the link between page and window upwards, from the page to its parent.
TEST_F(PreviewReadingTest, PreviewIsAWindowWithADocument) {
  QAccessibleInterface* page = Page();
  QAccessibleInterface* window = Face(window_->previewWindow);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), window_->previewWindow->windowTitle());
  EXPECT_EQ(page->role(), QAccessible::Document);
  EXPECT_EQ(page->parent(), window);
  EXPECT_EQ(page->text(QAccessible::Name), "ページのプレビュー");
}

TEST_F(PreviewReadingTest, ReadsHeadingThenHeadersThenDays) {
  // Switched on before the preview opens. Without it the 6th would be read without its holiday.
  window_->markDaysAction->trigger();  // the page names its holidays
  QAccessibleInterface* page = Page();
  // One month gives two children, its heading and its table.
  ASSERT_EQ(page->childCount(), 2);
  QAccessibleInterface* heading = page->child(0);
  EXPECT_EQ(heading->role(), QAccessible::Heading);
  EXPECT_EQ(heading->text(QAccessible::Name), "2024年 5月");
  QAccessibleInterface* tableFace = page->child(1);
  EXPECT_EQ(tableFace->role(), QAccessible::Table);
  EXPECT_EQ(tableFace->parent(), page);
  QAccessibleTableInterface* table = tableFace->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnCount(), 7);
  EXPECT_EQ(tableFace->child(0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(tableFace->child(0)->text(QAccessible::Name), "日曜日");
  EXPECT_EQ(tableFace->child(6)->text(QAccessible::Name), "土曜日");
  // The days are named without the month, unlike in the window's calendar, as the heading has
  // already said it. The 1st is a Wednesday, column 3 of row 0.
  EXPECT_EQ(table->cellAt(0, 3)->text(QAccessible::Name), "1日 水曜日");
  // The 6th is the Monday of the second week: row 1, column 1.
  EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "6日 月曜日 振替休日");
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "") << "a fill cell says nothing";
  QAccessibleTableCellInterface* cell = table->cellAt(1, 1)->tableCellInterface();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->rowIndex(), 1);
  EXPECT_EQ(cell->columnHeaderCells().value(0)->text(QAccessible::Name), "月曜日");

  QStringList names;
  CollectNames(page, &names);
  const QString all = names.join(QLatin1Char('|'));
  // These are the marks Qt's text documents use for the bounds of frames and for paragraph and
  // line breaks. They may stand in the document's text but must not reach a name.
  for (const QChar separator : {QChar(0xFDD0), QChar(0xFDD1), QChar(0x2029), QChar(0x2028)}) {
    EXPECT_FALSE(all.contains(separator)) << all.toStdString();
  }
  // The month comes twice because the heading and then the table bear it; the column headers
  // follow.
  EXPECT_TRUE(
      all.startsWith(QStringLiteral("ページのプレビュー|2024年 5月|2024年 5月|日曜日|月曜日")))
      << all.toStdString();
}

// With 営業日, a month with notes has them after its table as a list, each
// note an item read once: the cells say their kind of day and leave the notes'
// words to it (the clinic's May and June, June without notes).
TEST_F(PreviewReadingTest, NotesAreAListAfterTheTableReadOnce) {
  window_->businessDaysCommands->Take({true, sample::ClinicRules()});
  window_->findChild<QAction*>(QStringLiteral("Months2"))->trigger();
  QAccessibleInterface* page = Page();
  // Heading, table and list for May, then heading and table for June, which has no list because it
  // has no notes.
  ASSERT_EQ(page->childCount(), 5);
  QAccessibleInterface* list = page->child(2);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->parent(), page);
  EXPECT_EQ(page->indexOfChild(list), 2);
  EXPECT_EQ(page->child(3)->role(), QAccessible::Heading);
  EXPECT_EQ(page->child(3)->text(QAccessible::Name), "2024年 6月");
  EXPECT_EQ(page->child(4)->role(), QAccessible::Table);
  const QStringList notes{QStringLiteral("9日(木) 午前休診"),
                          QStringLiteral("17日(金) 午後休診：13時まで"),
                          QStringLiteral("23日(木) 臨時休診：院長学会")};
  // An assertion, so that notes[i] below stays within the list.
  ASSERT_EQ(list->childCount(), notes.size());
  for (int i = 0; i < list->childCount(); ++i) {
    QAccessibleInterface* note = list->child(i);
    EXPECT_EQ(note->role(), QAccessible::ListItem);
    EXPECT_EQ(note->text(QAccessible::Name), notes[i]);
    EXPECT_EQ(note->parent(), list);
    EXPECT_EQ(list->indexOfChild(note), i);
  }
  QAccessibleTableInterface* table = page->child(1)->tableInterface();
  ASSERT_NE(table, nullptr);
  // Row 3 is the week of the 19th and column 4 its Thursday, the 23rd. The cell says 臨時休診 but not
  // the note's 院長学会.
  EXPECT_EQ(table->cellAt(3, 4)->text(QAccessible::Name), "23日 木曜日 臨時休診");
  EXPECT_EQ(table->cellAt(2, 5)->text(QAccessible::Name), "17日 金曜日 午後休診");

  QStringList names;
  CollectNames(page, &names);
  // Counts the names that contain the words, over the page's whole tree: a cell that repeated them
  // would make it 2.
  for (const QString& own : {QStringLiteral("院長学会"), QStringLiteral("13時まで")}) {
    EXPECT_EQ(names.filter(own).size(), 1) << own.toStdString() << " is read once";
  }
}

// Keeps the interface it got at first and asks it again after each change, as a screen reader
// does, so the answers have to follow the page.
TEST_F(PreviewReadingTest, FollowsTheSettings) {
  QAccessibleInterface* page = Page();
  EXPECT_EQ(page->child(1)->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "6日 月曜日")
      << "an unmarked page does not name its holidays";
  events_->Clear();
  // Two settings are changed before the events are looked at, so the check asks for at least one
  // reorder, not for a number.
  window_->mondayFirstAction->trigger();
  window_->findChild<QAction*>(QStringLiteral("Months3"))->trigger();
  bool reordered = false;
  for (const AccessibilityEvents::Event& event : events_->Of(QAccessible::ObjectReorder)) {
    reordered |= event.object == window_->previewWindow->pageView;
  }
  EXPECT_TRUE(reordered) << "a screen reader reads the page afresh";
  // Three months of a heading and a table each. The headings are children 0, 2 and 4, so child 4
  // is July's.
  ASSERT_EQ(page->childCount(), 6);
  EXPECT_EQ(page->child(4)->text(QAccessible::Name), "2024年 7月");
  EXPECT_EQ(page->child(1)->child(0)->text(QAccessible::Name), "月曜日");
  // 1 July 2024 is a Monday, so with the week starting on Monday it is the very first cell.
  EXPECT_EQ(page->child(5)->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "1日 月曜日");

  // Half of a surrogate pair is no character by itself, so no page can be made with this border
  // text.
  window_->edBorder->setText(QString(QChar(0xD800)));  // no page: the message is read
  ASSERT_EQ(page->childCount(), 1);
  EXPECT_EQ(page->child(0)->role(), QAccessible::StaticText);
  // The message's text takes the place of the headings and tables, so a reader is told why there
  // is no page.
  EXPECT_EQ(page->child(0)->text(QAccessible::Name), window_->previewWindow->ProblemText());
}

// ---- names and key bindings ----

struct CaptionCase : NamedCase {
  // A caption as written in the program, with its access key, and what should be read of it.
  const char *caption, *read;
};

class WithoutAccessKeyTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(WithoutAccessKeyTest, LeavesTheKeyOut) {
  EXPECT_EQ(WithoutAccessKey(QString::fromUtf8(GetParam().caption)),
            QString::fromUtf8(GetParam().read));
}

// A key in brackets goes together with its brackets, half or full width, and dots after it stay. A
// doubled ampersand stands for one real one, so "R&&D(&R)" is read as "R&D".
INSTANTIATE_TEST_SUITE_P(Captions, WithoutAccessKeyTest,
                         testing::Values(CaptionCase{{"Suffix"}, "書き出し(&W)", "書き出し"},
                                         CaptionCase{
                                             {"SuffixWithDots"}, "書き出し(&W)...", "書き出し..."},
                                         CaptionCase{{"FullWidthBrackets"}, "位置（&P）", "位置"},
                                         CaptionCase{{"InlineKey"}, "&About", "About"},
                                         CaptionCase{{"Ampersand"}, "R&&D(&R)", "R&D"},
                                         CaptionCase{{"NoKey"}, "左寄せ", "左寄せ"}),
                         CaseName());

TEST_F(ScreenReaderTest, ButtonsAndGroupsAreNamedWithoutTheirKeys) {
  struct Named {
    QWidget* control;
    const char* name;
    const char* key;  // the press action's key binding, "" for none
  };
  // The two buttons have keys and the two groups have none, though their names are checked in the
  // same way.
  for (const Named& c :
       {Named{window_->bbtWrite, "書き出し", "Alt+W"}, Named{window_->bbtEnd, "終了", "Alt+X"},
        Named{window_->rgAlign, "位置", ""}, Named{window_->rgZenHan, "全角・半角", ""}}) {
    QAccessibleInterface* face = Face(c.control);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
    // A group has no key to press, so its action interface is not asked for.
    if (*c.key == '\0') continue;
    ASSERT_NE(face->actionInterface(), nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    EXPECT_EQ(face->actionInterface()->keyBindingsForAction(press),
              QStringList{QString::fromUtf8(c.key)})
        << c.name;
  }
}

TEST_F(ScreenReaderTest, MenuEntriesAreNamedWithoutTheirKeys) {
  struct Entry {
    QAction* action;
    const char* name;
    // An empty string holds the second place, so that the shortcut stays third. Entries without a
    // shortcut end after the access key.
    QStringList keys;  // the access key, then the shortcut third, as AT-SPI's readers take them
  };
  // Taken from Qt in the platform's own spelling, so the test does not fix the keys of the
  // standard shortcuts.
  const QString save = QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText);
  // Entries on the menu bar are reached with Alt and their letter, as ファイル with Alt+F. Those
  // inside a menu take the letter alone, and so does the submenu 文字コード.
  for (const Entry& c :
       {Entry{window_->fileMenu->menuAction(), "ファイル", {QStringLiteral("Alt+F")}},
        Entry{window_->openCommand->openAction,
              "開く...",
              {QStringLiteral("O"), QString(),
               QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)}},
        Entry{window_->businessDaysCommands->pastedRulesAction,
              "貼り付けたページから読む",
              {QStringLiteral("R")}},
        Entry{window_->writeAction, "書き出し...", {QStringLiteral("W"), QString(), save}},
        Entry{window_->copyPageAction,
              "ページをコピー",
              {QStringLiteral("C"), QString(), QStringLiteral("Ctrl+Shift+C")}},
        Entry{window_->mondayFirstAction, "月曜始まり", {QStringLiteral("M")}},
        Entry{window_->encodingMenu->menuAction(), "文字コード", {QStringLiteral("E")}},
        Entry{window_->findChild<QAction*>(QStringLiteral("EncodingShiftJis")),
              "Shift_JIS",
              {QStringLiteral("S")}},
        Entry{window_->findChild<QAction*>(QStringLiteral("EncodingUtf8")),
              "UTF-8",
              {QStringLiteral("U")}},
        Entry{window_->About1, "About", {QStringLiteral("Alt+A")}}}) {
    QAccessibleInterface* face = Face(c.action);
    ASSERT_NE(face, nullptr) << c.name;
    EXPECT_EQ(face->role(), QAccessible::MenuItem);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Keeps front() below from being called on an empty list.
    ASSERT_FALSE(actions->actionNames().isEmpty());
    EXPECT_EQ(actions->keyBindingsForAction(actions->actionNames().front()), c.keys) << c.name;
  }
  // Reached from the menu bar, as a screen reader walks it.
  QAccessibleInterface* bar = Face(window_->mnMain);
  ASSERT_GT(bar->childCount(), 0);
  EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "ファイル");
  EXPECT_EQ(bar->child(0)->parent(), bar);
  // The bar's child is the entry ファイル, and that entry's child is the menu it opens, which holds
  // the commands.
  QAccessibleInterface* menu = bar->child(0)->child(0);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "開く...");
  EXPECT_EQ(menu->child(1)->text(QAccessible::Name), "貼り付けたページから読む");
  EXPECT_EQ(menu->child(2)->text(QAccessible::Name), "書き出し...");
  // A reader has to be told that these entries can be ticked, whether or not they are at the
  // moment.
  EXPECT_TRUE(Face(window_->mondayFirstAction)->state().checkable);
  EXPECT_TRUE(
      Face(window_->findChild<QAction*>(QStringLiteral("EncodingUtf8")))->state().checkable);
}

TEST_F(ScreenReaderTest, OverwriteQuestionsButtonsAreNamedWithoutTheirKeys) {
  // A file already under the chosen name is what brings up the question.
  MakeFile(PathFor(QStringLiteral("old.htm")), "old");
  QStringList names;
  SaveAs(PathFor(QStringLiteral("old.htm")));
  // The names are read while the box is open, because its buttons do not outlast it. No is pressed
  // in the end, so that the old file is not replaced.
  ModalDriver::OnNext<QMessageBox>([&names](QMessageBox* box) {
    for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No}) {
      names.append(Face(box->button(button))->text(QAccessible::Name));
    }
    box->button(QMessageBox::No)->click();
  });
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  EXPECT_EQ(names, (QStringList{QStringLiteral("はい"), QStringLiteral("いいえ")}));
}

TEST_F(ScreenReaderTest, ErrorBoxIconSaysError) {
  QString iconName;
  ModalDriver::OnNext<QMessageBox>([&iconName](QMessageBox* box) {
    // The label is found by the name Qt gives it inside the message box. If it is not there,
    // iconName stays empty and the comparison at the end fails.
    if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
      iconName = Face(icon)->text(QAccessible::Name);
    }
    box->button(QMessageBox::Ok)->click();
  });
  // The folder "gone" is not made by this test, so the write fails and brings up the error box.
  SaveAs(PathFor(QStringLiteral("gone/page.htm")));
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  EXPECT_EQ(iconName, "エラー");
}

}  // namespace
