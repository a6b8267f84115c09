// ファイル → 開く: a page written before gives the window its settings, and the
// save dialog proposes where to write (the monthly routine: 開く, the next
// month, 書き出し, Enter, はい).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>
#include <optional>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "FileDialogDriver.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenCommand.h"
#include "SampleRequest.h"
#include "SampleRules.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "dialogs/TSaveDialog.h"
#include "files/OpenedPage.h"
#include "koyomi/BusinessDays.h"
#include "page/MakePage.h"
#include "page/PageReader.h"
#include "page/RulesComment.h"

namespace {

// Both helpers follow one order: queue what to do in the file dialog, queue the message box's
// answer, trigger the command, drop what is left. The queueing has to come first, because
// triggering returns only after the nested exec() loops have ended.
class OpenCommandTest : public MainWindowFixture {
 protected:
  // Opens `path` through ファイル → 開く and returns the error box, if one showed.
  ModalDriver::MessageRecord Open(const QString& path, DialogPlace* place = nullptr) {
    // Stays at shown == false unless the queued answer meets a box and fills it in.
    ModalDriver::MessageRecord error;
    ChooseInFileDialog(path, place);
    ModalDriver::Answer(QMessageBox::Ok, &error);
    window_->openCommand->openAction->trigger();
    // When the page opens without an error, the answer is still queued. Left there, it would press
    // OK on a later test step's box and write through a pointer to this function's local.
    ModalDriver::CancelPending();
    return error;
  }

  // Presses 書き出し and Enter on the name proposed (or on `path`), answering はい.
  DialogPlace WriteProposed(const QString& path = {}) {
    // Filled with the folder and name the dialog proposed, before `path` replaces them; callers
    // compare these, not the page finally written.
    DialogPlace place;
    ModalDriver::MessageRecord question;
    ChooseInFileDialog(path, &place);
    // The question comes up when a page is written over. For a new file the answer goes unused and
    // is dropped below.
    ModalDriver::Answer(QMessageBox::Yes, &question);
    QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
    ModalDriver::CancelPending();
    return place;
  }

