/*
 * Clicks the main window's write button and checks the bytes that land in the test folder. The
 * expected bytes come from the page core, fed with a test's settings and the month the calendar
 * shows, so whole files can be compared. Modal dialogs are answered by fixture helpers, which hand
 * back the question or error box they met as a record. The later fixtures add the menu's choice of
 * encoding and follow that choice over several writes, including writes over an existing page.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CaseName.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "controls/RadioGroup.h"
#include "controls/TCalendar.h"
#include "look/Appearance.h"
#include "page/CalendarPage.h"
#include "page/PageRequest.h"
#include "page/encoding/ShiftJis.h"
#include "runtime/WeekdayNames.h"

namespace {

using MessageRecord = ModalDriver::MessageRecord;

class WriteCommandTest : public MainWindowFixture {
 protected:
  // The bare click suits a test that has already set its own answer to the file dialog; the other
  // tests go through WriteTo, which takes the path and the answer.
  void ClickWrite() { QTest::mouseClick(window_->bbtWrite, Qt::LeftButton); }

  // The bytes the page core makes for these settings and the calendar's month.
  std::string ExpectedPage(const page::PageSettings& settings) const {
    // The Japanese locale is named outright, so the expected weekday names do not follow the
    // locale of the machine that runs the tests.
    const auto names = WeekdayNames::FromLocale(QLocale(QLocale::Japanese));
    // The cells follow the calendar at the moment of the call, while the year and month texts come
    // from the caller. The two must agree, and the calendar must still show the month that was
    // written.
    return page::FormatPage(
        settings,
        page::MonthCells(window_->calMain->Year(), window_->calMain->Month(), 0, names.ShiftJis()));
  }
};

TEST_F(WriteCommandTest, CancellingTheDialogWritesNothing) {
  // The answer has to be set before the click, because the click opens a modal dialog.
  CancelSave();
  ClickWrite();
  EXPECT_TRUE(QDir(PathFor(QString())).isEmpty());
}

TEST_F(WriteCommandTest, NewNameIsWrittenWithoutAQuestion) {
  const WriteOutcome outcome = WriteTo(PathFor("new.htm"));
  EXPECT_FALSE(outcome.question.shown);
  // The settings are, in order, the year and month texts, the alignment index, the border text,
  // the filling text and the full-width flag.
  EXPECT_EQ(ReadFile(PathFor("new.htm")), ExpectedPage({"2024", "5", 0, "1", "*", false}));
}

TEST_F(WriteCommandTest, NameWithoutExtensionGetsHtm) {
  WriteTo(PathFor("calendar"));
  EXPECT_TRUE(QFile::exists(PathFor("calendar.htm")));
}

TEST_F(WriteCommandTest, AnsweringNoLeavesTheFileUntouched) {
  MakeFile(PathFor("old.htm"), "old page");
  const MessageRecord question = WriteTo(PathFor("old.htm"), QMessageBox::No).question;
  // Without a box the record's other fields mean nothing, so the test stops here.
  ASSERT_TRUE(question.shown);
  EXPECT_EQ(question.title, "警告");
  EXPECT_EQ(question.icon, QMessageBox::Warning);
  // The name as the user's system writes it (backslashes on Windows).
  EXPECT_EQ(question.text,
            QDir::toNativeSeparators(PathFor("old.htm")) + "は存在します。上書きしますか？");
  // The labels are compared with their mnemonics and in order.
  EXPECT_EQ(question.buttons, QStringList({"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(ReadFile(PathFor("old.htm")), "old page");
}

TEST_F(WriteCommandTest, AnsweringYesReplacesItWithTheCentredFullWidthPage) {
  MakeFile(PathFor("old.htm"), "an old page that is longer than nothing");
  // Item 1 of rgAlign gives the alignment index 1 in the expected settings, and item 1 of rgZenHan
  // gives the full-width flag.
  window_->rgAlign->Item(1)->click();
  window_->rgZenHan->Item(1)->click();
  EXPECT_TRUE(WriteTo(PathFor("old.htm")).question.shown);
  const std::string page = ReadFile(PathFor("old.htm"));
  EXPECT_EQ(page, ExpectedPage({"2024", "5", 1, "1", "*", true}));
  // The expected page is itself made by the page core, so these two searches pin literal bytes
  // that the comparison above would not pin.
  EXPECT_NE(page.find("\r\n<CENTER>\r\n"), std::string::npos);
  // In Shift_JIS the full-width digits run upwards from 82 4F for zero, so 82 50 82 4F is one
  // followed by zero.
  EXPECT_NE(page.find("<TD align=\"center\">\x82\x50\x82\x4F</TD>"), std::string::npos)
      << "10 is written １０";
}

TEST_F(WriteCommandTest, SettingsAreReadWhenTheCommandRuns) {
  window_->cbFilling->setCurrentIndex(1);
  window_->edBorder->setText("3");
  window_->rgAlign->Item(2)->click();
  WriteTo(PathFor("first.htm"));
  EXPECT_EQ(ReadFile(PathFor("first.htm")), ExpectedPage({"2024", "5", 2, "3", "/", false}));

  // A text typed into the combo box counts as much as a list entry, and an emptied border box
  // reaches the page as an empty text, not as a default. The alignment is not touched again and
  // stays 2.
  window_->cbFilling->setEditText("--");
  window_->edBorder->clear();
  WriteTo(PathFor("second.htm"));
  EXPECT_EQ(ReadFile(PathFor("second.htm")), ExpectedPage({"2024", "5", 2, "", "--", false}));
}

TEST_F(WriteCommandTest, MissingFolderShowsTheErrorAndTheProgramGoesOn) {
  // The folder "gone" is not created, so the path cannot be opened for writing.
  const MessageRecord error = WriteTo(PathFor("gone/page.htm")).error;
  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.title, "Make Sorvane");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.text, "「" + QDir::toNativeSeparators(PathFor("gone/page.htm")) +
                            "」を書き出せませんでした。ﾊﾟｽが見つかりません.");
  EXPECT_EQ(error.buttons.size(), 1);

  // The same window writes again, which shows that the failed write left the command usable.
  WriteTo(PathFor("page.htm"));
  EXPECT_TRUE(QFile::exists(PathFor("page.htm"))) << "the next write works";
}

TEST_F(WriteCommandTest, CharacterShiftJisCannotHoldShowsItsErrorAndCreatesNoFile) {
  window_->cbFilling->setEditText(QStringLiteral("\U0001F600"));
  const MessageRecord error = WriteTo(PathFor("page.htm")).error;
  ASSERT_TRUE(error.shown);
  // The message names the box, the character and the remedy; it ends in "。", so no
  // period is added.
  EXPECT_EQ(error.text, QString::fromUtf8(page::BoxEncodingError(page::PageBox::kFill, "\U0001F600",
                                                                 page::PageEncoding::kShiftJis)
                                              .what()));
  // The text compared above comes from the error class itself; these two checks pin the wording.
  EXPECT_TRUE(error.text.startsWith(QStringLiteral("「充填文字」の「\U0001F600」は")));
  EXPECT_TRUE(error.text.contains(QStringLiteral("UTF-8 を選ぶ")));
  EXPECT_FALSE(QFile::exists(PathFor("page.htm")));
}

// Qt's own dialogs take the windows' proportional Japanese face, not the platform's
// default (a monospace one under a Japanese locale).
TEST_F(WriteCommandTest, DialogsUseTheWindowsFace) {
  // QFontInfo tells which font was really matched, not which one was asked for, so families found
  // on this machine are compared.
  const QFontInfo windowFace(JapaneseFont(12));
  const QString path = PathFor(QStringLiteral("old.htm"));
  MakeFile(path, "old");
  QString questionFace;
  // Starts as true so that the last check fails if the callback does not run.
  bool questionFixed = true;
  // The callback looks at the question while it is open and copies the face into locals, since the
  // box is gone by the time the checks run. The file made above is what brings the question up.
  WriteTo(path, QMessageBox::No, [&] {
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    const QFontInfo face(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font());
    questionFace = face.family();
    questionFixed = face.fixedPitch();
  });
  ASSERT_NE(window_->dlgSave, nullptr);
  const QFontInfo dialogFace(
      window_->dlgSave->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->font());
  EXPECT_EQ(dialogFace.family(), windowFace.family());
  EXPECT_EQ(questionFace, windowFace.family());
  EXPECT_FALSE(dialogFace.fixedPitch());
  EXPECT_FALSE(questionFixed);
}

}  // namespace

namespace {

// 書式 → 文字コード: Shift_JIS as ever by default, or the same page in UTF-8;
// an existing page keeps its own unless the user picked one since the last
// 開く or write.
class EncodingChoiceTest : public WriteCommandTest {
 protected:
  // The 文字コード entry for `encoding`.
  QAction* Entry(page::PageEncoding encoding) const {
    // Each action carries its encoding as an int in its data. An encoding without an entry gives
    // null, which WriteChoosing would dereference, so it must be asked only for encodings in the
    // menu.
    for (QAction* action : window_->encodingGroup->actions()) {
      if (static_cast<page::PageEncoding>(action->data().toInt()) == encoding) return action;
    }
    return nullptr;
  }
  QString Checked() const { return window_->encodingGroup->checkedAction()->objectName(); }

  // Writes to `name` after picking `encoding` in the menu (none: leave the choice as it is)
  // and returns the bytes and the entry the menu checked before the pick.
  std::pair<std::string, QString> WriteChoosing(const QString& name,
                                                std::optional<page::PageEncoding> encoding) {
    // Read before the trigger, which may move the check mark.
    const QString shown = Checked();
    if (encoding) Entry(*encoding)->trigger();
    // The name needs its extension: the command adds .htm to a bare name, and the read below would
    // then look at the wrong path.
    WriteTo(PathFor(name));
    return {ReadFile(PathFor(name)), shown};
  }
};

TEST_F(EncodingChoiceTest, ShiftJisByDefaultUtf8WhenChosenForTheRestOfTheRun) {
  const std::string sjis = ExpectedPage({"2024", "5", 0, "1", "*", false});
  const auto [first, firstShown] = WriteChoosing("first.htm", {});
  EXPECT_EQ(firstShown, "EncodingShiftJis");
  EXPECT_EQ(first, sjis) << "today's bytes";

  const auto [second, secondShown] = WriteChoosing("second.htm", page::PageEncoding::kUtf8);
  // The UTF-8 page has to be the same text as the Shift_JIS one, so decoding the latter gives the
  // expected bytes.
  EXPECT_EQ(second, page::DecodeShiftJis(sjis));
  EXPECT_NE(second.find("2024年 5月"), std::string::npos);

  const auto [third, thirdShown] = WriteChoosing("third.htm", {});
  EXPECT_EQ(thirdShown, "EncodingUtf8") << "the choice carries over";
  EXPECT_EQ(third, page::DecodeShiftJis(sjis));

  // The choice lives with the window. The new one opens on the same day, so the page computed at
  // the start still applies.
  RecreateWindow(kToday);
  const auto [fourth, fourthShown] = WriteChoosing("fourth.htm", {});
  EXPECT_EQ(fourthShown, "EncodingShiftJis") << "a new window starts afresh";
  EXPECT_EQ(fourth, sjis);
}

TEST_F(EncodingChoiceTest, FullWidthPageInUtf8) {
  window_->rgZenHan->Item(1)->click();
  const auto [written, shown] = WriteChoosing("zen.htm", page::PageEncoding::kUtf8);
  EXPECT_EQ(written, page::DecodeShiftJis(ExpectedPage({"2024", "5", 0, "1", "*", true})));
  EXPECT_NE(written.find("<TD align=\"center\">３１</TD>"), std::string::npos);
}

// A page written over, in a run where the menu saw `before`.
struct ReplaceCase : NamedCase {
  std::vector<const char*> before;  // entries triggered ("EncodingUtf8"), or "write": a new page
  page::PageEncoding existing;      // the encoding of the page written over
  page::PageEncoding expected;      // what the page is written in
  const char* checkedAfter;         // the entry the menu checks after it
};

class ReplaceEncodingTest : public EncodingChoiceTest,
                            public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceEncodingTest, ExistingPageKeepsItsEncodingUnlessOneWasPickedSince) {
  const ReplaceCase& c = GetParam();
  int pages = 0;
  for (const char* step : c.before) {
    // Each "write" step takes a fresh number, so it makes a new page and raises no question about
    // replacing one.
    if (std::string_view(step) == "write") {
      WriteTo(PathFor(QStringLiteral("other-%1.htm").arg(++pages)));
    } else {
      window_->findChild<QAction*>(QString::fromLatin1(step))->trigger();
    }
  }
  const std::string sjis = ExpectedPage({"2024", "5", 0, "1", "*", false});
  const std::string utf8 = page::DecodeShiftJis(sjis);
  const QString path = PathFor(QStringLiteral("site.htm"));
  // Another month's page, so that the bytes show the write.
  const std::string old = c.existing == page::PageEncoding::kUtf8
                              ? std::string("<P align=\"left\">2023年 1月</P>\r\n")
                              : std::string("<P align=\"left\">2023\x94\x4E 1\x8C\x8E</P>\r\n");
  MakeFile(path, QByteArray::fromStdString(old));
  EXPECT_TRUE(WriteTo(path).question.shown);
  EXPECT_EQ(ReadFile(path), c.expected == page::PageEncoding::kUtf8 ? utf8 : sjis);
  // The old page's encoding does not move the check mark: a UTF-8 page kept without a pick still
  // leaves Shift_JIS checked.
  EXPECT_EQ(Checked(), c.checkedAfter) << "the menu keeps the choice for new pages";
}

using enum page::PageEncoding;

// In APickGoesIntoOneWriteOnly, Shift_JIS is picked and other-1.htm uses the pick up; site.htm,
// found in UTF-8, is then written with no newer pick and stays UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Picks, ReplaceEncodingTest,
    testing::Values(
        ReplaceCase{{"NoPickUtf8PageStaysUtf8"}, {}, kUtf8, kUtf8, "EncodingShiftJis"},
        ReplaceCase{{"ShiftJisPickedOverAUtf8Page"},
                    {"EncodingShiftJis"},  // the entry already checked: a pick all the same
                    kUtf8,
                    kShiftJis,
                    "EncodingShiftJis"},
        ReplaceCase{
            {"Utf8PickedOverAShiftJisPage"}, {"EncodingUtf8"}, kShiftJis, kUtf8, "EncodingUtf8"},
        ReplaceCase{{"APickGoesIntoOneWriteOnly"},
                    {"EncodingShiftJis", "write"},
                    kUtf8,
                    kUtf8,
                    "EncodingShiftJis"},
        ReplaceCase{{"ShiftJisPageStaysShiftJisWhateverTheLastChoice"},
                    {"EncodingUtf8", "write"},
                    kShiftJis,
                    kShiftJis,
                    "EncodingUtf8"}),
    CaseName());

}  // namespace
