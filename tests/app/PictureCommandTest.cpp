// ファイル → 画像として書き出し(PNG) and 画像をコピー through the real window:
// the dialog's size and title give the picture of the page the window shows,
// proposed under the page's name in its folder, with the rules and the
// notice text in it; 開く takes the rules back from it; キャンセル leaves all
// as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <chrono>

#include "BusinessDaysCommands.h"
#include "CaseName.h"
#include "FileDialogDriver.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "OpenCommand.h"
#include "PictureCommands.h"
#include "SampleRules.h"
#include "controls/WriteNotice.h"
#include "dialogs/PictureDialog.h"
#include "drawing/PagePicture.h"
#include "files/PictureFile.h"
#include "koyomi/BusinessDays.h"
#include "page/RulesComment.h"
#include "page/notice/NoticeText.h"

namespace {

using namespace std::chrono;

struct PictureCase : NamedCase {
  int sizeIndex;  // into the presets; -1 for a width of one's own
  int width;      // with -1
  const char* title;
  QSize expected;  // the picture's size; with -1 only its width
};

class PictureCommandTest : public MainWindowFixture,
                           public testing::WithParamInterface<PictureCase> {
 protected:
  // Chooses the case's size and title in the next picture dialog and presses OK.
  static void ChooseInDialog(const PictureCase& c, int* sizesListed = nullptr) {
    ModalDriver::OnNext<PictureDialog>([c, sizesListed](PictureDialog* dialog) {
      if (sizesListed != nullptr) *sizesListed = dialog->sizeBox->count();
      dialog->sizeBox->setCurrentIndex(c.sizeIndex < 0 ? dialog->sizeBox->count() - 1
                                                       : c.sizeIndex);
      EXPECT_EQ(dialog->widthBox->isEnabled(), c.sizeIndex < 0);
      if (c.sizeIndex < 0) dialog->widthBox->setValue(c.width);
      dialog->titleBox->setText(QString::fromUtf8(c.title));  // typed: no keys hold Japanese
      dialog->okButton->click();
    });
  }
};

TEST_P(PictureCommandTest, WritesThePicturesFileWithItsRulesAndOpenTakesThemBack) {
  const PictureCase& c = GetParam();
  const koyomi::BusinessRules rules = sample::ClinicRules();
  window_->businessDaysCommands->Take({true, rules});
  WriteThroughWindow();  // the page's name and folder, where the picture is proposed
  int sizesListed = 0;
  ChooseInDialog(c, &sizesListed);
  DialogPlace proposed;
  ChooseInFileDialog({}, &proposed);
  const QString& folder = proposed.folder;
  const QString& name = proposed.name;
  window_->pictureCommands->pictureFileAction->trigger();
  ModalDriver::CancelPending();

  EXPECT_EQ(sizesListed, static_cast<int>(kPicturePresets.size()) + 1) << "and 幅を指定";
  EXPECT_EQ(folder, Canonical(PathFor(QString())));
  EXPECT_EQ(name, QStringLiteral("2024年5月.png")) << "as the page of the months is named";
  const QByteArray bytes = QByteArray::fromStdString(ReadFile(PathFor(name)));
  const QImage picture = QImage::fromData(bytes, "png");
  EXPECT_EQ(picture.width(), c.expected.width());
  if (c.sizeIndex >= 0) {
    EXPECT_EQ(picture.height(), c.expected.height());
  }
  // The page the window shows, drawn as the picture draws it.
  const QImage drawn =
      DrawPicture(page::PageModelOf(window_->CurrentRequest(page::PageEncoding::kUtf8)),
                  picture.size(), QString::fromUtf8(c.title));
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), drawn);
  EXPECT_EQ(PictureText(bytes, kPictureRulesKey),
            page::WriteRulesComment(rules, page::PageForm::kHtml5));
  EXPECT_EQ(PictureText(bytes, kPictureDescriptionKey),
            page::NoticeText(rules, {2024y / May, 1}, rules.words));
  EXPECT_EQ(window_->writeNotice->accessibleName(), name + QStringLiteral(" を書き出しました"));

  // 開く in a window that holds no rules takes them from the picture, and says so.
  window_->businessDaysCommands->Take({false, {}});
  QStringList filters;
  ModalDriver::OnNext<QFileDialog>([this, name, &filters](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    box->setText(PathFor(name));
    QTest::keyClick(box, Qt::Key_Return);
  });
  ModalDriver::MessageRecord notice;
  ModalDriver::Answer(QMessageBox::Ok, &notice);
  window_->openCommand->openAction->trigger();
  ModalDriver::CancelPending();
  EXPECT_TRUE(filters.contains(QStringLiteral("PNG 画像 (*.png) (*.png)"))) << "pictures listed";
  EXPECT_TRUE(notice.shown);
  EXPECT_TRUE(notice.text.contains(QStringLiteral("から営業日の規則を読みました。")))
      << notice.text.toStdString();
  EXPECT_TRUE(window_->BusinessDays().shown);
  EXPECT_EQ(window_->BusinessDays().rules, koyomi::Normalized(rules));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureCommandTest,
    testing::Values(PictureCase{{"InstagramPortrait"}, 0, 0, "", {1080, 1350}},
                    PictureCase{
                        {"LineWithATitle"}, 2, 0, "○○クリニック 休診日のお知らせ", {1040, 1040}},
                    PictureCase{{"LinkCard"}, 3, 0, "", {1200, 630}},
                    PictureCase{{"WidthOfOnesOwn"}, -1, 720, "休診日", {720, 0}}),
    CaseName{});