  // The settings the window shows, as a request for its calendar's month in the
  // encoding 書式 → 文字コード checks.
  page::PageRequest Shown() const {
    // Each encoding action carries its PageEncoding as an int in data(), so the checked one
    // converts straight back.
    return window_->CurrentRequest(
        static_cast<page::PageEncoding>(window_->encodingGroup->checkedAction()->data().toInt()));
  }
};

// The settings of a page written before, in a run that is over.
struct RoutineCase : NamedCase {
  // Applied to sample::May2024() before the page is made, so a case lists just what differs from
  // the sample.
  std::function<void(page::PageRequest&)> change;
};

class MonthlyRoutineTest : public OpenCommandTest,
                           public testing::WithParamInterface<RoutineCase> {};

// Compares the request read back from the window field by field first, so a setting lost on
// opening is named. The byte comparison at the end then covers whatever the fields leave out.
TEST_P(MonthlyRoutineTest, OpenNextMonthWriteEnterYesReplacesThePage) {
  page::PageRequest written = sample::May2024();
  GetParam().change(written);
  const QString path = PathFor(QStringLiteral("calendar.htm"));
  MakeFile(path, QByteArray::fromStdString(page::MakePage(written)));

  // Asserted, since after a refused page each later comparison would fail for the same reason.
  ASSERT_FALSE(Open(path).shown);
  EXPECT_EQ(ReadFile(path), page::MakePage(written)) << "opening writes nothing";
  page::PageRequest taken = Shown();
  EXPECT_EQ(taken.fillText, written.fillText);
  EXPECT_EQ(taken.borderText, written.borderText);
  EXPECT_EQ(taken.alignIndex, written.alignIndex);
  EXPECT_EQ(taken.fullWidth, written.fullWidth);
  EXPECT_EQ(taken.choices.markDays, written.choices.markDays);
  EXPECT_EQ(taken.choices.mondayFirst, written.choices.mondayFirst);
  EXPECT_EQ(taken.choices.eraHeading, written.choices.eraHeading);
  EXPECT_EQ(taken.choices.monthCount, written.choices.monthCount);
  EXPECT_EQ(taken.choices.layout, written.choices.layout);
  EXPECT_EQ(taken.choices.form, written.choices.form);
  EXPECT_EQ(taken.choices.encoding, written.choices.encoding);
  EXPECT_EQ(taken.choices.businessDays, written.choices.businessDays);
  EXPECT_EQ(taken.choices.businessRules, written.choices.businessRules);
  EXPECT_EQ(window_->calMain->Month(), 5) << "the month stays as it was";

  // The key goes straight to the month field. Up takes it from 5 to 6, and the calendar has to
  // follow before anything is written.
  window_->edMonth->setFocus();
  QTest::keyClick(window_->edMonth, Qt::Key_Up);
  ASSERT_EQ(window_->calMain->Month(), 6);
  // No path is given, so Enter accepts the name the dialog proposes and the page opened above is
  // replaced.
  const DialogPlace proposed = WriteProposed();
  EXPECT_EQ(proposed.folder, Canonical(PathFor(QString())));
  EXPECT_EQ(proposed.name, QStringLiteral("calendar.htm"));

  // The expected page comes from the original request, not from the window, so a setting the
  // window dropped or altered shows up as a difference in the bytes.
  page::PageRequest june = written;
  june.month = 6;
  // A request holds its month twice, as a number and as text, and both have to move to 6.
  june.monthText = "6";
  EXPECT_EQ(ReadFile(path), page::MakePage(june)) << "June's page, every other byte as before";
}

// The inner braces of each case fill the NamedCase base with the test's name, and the lambda after
// them fills `change`. The first case changes nothing, so it runs the routine on the plain sample.
INSTANTIATE_TEST_SUITE_P(
    Pages, MonthlyRoutineTest,
    testing::Values(RoutineCase{{"ClassicAsTheWindowStarts"}, [](page::PageRequest&) {}},
                    RoutineCase{{"ClassicCentredFullWidthMarkedThreeMonths"},
                                [](page::PageRequest& r) {
                                  r.alignIndex = 1;
                                  r.fullWidth = true;
                                  r.fillText = "／";
                                  r.borderText = "2";
                                  r.choices.markDays = true;
                                  r.choices.monthCount = 3;
                                }},
                    RoutineCase{{"ShopRulesMarkedTheCommentKept"},
                                [](page::PageRequest& r) {
                                  r.choices.markDays = true;
                                  r.choices.businessDays = true;
                                  r.choices.businessRules = sample::ShopRules();
                                }},
                    RoutineCase{{"Html5SideBySideThreeMonthsShopRules"},
                                [](page::PageRequest& r) {
                                  r.choices.monthCount = 3;
                                  r.choices.layout = page::MonthLayout::kHorizontal;
                                  r.choices.form = page::PageForm::kHtml5;
                                  r.choices.businessDays = true;
                                  r.choices.businessRules = sample::ShopRules();
                                }},
                    RoutineCase{{"Html5Utf8RightEraMondayFirst"},
                                [](page::PageRequest& r) {
                                  r.alignIndex = 2;
                                  r.fillText = "<&>";
                                  r.borderText = "0";
                                  r.choices.eraHeading = true;
                                  r.choices.mondayFirst = true;
                                  r.choices.form = page::PageForm::kHtml5;
                                  r.choices.encoding = page::PageEncoding::kUtf8;
                                }}),
    CaseName());

// The routine month after month in one folder: each 書き出し → Enter → はい
// replaces the page just opened, the one its name box shows, and no other.
TEST_F(OpenCommandTest, EachRoutineWritesThePageJustOpened) {
  // The expected state of the folder is kept in `pages`, one request for each file, and brought up
  // to date after each write.
  const char* const names[] = {"a.htm", "b.htm", "c.htm"};
  std::map<QString, page::PageRequest> pages;
  for (const char* name : names) {
    page::PageRequest request = sample::May2024();
    request.fillText = std::string(1, name[0]);  // each page its own settings
    // The size is read before this page joins the map, so a.htm gets 0, b.htm 1 and c.htm 2.
    request.alignIndex = static_cast<int>(pages.size());
    pages[QString::fromLatin1(name)] = request;
    MakeFile(PathFor(QString::fromLatin1(name)),
             QByteArray::fromStdString(page::MakePage(request)));
  }
  // Runs along with the window's month, which opening a page leaves alone: b.htm is written for
  // month 6, a.htm for 7 and c.htm for 8.
  int month = 5;
  // Not the order the files were made in, nor the alphabetical one, so a proposal that followed
  // either of those would fail here.
  for (const char* name : {"b.htm", "a.htm", "c.htm"}) {
    SCOPED_TRACE(name);
    const QString opened = QString::fromLatin1(name);
    ASSERT_FALSE(Open(PathFor(opened)).shown);
    window_->edMonth->setFocus();
    QTest::keyClick(window_->edMonth, Qt::Key_Up);
    // The increment is part of the assertion; gtest evaluates each argument once, so the month
    // moves by one a round.
    ASSERT_EQ(window_->calMain->Month(), ++month);
    EXPECT_EQ(WriteProposed().name, opened);
    // A reference into the map: changing it updates what the loop below expects of this file.
    page::PageRequest& written = pages[opened];
    written.month = month;
    written.monthText = std::to_string(month);
    // Goes through all three files after each write, so a page written to the wrong place is
    // caught in the round that did it.
    for (const auto& [page, request] : pages) {
      EXPECT_EQ(ReadFile(PathFor(page)), page::MakePage(request))
          << page.toStdString() << " holds its own settings, of the month it was last written";
    }
  }
}

// 開く sets 文字コード to the page's and ends a pick made before it: a page
// written over afterwards keeps its own encoding again.
TEST_F(OpenCommandTest, OpeningAPageEndsAPickOfTheEncoding) {
  // The two pages come from the same sample and differ in their encoding alone, so the window's
  // other settings suit both and the final comparison turns on the encoding.
  page::PageRequest utf8 = sample::May2024();
  utf8.choices.encoding = page::PageEncoding::kUtf8;
  const QString opened = PathFor(QStringLiteral("utf8.htm"));
  MakeFile(opened, QByteArray::fromStdString(page::MakePage(utf8)));
  page::PageRequest sjis = sample::May2024();
  const QString other = PathFor(QStringLiteral("sjis.htm"));
  MakeFile(other, QByteArray::fromStdString(page::MakePage(sjis)));

  // The last pick is Shift_JIS, unlike the page opened next. If the pick outlived the opening,
  // UTF-8 would not be checked afterwards.
  window_->findChild<QAction*>(QStringLiteral("EncodingUtf8"))->trigger();
  window_->findChild<QAction*>(QStringLiteral("EncodingShiftJis"))->trigger();
  ASSERT_FALSE(Open(opened).shown);
  EXPECT_EQ(window_->encodingGroup->checkedAction()->objectName(), "EncodingUtf8")
      << "the page's own";
  window_->edMonth->setFocus();
  QTest::keyClick(window_->edMonth, Qt::Key_Up);
  // Writes over the other page, not the one just opened, while the window shows UTF-8. Taking the
  // encoding from the menu would therefore turn this file into UTF-8.
  WriteProposed(other);
  sjis.month = 6;
  sjis.monthText = "6";
  EXPECT_EQ(ReadFile(other), page::MakePage(sjis)) << "its own Shift_JIS, as no pick stands";
}

// How long a loaded machine may take to list a folder for the completion
// list, or to hand the keyboard from one window to the next; a wait ends as
// soon as what it waits for is there.
constexpr int kSlowestMs = 30000;

// The window that has the keyboard, once one has: between a popup and the
// window under it, none may have it for a moment.
QWindow* KeyboardWindow() {
  (void)QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, kSlowestMs);
  // Asked again after the wait, whose result is dropped: a wait that ran out gives null here, and
  // the callers assert on that.
  return QGuiApplication::focusWindow();
}

