// The save dialog's own rows and size: 形式, 文字コード following an existing
// page, and a size at which its side bar and dates show whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "CaseName.h"
#include "app/MainWindowFixture.h"
#include "dialogs/TSaveDialog.h"
#include "page/MakePage.h"
#include "runtime/WeekdayNames.h"

namespace {

class SaveDialogTest : public MainWindowFixture {
 protected:
  static QComboBox* Combo(QFileDialog* dialog, const char* name) {
    return dialog->findChild<QComboBox*>(QString::fromLatin1(name));
  }

  // Writes to `name` (answering Yes if it exists) and returns what 文字コード showed
  // when the name was in.
  QString WriteNoting(const QString& name, const std::function<void(QFileDialog*)>& choose = {}) {
    QString shown;
    ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
      auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
      box->setText(PathFor(name));
      if (choose) choose(dialog);
      shown = Combo(dialog, "encodingCombo")->currentText();
      QTest::keyClick(box, Qt::Key_Return);
    });
    ModalDriver::MessageRecord question;
    ModalDriver::Answer(QMessageBox::Yes, &question);
    QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
    ModalDriver::CancelPending();
    return shown;
  }
};

const QByteArray kUtf8Page = "<P align=\"left\">2024\xE5\xB9\xB4 5\xE6\x9C\x88</P>\r\n";
const QByteArray kShiftJisPage = "<P align=\"left\">2024\x94\x4E 5\x8C\x8E</P>\r\n";

TEST_F(SaveDialogTest, ReplacingAUtf8PageKeepsUtf8AndNewNamesKeepTheUsersChoice) {
  MakeFile(PathFor("utf8.htm"), kUtf8Page);
  EXPECT_EQ(WriteNoting("utf8.htm"), "UTF-8");
  EXPECT_EQ(ReadFile(PathFor("utf8.htm")),
            page::MakePage(DefaultRequest(page::PageEncoding::kUtf8, page::PageForm::kClassic)));

  EXPECT_EQ(WriteNoting("new.htm"), "Shift_JIS") << "the user chose nothing else";
  EXPECT_EQ(
      ReadFile(PathFor("new.htm")),
      page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis, page::PageForm::kClassic)));
}

TEST_F(SaveDialogTest, ReplacingAShiftJisPageKeepsShiftJisWhateverTheLastChoice) {
  WriteNoting("first.htm", [](QFileDialog* dialog) {
    Combo(dialog, "encodingCombo")->setCurrentText(QStringLiteral("UTF-8"));
  });
  MakeFile(PathFor("sjis"), kShiftJisPage);  // the default suffix is not needed to find it
  MakeFile(PathFor("sjis.htm"), kShiftJisPage);
  EXPECT_EQ(WriteNoting("sjis"), "Shift_JIS");
  EXPECT_EQ(WriteNoting("later.htm"), "UTF-8") << "the user's own choice is back";
}

TEST_F(SaveDialogTest, AUsersPickAfterTheNameStands) {
  MakeFile(PathFor("utf8.htm"), kUtf8Page);
  const QString shown = WriteNoting("utf8.htm", [](QFileDialog* dialog) {
    QComboBox* encoding = Combo(dialog, "encodingCombo");
    ASSERT_EQ(encoding->currentText(), "UTF-8");
    encoding->setFocus();
    QTest::keyClick(encoding, Qt::Key_Up);  // the user picks Shift_JIS
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setFocus();
  });
  EXPECT_EQ(shown, "Shift_JIS");
  EXPECT_EQ(
      ReadFile(PathFor("utf8.htm")),
      page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis, page::PageForm::kClassic)));
}

