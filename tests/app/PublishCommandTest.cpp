// ファイル → お知らせ文をコピー, Googleビジネスプロフィール用の日付をコピー and
// カレンダーファイルとして書き出し: through the real window, what they give
// equals what the notice core makes of the window's rules and months.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "FileDialogDriver.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "PublishCommands.h"
#include "SampleRules.h"
#include "controls/TCalendar.h"
#include "controls/WriteNotice.h"
#include "dialogs/CalendarFileDialog.h"
#include "koyomi/BusinessDays.h"
#include "page/notice/CalendarFile.h"
#include "page/notice/NoticeText.h"
#include "page/notice/ProfileDates.h"

namespace {

using namespace std::chrono;

// A fixed time, given both to the window's command and to the core, so that the two calendar files
// can be compared whole.
constexpr sys_seconds kStamp = sys_days{2024y / May / 15} + 9h + 30min;

// Runs the publish commands through the window. A test first calls Show, then Run with one of the
// commands' actions, and compares the clipboard, the message box or the written file with what the
// core returns for the same rules and months.
class PublishCommandTest : public MainWindowFixture {
 protected:
  // Holds `rules` as the window's shown 営業日 and shows `count` months from `month` of 2024.
  void Show(const koyomi::BusinessRules& rules, int month, int count, bool shown = true) {
    window_->businessDaysCommands->Take({shown, rules});
    TypeOver(window_->edMonth, QString::number(month));
    window_->findChild<QAction*>(QStringLiteral("Months%1").arg(count))->trigger();
    ASSERT_EQ(window_->calMain->Month(), month);
  }