class PictureCopyTest : public PictureCommandTest {};

// After 開く the picture is proposed under the page's own name, beside it.
TEST_F(PictureCopyTest, ThePageOpenedNamesThePicture) {
  window_->businessDaysCommands->Take({true, sample::ShopRules()});
  const QString page = PathFor(QStringLiteral("店の予定.htm"));
  WriteTo(page);
  ModalDriver::OnNext<QFileDialog>([page](QFileDialog* dialog) {
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    box->setText(page);
    QTest::keyClick(box, Qt::Key_Return);
  });
  window_->openCommand->openAction->trigger();
  ChooseInDialog({{"Line"}, 2, 0, "", {}});
  QString folder, name;
  ModalDriver::OnNext<QFileDialog>([&folder, &name](QFileDialog* dialog) {
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    folder = Canonical(dialog->directory().absolutePath());
    name = box->text();
    dialog->reject();
  });
  window_->pictureCommands->pictureFileAction->trigger();
  ModalDriver::CancelPending();
  EXPECT_EQ(folder, Canonical(PathFor(QString())));
  EXPECT_EQ(name, QStringLiteral("店の予定.png"));
}

TEST_F(PictureCopyTest, CopiesThePictureAndItsFile) {
  const koyomi::BusinessRules rules = sample::ShopRules();
  window_->businessDaysCommands->Take({true, rules});
  ChooseInDialog({{"Square"}, 1, 0, "", {}});
  window_->pictureCommands->copyPictureAction->trigger();
  ModalDriver::CancelPending();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(1080, 1080));
  const QByteArray bytes = data->data(QStringLiteral("image/png"));
  EXPECT_EQ(QImage::fromData(bytes, "png").size(), QSize(1080, 1080));
  EXPECT_EQ(PictureText(bytes, kPictureRulesKey),
            page::WriteRulesComment(rules, page::PageForm::kHtml5));
}

// Without 営業日 the picture is the page's all the same, and holds no rules to read.
TEST_F(PictureCopyTest, WithoutBusinessDaysThePictureHoldsNoRules) {
  ChooseInDialog({{"Line"}, 2, 0, "", {}});
  window_->pictureCommands->copyPictureAction->trigger();
  ModalDriver::CancelPending();
  const QByteArray bytes =
      QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
  EXPECT_EQ(QImage::fromData(bytes, "png").size(), QSize(1040, 1040));
  EXPECT_EQ(PictureText(bytes, kPictureRulesKey), "");
  EXPECT_EQ(PictureText(bytes, kPictureDescriptionKey), "");
}

TEST_F(PictureCopyTest, CancelLeavesTheClipboardAndTheFolderAsTheyWere) {
  window_->businessDaysCommands->Take({true, sample::ShopRules()});
  WriteThroughWindow();
  QGuiApplication::clipboard()->setText(QStringLiteral("前の内容"));
  for (QAction* action :
       {window_->pictureCommands->copyPictureAction, window_->pictureCommands->pictureFileAction}) {
    bool fileDialogShown = false;
    ModalDriver::OnNext<PictureDialog>(
        [](PictureDialog* dialog) { dialog->cancelButton->click(); });
    ModalDriver::OnNext<QFileDialog>([&fileDialogShown](QFileDialog* dialog) {
      fileDialogShown = true;
      dialog->reject();
    });
    action->trigger();
    ModalDriver::CancelPending();
    EXPECT_FALSE(fileDialogShown);
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("前の内容"));
  EXPECT_TRUE(QDir(PathFor(QString())).entryList({QStringLiteral("*.png")}).isEmpty());
}

}  // namespace
