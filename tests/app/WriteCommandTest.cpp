#include <gtest/gtest.h>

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
  void ClickWrite() { QTest::mouseClick(window_->bbtWrite, Qt::LeftButton); }

  // The bytes the page core makes for these settings and the calendar's month.
  std::string ExpectedPage(const page::PageSettings& settings) const {
    const auto names = WeekdayNames::FromLocale(QLocale(QLocale::Japanese));
    return page::FormatPage(
        settings,
        page::MonthCells(window_->calMain->Year(), window_->calMain->Month(), 0, names.ShiftJis()));
  }
};

TEST_F(WriteCommandTest, CancellingTheDialogWritesNothing) {
  CancelSave();
  ClickWrite();
  EXPECT_TRUE(QDir(PathFor(QString())).isEmpty());
}

TEST_F(WriteCommandTest, NewNameIsWrittenWithoutAQuestion) {
  const WriteOutcome outcome = WriteTo(PathFor("new.htm"));
  EXPECT_FALSE(outcome.question.shown);
  EXPECT_EQ(ReadFile(PathFor("new.htm")), ExpectedPage({"2024", "5", 0, "1", "*", false}));
}

TEST_F(WriteCommandTest, NameWithoutExtensionGetsHtm) {
  WriteTo(PathFor("calendar"));
  EXPECT_TRUE(QFile::exists(PathFor("calendar.htm")));
}

TEST_F(WriteCommandTest, AnsweringNoLeavesTheFileUntouched) {
  MakeFile(PathFor("old.htm"), "old page");
  const MessageRecord question = WriteTo(PathFor("old.htm"), QMessageBox::No).question;
  ASSERT_TRUE(question.shown);
  EXPECT_EQ(question.title, "警告");
  EXPECT_EQ(question.icon, QMessageBox::Warning);
  // The name as the user's system writes it (backslashes on Windows).
  EXPECT_EQ(question.text,
            QDir::toNativeSeparators(PathFor("old.htm")) + "は存在します。上書きしますか？");
  EXPECT_EQ(question.buttons, QStringList({"はい(&Y)", "いいえ(&N)"}));
  EXPECT_EQ(ReadFile(PathFor("old.htm")), "old page");
}

TEST_F(WriteCommandTest, AnsweringYesReplacesItWithTheCentredFullWidthPage) {
  MakeFile(PathFor("old.htm"), "an old page that is longer than nothing");
  window_->rgAlign->Item(1)->click();
  window_->rgZenHan->Item(1)->click();
  EXPECT_TRUE(WriteTo(PathFor("old.htm")).question.shown);
  const std::string page = ReadFile(PathFor("old.htm"));
  EXPECT_EQ(page, ExpectedPage({"2024", "5", 1, "1", "*", true}));
  EXPECT_NE(page.find("\r\n<CENTER>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<TD align=\"center\">\x82\x50\x82\x4F</TD>"), std::string::npos)
      << "10 is written １０";
}

TEST_F(WriteCommandTest, SettingsAreReadWhenTheCommandRuns) {
  window_->cbFilling->setCurrentIndex(1);
  window_->edBorder->setText("3");
  window_->rgAlign->Item(2)->click();
  WriteTo(PathFor("first.htm"));
  EXPECT_EQ(ReadFile(PathFor("first.htm")), ExpectedPage({"2024", "5", 2, "3", "/", false}));

  window_->cbFilling->setEditText("--");
  window_->edBorder->clear();
  WriteTo(PathFor("second.htm"));
  EXPECT_EQ(ReadFile(PathFor("second.htm")), ExpectedPage({"2024", "5", 2, "", "--", false}));
}

TEST_F(WriteCommandTest, MissingFolderShowsTheErrorAndTheProgramGoesOn) {
  const MessageRecord error = WriteTo(PathFor("gone/page.htm")).error;
  ASSERT_TRUE(error.shown);
  EXPECT_EQ(error.title, "Make Sorvane");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.text, "「" + QDir::toNativeSeparators(PathFor("gone/page.htm")) +
                            "」を書き出せませんでした。ﾊﾟｽが見つかりません.");
  EXPECT_EQ(error.buttons.size(), 1);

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
  EXPECT_TRUE(error.text.startsWith(QStringLiteral("「充填文字」の「\U0001F600」は")));
  EXPECT_TRUE(error.text.contains(QStringLiteral("UTF-8 を選ぶ")));
  EXPECT_FALSE(QFile::exists(PathFor("page.htm")));
}