// A key as the window system hands it over: to the window that has the keyboard.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The ASSERT below leaves this helper, not the test that called it; the test goes on and fails
  // at its own next check.
  QWindow* target = KeyboardWindow();
  ASSERT_NE(target, nullptr) << "no window has the keyboard";
  QTest::keyClick(target, key, modifiers);
}

// Typed text, key by key, the same way.
void TypeKeys(const char* text) {
  for (; *text != '\0'; ++text) {
    // Looked up anew for each character, because a key can bring up the completion popup and the
    // next one then belongs to another window.
    QWindow* target = KeyboardWindow();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, *text);
  }
}

// The page's name typed into 開く or 書き出し and Enter: the name box's
// completion list goes with the dialog, and the keys that follow reach the
// window at once.
struct NameTypedCase : NamedCase {
  Qt::Key command;      // with Ctrl
  const char* typed;    // the completion list shows for it, at Enter too
  const char* written;  // the page 書き出し writes, a new one or calendar.htm; null for 開く
};

// Keys go to whichever window has the keyboard, not to a chosen widget, so a popup or dialog that
// kept the keyboard would swallow them and fail the test.
class NameTypedTest : public OpenCommandTest, public testing::WithParamInterface<NameTypedCase> {};

TEST_P(NameTypedTest, KeysAfterTheDialogReachTheWindow) {
  // Without an active window there would be no focus window to hand the first shortcut to.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  page::PageRequest opened = sample::May2024();
  // Marks calendar.htm: an "x" in the filling box afterwards proves that this page was opened.
  opened.fillText = "x";
  MakeFile(PathFor(QStringLiteral("calendar.htm")),
           QByteArray::fromStdString(page::MakePage(opened)));
  // A second page, so the folder listing has two rows to wait for and "cal" has more than one
  // possible completion.
  MakeFile(PathFor(QStringLiteral("calendar-old.htm")),
           QByteArray::fromStdString(page::MakePage(sample::May2024())));
  // Taken before any dialog opens. It is what 書き出し should put in the file, and it tells a page
  // newly written from calendar.htm as made above.
  const std::string window = page::MakePage(Shown());
  bool listShown = false;
  // Captures locals by reference, which holds because the action runs inside the PressKey() call
  // that opens the dialog, and anything still queued is cancelled right after. A failed ASSERT in
  // here ends the action alone, leaving the dialog open for the watchdog to reject.
  ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
    // The names typed are bare file names, so the dialog has to stand in the test's folder for
    // them to mean these pages.
    dialog->setDirectory(PathFor(QString()));
    QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
    // The completion list offers what the folder's listing holds when a key
    // is typed, and Qt lists a folder in the background: wait for both pages.
    const auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [list] { return list->model()->rowCount(list->rootIndex()) >= 2; }, kSlowestMs));
    // Removes the proposed name, so that the field holds the typed text and nothing else.
    name->clear();
    TypeKeys(GetParam().typed);
    // Kept in a variable and checked after the dialog: an ASSERT here would return before Return
    // is pressed and leave the dialog open.
    listShown = QTest::qWaitFor(
        [name] { return name->completer() != nullptr && name->completer()->popup()->isVisible(); },
        kSlowestMs);
    // Sent to the window with the keyboard, which may be the completion popup instead of the
    // dialog, just as a real key would be.
    PressKey(Qt::Key_Return);
  });
  ModalDriver::MessageRecord question;
  ModalDriver::Answer(QMessageBox::Yes, &question);  // WriteOver's
  // Opens the dialog with Ctrl+O or Ctrl+S. The call returns once the dialog, and the question
  // after it, have been dealt with by the queued actions.
  PressKey(GetParam().command, Qt::ControlModifier);
  ModalDriver::CancelPending();
  EXPECT_TRUE(listShown) << "the name box offered its completion list";
  // These are assertions because the keyboard checks below mean nothing if the command itself did
  // not go through.
  if (GetParam().written == nullptr) {
    ASSERT_EQ(window_->cbFilling->currentText(), QStringLiteral("x")) << "the page was opened";
  } else {
    ASSERT_EQ(ReadFile(PathFor(QString::fromLatin1(GetParam().written))), window)
        << "the page was written";
  }
  // PressKey() by itself would take any window with the keyboard, so the wait here names the main
  // window.
  ASSERT_TRUE(QTest::qWaitFor([this] {
    return QGuiApplication::focusWindow() == window_->windowHandle();
  })) << "the window has the keyboard back";
  // Alt+Y moves to the year field. The text ends up as exactly "2030", so the digits typed replace
  // the year that stood there instead of being added to it.
  PressKey(Qt::Key_Y, Qt::AltModifier);
  TypeKeys("2030");
  EXPECT_EQ(window_->edYear->text(), QStringLiteral("2030"));
  EXPECT_EQ(window_->calMain->Year(), 2030);
  EXPECT_EQ(window_->calMain->Month(), 5);
}