  // Triggers `action`, pressing OK on a message box if one shows.
  static ModalDriver::MessageRecord Run(QAction* action) {
    // The answer is set up before the trigger, because a modal box holds trigger() until it is
    // closed. Without a box the record keeps its default, which the tests read as not shown.
    ModalDriver::MessageRecord box;
    ModalDriver::Answer(QMessageBox::Ok, &box);
    action->trigger();
    ModalDriver::CancelPending();
    return box;
  }

  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

// ---- the notice text and the date list ----

struct CopyCase : NamedCase {
  // A function and not a value, so the rules are built inside the running test.
  std::function<koyomi::BusinessRules()> rules;
  int month;
  int count;
  bool longClosure;  // the date list warns of a closure longer than the service takes
};

class CopyTest : public PublishCommandTest, public testing::WithParamInterface<CopyCase> {};

// The expected texts come from the core, called with the case's own rules and months, so this
// checks what the window passes on and not the wording itself.
TEST_P(CopyTest, ClipboardHoldsTheNoticeCoresTextOfTheMonthsShown) {
  const koyomi::BusinessRules rules = GetParam().rules();
  Show(rules, GetParam().month, GetParam().count);
  // Built from the case and not asked of the window, so a window that passes on the wrong months
  // is noticed. Month 12 with count 2 means December 2024 and January 2025.
  const page::ShownMonths months{2024y / month{static_cast<unsigned>(GetParam().month)},
                                 GetParam().count};

  EXPECT_FALSE(Run(window_->publishCommands->noticeTextAction).shown);
  EXPECT_EQ(Clipboard().toStdString(), page::NoticeText(rules, months, rules.words));

  const page::ProfileDates dates = page::BusinessProfileDates(rules, months, rules.words);
  // These two check the case, not the command: an empty list or a warning other than the one
  // planned would make the comparisons below prove nothing.
  ASSERT_FALSE(dates.lines.empty());
  ASSERT_EQ(dates.warning.empty(), !GetParam().longClosure) << "the case's rules as meant";
  const ModalDriver::MessageRecord warning = Run(window_->publishCommands->profileDatesAction);
  EXPECT_EQ(Clipboard().toStdString(), dates.lines) << "copied also when it warns";
  EXPECT_EQ(warning.shown, GetParam().longClosure);
  if (GetParam().longClosure) {
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    EXPECT_TRUE(warning.text.contains(QString::fromStdString(dates.warning)))
        << warning.text.toStdString();
  }
}

// The last case alone expects the warning; the others must copy without a box. The year-end case
// runs from December into 2025.
INSTANTIATE_TEST_SUITE_P(
    Rules, CopyTest,
    testing::Values(CopyCase{{"ShopOneMonth"}, sample::ShopRules, 5, 1, false},
                    CopyCase{{"ClinicThreeMonthsInItsWords"}, sample::ClinicRules, 5, 3, false},
                    CopyCase{{"ShopYearEndIntoTheNextYear"}, sample::ShopRules, 12, 2, false},
                    CopyCase{{"ClinicSummerClosureOfNineDays"}, sample::ClinicRules, 8, 1, true}),
    CaseName{});

// ---- 営業日 not shown: each command says so and does nothing ----

struct OffCase : NamedCase {
  // A pointer to a member, since the window and its commands do not exist yet when the cases are
  // listed. The test binds it to the window's commands.
  QAction* PublishCommands::*action;
};

class OffTest : public PublishCommandTest, public testing::WithParamInterface<OffCase> {};

// The rules held are the shop's full ones and just the switch is off, so it is the switch, not a
// lack of rules, that must stop the command.
TEST_P(OffTest, SaysThatNoBusinessDaysAreShownAndLeavesAllAsItWas) {
  Show(sample::ShopRules(), 5, 1, false);
  WriteThroughWindow();  // the dialogs' folder: the test's own
  // A known text, so that an unwanted copy shows up as a change.
  QGuiApplication::clipboard()->setText(QStringLiteral("前の内容"));
  bool dialogShown = false;
  // Both dialogs get a handler although neither should come: an unexpected one is noted and
  // rejected instead of holding the test in its event loop.
  ModalDriver::OnNext<CalendarFileDialog>([&dialogShown](CalendarFileDialog* dialog) {
    dialogShown = true;
    dialog->reject();
  });
  ModalDriver::OnNext<QFileDialog>([&dialogShown](QFileDialog* dialog) {
    dialogShown = true;
    dialog->reject();
  });
  const ModalDriver::MessageRecord box = Run(window_->publishCommands->*GetParam().action);
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.icon, QMessageBox::Information);
  EXPECT_TRUE(box.text.contains(QStringLiteral("営業日を示していません")))
      << box.text.toStdString();
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(Clipboard(), QStringLiteral("前の内容"));
  EXPECT_TRUE(QDir(PathFor(QString())).entryList({QStringLiteral("*.ics")}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OffTest,
    testing::Values(OffCase{{"NoticeText"}, &PublishCommands::noticeTextAction},
                    OffCase{{"ProfileDates"}, &PublishCommands::profileDatesAction},
                    OffCase{{"CalendarFile"}, &PublishCommands::calendarFileAction}),
    CaseName{});

// ---- the calendar file ----

struct CalendarCase : NamedCase {
  bool wholeYear;
  // Not used where wholeYear is false, hence the 0 there.
  int year;  // typed into the dialog's year box with 1年分
  // What the core is asked for in the comparison: the window's three months, or January and 12 for
  // a whole year.
  page::ShownMonths months;
  const char* proposedName;
};

class CalendarFileTest : public PublishCommandTest,
                         public testing::WithParamInterface<CalendarCase> {};

// Follows the command through its two dialogs, the choice of months and then the save dialog, and
// compares the file on disk with the core's.
TEST_P(CalendarFileTest, WritesTheCoresFileUnderTheMonthsNameInThePagesFolder) {
  const koyomi::BusinessRules rules = sample::ShopRules();
  // Three months from May, which the dialog must offer as 5月-7月.
  Show(rules, 5, 3);
  WriteThroughWindow();  // the page's folder, where the file is proposed
  // The same stamp goes to the core below; with a running clock the two files could differ.
  window_->publishCommands->SetClock([] { return kStamp; });
  const CalendarCase& c = GetParam();

  QString shownMonths;
  // The button's text is copied out while the dialog is open and checked after the command has
  // returned. The captured locals outlive the handler's run.
  ModalDriver::OnNext<CalendarFileDialog>([&c, &shownMonths](CalendarFileDialog* dialog) {
    shownMonths = dialog->shownButton->text();
    EXPECT_EQ(dialog->yearBox->value(), 2024) << "the window's year at first";
    if (c.wholeYear) {
      dialog->yearButton->click();
      dialog->yearBox->setValue(c.year);
    }
    dialog->okButton->click();
  });
  DialogPlace proposed;
  ChooseInFileDialog({}, &proposed);
  // References, so they show what the save dialog proposes during Run below. Copies taken here
  // would hold the values from before the command ran.
  const QString& folder = proposed.folder;
  const QString& name = proposed.name;
  EXPECT_FALSE(Run(window_->publishCommands->calendarFileAction).shown);

  EXPECT_TRUE(shownMonths.contains(QStringLiteral("2024年5月-7月"))) << shownMonths.toStdString();
  EXPECT_EQ(folder, Canonical(PathFor(QString())));
  EXPECT_EQ(name, QString::fromUtf8(c.proposedName));
  // The file is looked for under the name the dialog proposed, so a file saved under another name
  // fails here.
  EXPECT_EQ(ReadFile(PathFor(name)),
            page::WriteCalendarFile(rules, c.months, {{}, kStamp, rules.words}));
  EXPECT_EQ(window_->writeNotice->accessibleName(), name + QStringLiteral(" を書き出しました"));
}

// The window shows May to July 2024 in all three cases. The second and third take a whole year
// instead, 2025 being one the window does not show.
INSTANTIATE_TEST_SUITE_P(
    Months, CalendarFileTest,
    testing::Values(CalendarCase{{"MonthsShown"}, false, 0, {2024y / May, 3}, "2024年5月-7月.ics"},
                    CalendarCase{
                        {"TheWindowsYear"}, true, 2024, {2024y / January, 12}, "2024年.ics"},
                    CalendarCase{{"AnotherYear"}, true, 2025, {2025y / January, 12}, "2025年.ics"}),
    CaseName{});

// The refusal must come after the months are chosen and before the save dialog, so that the user
// is not asked for a name in vain.
TEST_F(PublishCommandTest, CalendarFileOfMonthsWithNothingToWriteIsRefusedBeforeAnyFile) {
  koyomi::BusinessRules open;  // no day closed
  Show(open, 5, 1);
  WriteThroughWindow();
  std::string expected;
  // The message is taken from the core's own exception, so the test does not repeat its wording.
  // If nothing is thrown, expected stays empty and the assertion below ends the test.
  try {
    static_cast<void>(page::WriteCalendarFile(open, {2024y / May, 1}, {{}, kStamp, {}}));
  } catch (const page::CalendarFileError& e) {
    expected = e.what();
  }
  ASSERT_FALSE(expected.empty()) << "the core refuses these months";

  ModalDriver::OnNext<CalendarFileDialog>(
      [](CalendarFileDialog* dialog) { dialog->okButton->click(); });
  bool fileDialogShown = false;
  // Should the save dialog come after all, it is noted and rejected, so the test fails instead of
  // hanging.
  ModalDriver::OnNext<QFileDialog>([&fileDialogShown](QFileDialog* dialog) {
    fileDialogShown = true;
    dialog->reject();
  });
  const ModalDriver::MessageRecord error = Run(window_->publishCommands->calendarFileAction);
  EXPECT_TRUE(error.shown);
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_TRUE(error.text.contains(QString::fromStdString(expected))) << error.text.toStdString();
  EXPECT_FALSE(fileDialogShown);
  EXPECT_TRUE(QDir(PathFor(QString())).entryList({QStringLiteral("*.ics")}).isEmpty());
}

TEST_F(PublishCommandTest, DateListWithoutADaySaysSoInTheBusinessWordsAndCopiesNothing) {
  koyomi::BusinessRules open;  // no day closed, in a clinic's words
  // The clinic's words with no closed day: a message in fixed words or in the default ones would
  // not match the checks below.
  open.words = sample::ClinicRules().words;
  Show(open, 5, 1);
  // Makes sure that the core really has no line for these months, which is the situation tested.
  ASSERT_TRUE(page::BusinessProfileDates(open, {2024y / May, 1}, open.words).lines.empty());
  QGuiApplication::clipboard()->setText(QStringLiteral("前の内容"));
  const ModalDriver::MessageRecord box = Run(window_->publishCommands->profileDatesAction);
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.icon, QMessageBox::Information);
  // The message has to name the month and, in the business's own words, both kinds of day that
  // were looked for.
  EXPECT_TRUE(box.text.contains(QString::fromStdString("2024年5月の" + open.words.closedDays)))
      << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QString::fromStdString(open.words.specialOpening)))
      << box.text.toStdString();
  EXPECT_EQ(Clipboard(), QStringLiteral("前の内容"));
}