TEST_F(SaveDialogTest, FormRowIsClassicByDefaultAndHtml5ForTheRestOfTheRun) {
  QString label, defaultForm;
  QStringList items;
  bool altK = false;
  WriteNoting("classic.htm", [&](QFileDialog* dialog) {
    QComboBox* form = Combo(dialog, "formCombo");
    ASSERT_NE(form, nullptr);
    for (const QLabel* l : dialog->findChildren<QLabel*>()) {
      if (l->buddy() == form) label = l->text();
    }
    for (int i = 0; i < form->count(); ++i) items << form->itemText(i);
    defaultForm = form->currentText();
    QTest::keyClick(dialog, Qt::Key_K, Qt::AltModifier);
    altK = form->hasFocus();
  });
  EXPECT_EQ(label, "形式(&K):");
  EXPECT_EQ(items, QStringList({"従来の HTML", "HTML5"}));
  EXPECT_EQ(defaultForm, "従来の HTML");
  EXPECT_TRUE(altK);
  EXPECT_EQ(
      ReadFile(PathFor("classic.htm")),
      page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis, page::PageForm::kClassic)));

  WriteNoting("html5.htm",
              [](QFileDialog* dialog) { Combo(dialog, "formCombo")->setCurrentIndex(1); });
  const std::string html5 =
      page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis, page::PageForm::kHtml5));
  EXPECT_EQ(ReadFile(PathFor("html5.htm")), html5);
  WriteNoting("again.htm");
  EXPECT_EQ(ReadFile(PathFor("again.htm")), html5) << "the choice holds";

  RecreateWindow(kToday);
  WriteNoting("fresh.htm");
  EXPECT_EQ(ReadFile(PathFor("fresh.htm")),
            page::MakePage(DefaultRequest(page::PageEncoding::kShiftJis, page::PageForm::kClassic)))
      << "a new run starts with the classic page";
}

TEST_F(SaveDialogTest, OpensWithItsPlacesAndDatesWhole) {
  MakeFile(PathFor("page.htm"), kShiftJisPage);
  bool checked = false;
  ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
    dialog->setDirectory(PathFor(QString()));
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* sidebar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(sidebar, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; }))
        << "the folder is read";
    EXPECT_TRUE(list->isVisible()) << "the detail view, with its date column";
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
    // Size, type and date of the page, each with room for the cell's margins.
    const QModelIndex page = list->model()->index(0, 0, list->rootIndex());
    for (int column = 1; column < list->header()->count(); ++column) {
      const QString text = page.siblingAtColumn(column).data().toString();
      EXPECT_GE(list->header()->sectionSize(column),
                list->fontMetrics().horizontalAdvance(text) + 6)
          << "column " << column << ": " << text.toStdString();
    }
    const QRect lastColumn(list->header()->sectionViewportPosition(list->header()->count() - 1), 0,
                           list->header()->sectionSize(list->header()->count() - 1), 1);
    EXPECT_LE(lastColumn.right(), list->viewport()->width()) << "no column past the view";
    checked = true;
    dialog->reject();
  });
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  EXPECT_TRUE(checked);
}

// What the save dialog says of a name longer than the system takes.
struct LongNameCase : NamedCase {
  QString fileName;
  const char* message;  // empty: the page is written
};

class LongNameTest : public SaveDialogTest, public testing::WithParamInterface<LongNameCase> {};

TEST_P(LongNameTest, IsToldWithItsLimitAndTheDialogStaysOpen) {
  ModalDriver::MessageRecord error;
  bool stayedOpen = false;
  ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    box->setText(PathFor(GetParam().fileName));
    ModalDriver::Answer(QMessageBox::Ok, &error);
    QTest::keyClick(box, Qt::Key_Return);
    stayedOpen = dialog->isVisible();
    if (stayedOpen) dialog->reject();
  });
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  ModalDriver::CancelPending();
  const QString message = QString::fromUtf8(GetParam().message);
  EXPECT_EQ(error.shown, !message.isEmpty());
  EXPECT_EQ(error.text, message);
  EXPECT_EQ(stayedOpen, !message.isEmpty());
  EXPECT_EQ(QFile::exists(PathFor(GetParam().fileName)), message.isEmpty());
}

#ifdef _WIN32
#define SORVANE_UNIT "文字"
#else
#define SORVANE_UNIT "ﾊﾞｲﾄ"
#endif

INSTANTIATE_TEST_SUITE_P(
    Names, LongNameTest,
    testing::Values(LongNameCase{{"Latin"},
                                 QString(296, QLatin1Char('n')) + QStringLiteral(".htm"),
                                 "ﾌｧｲﾙ名が長すぎます (300 " SORVANE_UNIT "、最大 255 " SORVANE_UNIT
                                 ")"},
                    // 90 kanji and ".htm": 274 bytes of UTF-8, 94 characters of UTF-16.
                    LongNameCase{{"Japanese"},
                                 QString(90, QChar(0x66A6)) + QStringLiteral(".htm"),
#ifdef _WIN32
                                 ""
#else
                                 "ﾌｧｲﾙ名が長すぎます (274 ﾊﾞｲﾄ、最大 255 ﾊﾞｲﾄ)"
#endif
                    }),
    CaseName());

}  // namespace