// "cal" is typed short of both existing names and has to give cal.htm: the suffix is added, and an
// offered completion does not take the place of what was typed.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, NameTypedTest,
    testing::Values(NameTypedCase{{"Open"}, Qt::Key_O, "calendar.htm", nullptr},
                    NameTypedCase{{"WriteNew"}, Qt::Key_S, "cal", "cal.htm"},
                    NameTypedCase{{"WriteOver"}, Qt::Key_S, "calendar.htm", "calendar.htm"}),
    CaseName());

TEST_F(OpenCommandTest, OpenDialogAsksForOneHtmlFileInJapanese) {
  QString title, filter;
  // Both modes start at values other than the expected ones, so a dialog that never appeared
  // cannot pass the checks.
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  QFileDialog::AcceptMode accept = QFileDialog::AcceptSave;
  ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    filter = dialog->selectedNameFilter();
    mode = dialog->fileMode();
    accept = dialog->acceptMode();
    // Ends the dialog's exec(), which lets the keyClick() below return.
    dialog->reject();
  });
  QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(title, QStringLiteral("開く"));
  EXPECT_EQ(filter, QStringLiteral("HTMLファイル (*.htm,*.html)")) << "as the dialog shows it";
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  EXPECT_EQ(accept, QFileDialog::AcceptOpen);
}