// キャンセル in either dialog: no file, and no notice of one.
struct CancelCase : NamedCase {
  bool inChoice;  // in the months' choice; else in the save dialog
};

class CalendarCancelTest : public PublishCommandTest,
                           public testing::WithParamInterface<CancelCase> {};

// The first dialog's answer decides the path: its cancel button ends the command at once, while
// its OK leads to the save dialog, which is then rejected.
TEST_P(CalendarCancelTest, WritesNothing) {
  Show(sample::ShopRules(), 5, 1);
  WriteThroughWindow();
  const bool inChoice = GetParam().inChoice;
  bool saveDialogShown = false;
  ModalDriver::OnNext<CalendarFileDialog>([inChoice](CalendarFileDialog* dialog) {
    (inChoice ? dialog->cancelButton : dialog->okButton)->click();
  });
  ModalDriver::OnNext<QFileDialog>([&saveDialogShown](QFileDialog* dialog) {
    saveDialogShown = true;
    dialog->reject();
  });
  EXPECT_FALSE(Run(window_->publishCommands->calendarFileAction).shown);
  // The save dialog comes exactly when the choice of months was accepted.
  EXPECT_EQ(saveDialogShown, !inChoice);
  EXPECT_TRUE(QDir(PathFor(QString())).entryList({QStringLiteral("*.ics")}).isEmpty());
  // Looks for the calendar file's ending and not for an empty notice, since the page written above
  // has a notice of its own.
  EXPECT_FALSE(window_->writeNotice->accessibleName().contains(QStringLiteral(".ics")));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CalendarCancelTest,
                         testing::Values(CancelCase{{"InTheMonthsChoice"}, true},
                                         CancelCase{{"InTheSaveDialog"}, false}),
                         CaseName{});

}  // namespace