// Qt's own dialogs take the windows' proportional Japanese face, not the platform's
// default (a monospace one under a Japanese locale).
TEST_F(WriteCommandTest, DialogsUseTheWindowsFace) {
  const QFontInfo windowFace(JapaneseFont(12));
  const QString path = PathFor(QStringLiteral("old.htm"));
  MakeFile(path, "old");
  QString questionFace;
  bool questionFixed = true;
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

// The save dialog's 文字コード row: Shift_JIS as ever by default, or the same page in UTF-8.
class EncodingChoiceTest : public WriteCommandTest {
 protected:
  static QComboBox* EncodingCombo(QFileDialog* dialog) {
    return dialog->findChild<QComboBox*>(QStringLiteral("encodingCombo"));
  }

  // Writes to `name` after choosing `encoding` (nothing: leave the choice as it is) and
  // returns the bytes and the choice the dialog showed when it opened.
  std::pair<std::string, QString> WriteChoosing(const QString& name, const QString& encoding) {
    QString shown;
    SaveAs(PathFor(name), [&](QFileDialog* dialog) {
      QComboBox* combo = EncodingCombo(dialog);
      ASSERT_NE(combo, nullptr);
      shown = combo->currentText();
      if (!encoding.isEmpty()) combo->setCurrentText(encoding);
    });
    ClickWrite();
    return {ReadFile(PathFor(name)), shown};
  }
};

TEST_F(EncodingChoiceTest, ShiftJisByDefaultUtf8WhenChosenForTheRestOfTheRun) {
  const std::string sjis = ExpectedPage({"2024", "5", 0, "1", "*", false});
  const auto [first, firstShown] = WriteChoosing("first.htm", {});
  EXPECT_EQ(firstShown, "Shift_JIS");
  EXPECT_EQ(first, sjis) << "today's bytes";

  const auto [second, secondShown] = WriteChoosing("second.htm", "UTF-8");
  EXPECT_EQ(second, page::DecodeShiftJis(sjis));
  EXPECT_NE(second.find("2024年 5月"), std::string::npos);

  const auto [third, thirdShown] = WriteChoosing("third.htm", {});
  EXPECT_EQ(thirdShown, "UTF-8") << "the choice carries over";
  EXPECT_EQ(third, page::DecodeShiftJis(sjis));

  RecreateWindow(kToday);
  const auto [fourth, fourthShown] = WriteChoosing("fourth.htm", {});
  EXPECT_EQ(fourthShown, "Shift_JIS") << "a new window starts afresh";
  EXPECT_EQ(fourth, sjis);
}

TEST_F(EncodingChoiceTest, FullWidthPageInUtf8) {
  window_->rgZenHan->Item(1)->click();
  const auto [written, shown] = WriteChoosing("zen.htm", "UTF-8");
  EXPECT_EQ(written, page::DecodeShiftJis(ExpectedPage({"2024", "5", 0, "1", "*", true})));
  EXPECT_NE(written.find("<TD align=\"center\">３１</TD>"), std::string::npos);
}

TEST_F(EncodingChoiceTest, RowIsReachedByAltEAndByTabFromTheFileType) {
  bool altE = false, tab = false;
  QString name, label;
  SaveAs(PathFor("keys.htm"), [&](QFileDialog* dialog) {
    QComboBox* combo = EncodingCombo(dialog);
    QTest::keyClick(dialog, Qt::Key_E, Qt::AltModifier);
    altE = combo->hasFocus();
    dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    tab = combo->hasFocus();
    name = combo->accessibleName();
    for (const QLabel* l : dialog->findChildren<QLabel*>()) {
      if (l->buddy() == combo) label = l->text();
    }
  });
  ClickWrite();
  EXPECT_TRUE(altE);
  EXPECT_TRUE(tab);
  EXPECT_EQ(name, "文字コード");
  EXPECT_EQ(label, "文字コード(&E):");
}

}  // namespace