// A file that is no page of the program: an error box names it, and nothing
// in the window changes, nor where the next save dialog opens.
struct RefusedFileCase : NamedCase {
  QByteArray content;
  const char* why;  // what the message says after the file's name
};

class RefusedFileTest : public OpenCommandTest,
                        public testing::WithParamInterface<RefusedFileCase> {};

TEST_P(RefusedFileTest, NamesTheFileAndChangesNothing) {
  // Fill text, alignment and day marks are moved away from where the window starts, so a refused
  // file that reset the settings would be noticed as well as one that applied its own.
  window_->cbFilling->setCurrentIndex(1);
  window_->rgAlign->Item(2)->click();
  window_->markDaysAction->trigger();
  // The page made from all settings serves as one value to compare before and after.
  const std::string before = page::MakePage(Shown());
  const QString path = PathFor(QStringLiteral("other.htm"));
  MakeFile(path, GetParam().content);

  // Open() cancels its queued actions before returning, so WriteProposed() further down starts
  // with an empty queue.
  const ModalDriver::MessageRecord error = Open(path);
  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_TRUE(error.text.startsWith(QStringLiteral("「") + QDir::toNativeSeparators(path) +
                                    QStringLiteral("」") + QString::fromUtf8(GetParam().why)))
      << error.text.toStdString();
  EXPECT_EQ(page::MakePage(Shown()), before);
  // `name` is what the dialog proposed before new.htm was typed, so it shows whether the refused
  // file left its name behind.
  EXPECT_EQ(WriteProposed(PathFor(QStringLiteral("new.htm"))).name, QStringLiteral("2024年5月.htm"))
      << "the month's name, not the refused page's";
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(
        RefusedFileCase{{"HandWritten"},
                        "<p>\xE4\xBC\x91\xE6\xA5\xAD\xE6\x97\xA5</p>\r\n",
                        "は Make Sorvane が書き出したページではない"},
        RefusedFileCase{{"CellChanged"},
                        QByteArray::fromStdString(page::MakePage(sample::May2024()))
                            .replace("center\">31<", "center\">32<"),
                        "は Make Sorvane が書き出したページではない"},
        RefusedFileCase{{"Empty"}, QByteArray(), "は空のファイルです"},
        RefusedFileCase{{"Binary"}, QByteArray("PK\x03\x04\0\0", 6), "はテキストではありません"},
        RefusedFileCase{{"DamagedRulesComment"},
                        QByteArray::fromStdString(page::MakePage(sample::May2024())) +
                            "<!-- makesorvane \x89\x63\x8B\xC6\x93\xFA 1\r\nx: 1\r\n-->\r\n",
                        "の営業日の注記を読めません（ファイルの70行目）。営業日の注記の2行目"}),
    CaseName());

