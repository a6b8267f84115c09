// The save dialog's own ways: the system's where the platform has one; Qt's
// own at a size at which its side bar and dates show whole; a name too long for
// the disk told, in Qt's dialog and after a dialog that took it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <utility>

#include "CaseName.h"
#include "OpenCommand.h"
#include "app/MainWindowFixture.h"
#include "dialogs/TSaveDialog.h"

namespace {

using SaveDialogTest = MainWindowFixture;

const QByteArray kShiftJisPage = "<P align=\"left\">2024\x94\x4E 5\x8C\x8E</P>\r\n";

// Qt shows the platform's own dialog (Windows', a desktop's) only for a
// QFileDialog that does not ask for its own widgets and whose meta-object is
// QFileDialog's: a subclass with a meta-object of its own always gets Qt's.
// Each is titled, as screen readers announce it.
TEST_F(SaveDialogTest, BothFileDialogsMayBeTheSystems) {
  ModalDriver::OnNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  window_->openCommand->openAction->trigger();  // made when first asked for
  const std::pair<const QFileDialog*, const char*> dialogs[] = {
      {window_->SaveDialog(), "名前を付けて保存"},
      {window_->findChild<const QFileDialog*>(QStringLiteral("openDialog")), "開く"}};
  for (const auto& [dialog, title] : dialogs) {
    ASSERT_NE(dialog, nullptr);
    SCOPED_TRACE(dialog->objectName().toStdString());
    // Qt hands the system's dialog the title set here, and nothing when none is.
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(title));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_STREQ(dialog->metaObject()->className(), QFileDialog::staticMetaObject.className());
  }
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

// The system's dialog cannot be held open: it returns the name, and the write
// command tells what is too long before anything is written.
TEST_P(LongNameTest, IsToldByTheWriteCommandAfterADialogThatTookIt) {
  ModalDriver::MessageRecord error;
  ModalDriver::OnNext<QFileDialog>([&](QFileDialog* dialog) {
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    box->setText(PathFor(GetParam().fileName));
    ModalDriver::Answer(QMessageBox::Ok, &error);
    dialog->QDialog::accept();  // the name taken as the system's dialog takes it, unchecked
  });
  QTest::mouseClick(window_->bbtWrite, Qt::LeftButton);
  ModalDriver::CancelPending();
  const QString message = QString::fromUtf8(GetParam().message);
  EXPECT_EQ(error.shown, !message.isEmpty());
  EXPECT_EQ(error.text, message);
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