// Calls ReadPageFile() directly, since a file dialog set to ExistingFile does not accept a missing
// name.
TEST_F(OpenCommandTest, FoldersMissingAndLargeFilesAreRefusedByName) {
  QDir(PathFor(QString())).mkdir(QStringLiteral("folder.htm"));
  // One byte over the limit, the smallest size that has to be refused.
  MakeFile(PathFor(QStringLiteral("large.htm")),
           QByteArray(static_cast<qsizetype>(page::kLargestPage) + 1, ' '));
  const std::pair<const char*, const char*> cases[] = {
      {"folder.htm", "はフォルダーです。"},
      {"missing.htm", "が見つかりません。"},
      {"large.htm", "は 1 MiB より大きく"},
  };
  for (const auto& [name, why] : cases) {
    const QString path = PathFor(QString::fromLatin1(name));
    try {
      (void)ReadPageFile(path, sample::kDayNames, sample::kFullDayNames);
      // Reached when nothing was thrown. It records the failure without stopping, so the remaining
      // names are still tried.
      ADD_FAILURE() << name << " was read";
    } catch (const page::PageReadError& error) {
      EXPECT_TRUE(QString::fromUtf8(error.what())
                      .startsWith("「" + QDir::toNativeSeparators(path) + "」" + why))
          << error.what();
    }
  }
}

// ---- the 営業日 rules from a page WordPress gave back ----

// The shop's rules, a name among them with both characters the comment escapes.
koyomi::BusinessRules WordPressRules() {
  koyomi::BusinessRules rules = sample::ShopRules();
  // Runs from 13 to 16 August; the "-" and "&" in the name are the characters to be escaped.
  rules.periods.push_back({std::chrono::August / 13, std::chrono::August / 16, "夏季休業-A&B"});
  return rules;
}

// The comment as WordPress's filter and paragraphs give it back: "&#045;",
// LF line ends, a paragraph around it.
QByteArray FilteredComment() {
  QByteArray comment = QByteArray::fromStdString(
      page::WriteRulesComment(WordPressRules(), page::PageForm::kClassic));
  // The line ends go first: with "\r\n" already reduced to "\n", the chop(1) below takes off the
  // whole last line end and "</p>" follows the comment directly.
  comment.replace("\r\n", "\n").replace("&#45;", "&#045;");
  comment.chop(1);
  return "<p>" + comment + "</p>\n";
}

struct RulesSourceCase : NamedCase {
  bool fromClipboard;
  // Used in the clipboard case alone. For a file the notice starts with its path, known only while
  // the test runs, so the test builds that text itself.
  QString notice;  // how the notice starts
};

class RulesOnlyTest : public OpenCommandTest,
                      public testing::WithParamInterface<RulesSourceCase> {};

TEST_P(RulesOnlyTest, TakesTheRulesAloneAndSaysTheRestStays) {
  // A fill text set by hand, to show at the end that taking the rules touched nothing else.
  window_->cbFilling->setEditText(QStringLiteral("＊"));
  const QString path = PathFor(QStringLiteral("saved.html"));
  // The document around the comment is not a page the program writes, so the rules are all there
  // is to take from it.
  const QByteArray text = "<!DOCTYPE html>\n<html lang=\"ja\">\n<body>\n<table></table>\n" +
                          FilteredComment() + "</body>\n</html>\n";
  ModalDriver::MessageRecord notice;
  // Both branches queue the OK before triggering the action, as the notice is modal, and cancel
  // afterwards so that no pointer to `notice` stays queued.
  if (GetParam().fromClipboard) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    ModalDriver::Answer(QMessageBox::Ok, &notice);
    window_->businessDaysCommands->pastedRulesAction->trigger();
    ModalDriver::CancelPending();
  } else {
    MakeFile(path, text);
    ChooseInFileDialog(path);
    ModalDriver::Answer(QMessageBox::Ok, &notice);
    window_->openCommand->openAction->trigger();
    ModalDriver::CancelPending();
  }
  ASSERT_TRUE(notice.shown);
  EXPECT_EQ(notice.icon, QMessageBox::Information);
  // The notice names where the rules came from: the file's path in corner brackets, or the wording
  // for a pasted page.
  const QString source =
      GetParam().fromClipboard ? GetParam().notice : "「" + QDir::toNativeSeparators(path) + "」";
  EXPECT_TRUE(notice.text.startsWith(source + "から営業日の規則を読みました。"))
      << notice.text.toStdString();
  EXPECT_TRUE(notice.text.endsWith(QStringLiteral("ほかの設定はそのままです。")));
  EXPECT_TRUE(window_->BusinessDays().shown);
  EXPECT_EQ(window_->BusinessDays().rules, koyomi::Normalized(WordPressRules()));
  EXPECT_EQ(window_->cbFilling->currentText(), QStringLiteral("＊")) << "the other settings stay";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RulesOnlyTest,
    testing::Values(RulesSourceCase{{"OpenedFile"}, false, QString()},
                    RulesSourceCase{{"Clipboard"}, true, QStringLiteral("貼り付けたページ")}),
    CaseName());

// The post's HTML copied from a visual editor that took the page as text.
TEST_F(OpenCommandTest, EscapedCommentOnTheClipboardGivesTheRules) {
  QString escaped =
      QString::fromStdString(page::WriteRulesComment(WordPressRules(), page::PageForm::kClassic));
  // "&" has to be replaced first, or the "&" of a fresh "&lt;" would be escaped again into
  // "&amp;lt;". The comment's own "&#45;" becomes "&amp;#45;". The line breaks come last, so that
  // "<br />" stays a real tag.
  escaped.replace("&", "&amp;")
      .replace("<", "&lt;")
      .replace(">", "&gt;")
      .replace("\r\n", "<br />\n");
  QGuiApplication::clipboard()->setText("<p>" + escaped + "</p>");
  ModalDriver::MessageRecord notice;
  ModalDriver::Answer(QMessageBox::Ok, &notice);
  window_->businessDaysCommands->pastedRulesAction->trigger();
  ModalDriver::CancelPending();
  EXPECT_TRUE(notice.shown);
  EXPECT_EQ(window_->BusinessDays().rules, koyomi::Normalized(WordPressRules()));
}

TEST_F(OpenCommandTest, ClipboardWithoutTheCommentSaysSoAndChangesNothing) {
  QGuiApplication::clipboard()->setText(QStringLiteral("<p>今月の営業日</p>"));
  ModalDriver::MessageRecord error;
  ModalDriver::Answer(QMessageBox::Ok, &error);
  window_->businessDaysCommands->pastedRulesAction->trigger();
  ModalDriver::CancelPending();
  ASSERT_TRUE(error.shown);
  EXPECT_TRUE(error.text.startsWith(QStringLiteral("クリップボードに営業日の注記")))
      << error.text.toStdString();
  // Equal to a default choice: the rules are not shown and none were taken.
  EXPECT_EQ(window_->BusinessDays(), BusinessDaysChoice{});
}

// ---- where the dialogs open ----

// The user's folders in a home of the test's own, where the system lets one
// be set (on Windows the known folders stand where they are).
class DialogPlaceTest : public OpenCommandTest {
 protected:
  // The environment is changed before the base SetUp(), so whatever that creates already sees the
  // test's home.
  void SetUp() override {
#ifndef Q_OS_WIN
    ASSERT_TRUE(home_.isValid());
    // HOME first, XDG_CONFIG_HOME second; TearDown() puts them back in the same order.
    saved_ = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
    qputenv("HOME", home_.path().toLocal8Bit());
    // Points into the new, empty home as well. Otherwise a folder configuration of the real user
    // could send the locations elsewhere.
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toLocal8Bit());
    // The folders have to exist, since asking QStandardPaths for a location does not create it and
    // the tests pass over locations that are no directory.
    for (const char* folder : {"Desktop", "Documents", "Downloads"}) {
      ASSERT_TRUE(QDir(home_.path()).mkdir(QString::fromLatin1(folder)));
    }
#endif
    OpenCommandTest::SetUp();
  }

  void TearDown() override {
    // The reverse of SetUp(): the base is torn down while the test's home is still set, and the
    // real one returns after that.
    OpenCommandTest::TearDown();
#ifndef Q_OS_WIN
    qputenv("HOME", saved_.first);
    qputenv("XDG_CONFIG_HOME", saved_.second);
#endif
  }

  // Asks again on each call, so the answer follows the HOME set for the test.
  static QString Location(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
  }

 private:
  QTemporaryDir home_;
  std::pair<QByteArray, QByteArray> saved_;
};

// Each WriteProposed() both checks and prepares: it returns where the dialog opened, then writes
// to the path given, which decides where the next dialog should open.
TEST_F(DialogPlaceTest, FirstInTheDocumentsThenWhereTheLastPageWasWrittenOrOpened) {
  const QString documents = Location(QStandardPaths::DocumentsLocation);
  // Where HOME is not replaced, the real documents folder may be absent, and there would be
  // nothing to compare with.
  if (!QFileInfo(documents).isDir()) GTEST_SKIP() << "this system has no documents folder";

  QDir(PathFor(QString())).mkdir(QStringLiteral("site"));
  const QString typed = PathFor(QStringLiteral("site/first.htm"));
  // The folder proposed is still the documents folder, although the page itself goes to
  // site/first.htm.
  const DialogPlace first = WriteProposed(typed);
  EXPECT_EQ(first.folder, Canonical(documents)) << "not the working folder";
  EXPECT_EQ(first.name, QStringLiteral("2024年5月.htm")) << "the month's name";
  ASSERT_TRUE(QFileInfo::exists(typed));

  // Opens in "site", where first.htm went, and writes to the folder above it, so the open dialog
  // next has a different place to show.
  const DialogPlace second = WriteProposed(PathFor(QStringLiteral("second.htm")));
  EXPECT_EQ(second.folder, Canonical(PathFor(QStringLiteral("site"))))
      << "the typed full path moved it";
  EXPECT_EQ(second.name, QStringLiteral("2024年5月.htm"));

  DialogPlace opening;
  // The open dialog starts beside second.htm. Opening first.htm then moves the place back to
  // "site", with that page's name as the proposal.
  ASSERT_FALSE(Open(typed, &opening).shown);
  EXPECT_EQ(opening.folder, Canonical(PathFor(QString()))) << "the last page written";
  const DialogPlace afterOpen = WriteProposed();
  EXPECT_EQ(afterOpen.folder, Canonical(PathFor(QStringLiteral("site"))));
  EXPECT_EQ(afterOpen.name, QStringLiteral("first.htm"));

  WriteProposed(PathFor(QStringLiteral("third.htm")));
  // Three months from May 2024 give the name its range, 5月-7月.
  window_->findChild<QAction*>(QStringLiteral("Months3"))->trigger();
  EXPECT_EQ(WriteProposed(PathFor(QStringLiteral("fourth.htm"))).name,
            QStringLiteral("2024年5月-7月.htm"))
      << "a page written elsewhere ends the proposal: the months' name again";

  // The new window knows no earlier folder, so a place remembered beyond the run would show up
  // here.
  RecreateWindow(kToday);
  EXPECT_EQ(WriteProposed(PathFor(QStringLiteral("fifth.htm"))).folder, Canonical(documents))
      << "a new run starts in the documents again";
}

TEST_F(DialogPlaceTest, SideBarsHoldTheUsersFoldersByTheirJapaneseNamesAndTheComputer) {
  // The result is dropped; the dialog is read through dlgSave below.
  window_->SaveDialog();
  ModalDriver::OnNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  window_->openCommand->openAction->trigger();  // the open dialog is made when first asked for
  // The cast gives both entries one type, which the braced list needs to be deduced.
  for (QFileDialog* dialog : {static_cast<QFileDialog*>(window_->dlgSave),
                              window_->findChild<QFileDialog*>(QStringLiteral("openDialog"))}) {
    ASSERT_NE(dialog, nullptr);
    SCOPED_TRACE(dialog->objectName().toStdString());
    QList<QUrl> expected;
    QStringList names;
    const std::pair<QStandardPaths::StandardLocation, const char*> folders[] = {
        {QStandardPaths::DesktopLocation, "デスクトップ"},
        {QStandardPaths::DocumentsLocation, "ドキュメント"},
        {QStandardPaths::DownloadLocation, "ダウンロード"}};
    for (const auto& [location, name] : folders) {
      // A missing folder is left out of both lists, which keeps the URLs and names matched row by
      // row.
      if (!QFileInfo(Location(location)).isDir()) continue;
      expected << QUrl::fromLocalFile(Location(location));
      names << QString::fromUtf8(name);
    }
    // Qt's side bar shows the bare "file:" URL as the computer. It gets no entry in `names`, so
    // there is one row more than names and the loop below ends before it.
    expected << QUrl(QStringLiteral("file:"));
    EXPECT_EQ(dialog->sidebarUrls(), expected);
    const QAbstractItemModel* places =
        dialog->findChild<QListView*>(QStringLiteral("sidebar"))->model();
    ASSERT_EQ(places->rowCount(), expected.size());
    for (int row = 0; row < names.size(); ++row) {
      EXPECT_EQ(places->index(row, 0).data().toString(), names[row]);
    }
  }
}

}  // namespace
