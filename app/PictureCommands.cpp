/*
 * Turns the current page into a PNG, either for a file or for the clipboard. Both commands ask for
 * the size and title through Choose(), fetch a fresh PictureSource from the window's callback, and
 * build the bytes in PictureFileOf(), so a written and a copied picture come out alike. The last
 * accepted choice is kept and offered again by either command.
 */
#include "PictureCommands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "controls/WriteNotice.h"
#include "dialogs/ExportDialogs.h"
#include "dialogs/ModalRun.h"
#include "drawing/PagePicture.h"
#include "files/PictureFile.h"
#include "page/RulesComment.h"
#include "page/file/PageFile.h"
#include "page/notice/NoticeText.h"

namespace {

constexpr char kPictureSuffix[] = "png";

QStringList PresetNames() {
  QStringList names;
  for (const PicturePreset& preset : kPicturePresets) names << QString::fromUtf8(preset.name);
  return names;
}

}  // namespace

// Only the last suffix is replaced: "a.b.html" gives "a.b.png".
QString ProposedPicturePath(const QString& folder, const QString& pageName) {
  return QDir(folder).filePath(QFileInfo(pageName).completeBaseName() + QLatin1Char('.') +
                               QLatin1String(kPictureSuffix));
}

// An index within kPicturePresets gives that preset's fixed size. Any other, such as -1 or one
// equal to the number of presets, has the size worked out from the page, the chosen width and the
// title.
QSize PictureSizeOf(const PictureChoice& choice, const page::PageModel& model) {
  if (choice.sizeIndex >= 0 &&
      static_cast<std::size_t>(choice.sizeIndex) < kPicturePresets.size()) {
    const PicturePreset& preset = kPicturePresets[static_cast<std::size_t>(choice.sizeIndex)];
    return {preset.width, preset.height};
  }
  return PictureSizeFor(model, choice.width, choice.title);
}

QByteArray PictureFileOf(const PictureSource& source, const PictureChoice& choice) {
  const QImage picture =
      DrawPicture(source.model, PictureSizeOf(choice, source.model), choice.title);
  // While the business days are hidden, the file carries neither the rules comment nor the notice
  // text, only the picture.
  if (!source.businessDays.shown) return PictureBytes(picture, {}, {});
  const koyomi::BusinessRules& rules = source.businessDays.rules;
  return PictureBytes(picture, page::WriteRulesComment(rules, page::PageForm::kHtml5),
                      page::NoticeText(rules, source.months, rules.words));
}

PictureCommands::PictureCommands(QWidget* window, const HandlerGuard& guard, SavePlace& place,
                                 WriteNotice* notice, Source source)
    : QObject(window), window_(window), place_(place), notice_(notice), source_(std::move(source)) {
  setObjectName(QStringLiteral("pictureCommands"));
  pictureFileAction = new QAction(QStringLiteral("画像として書き出し(PNG)(&I)..."), this);
  pictureFileAction->setObjectName(QStringLiteral("pictureFileAction"));
  pictureFileAction->setToolTip(
      QStringLiteral("ページを SNS や LINE に載せる PNG 画像にして書き出します"));
  copyPictureAction = new QAction(QStringLiteral("画像をコピー(&M)"), this);
  copyPictureAction->setObjectName(QStringLiteral("copyPictureAction"));
  copyPictureAction->setToolTip(QStringLiteral("ページを画像にしてコピーします"));
  // The guard is not stored as a member: OnEvent() copies it into each connection.
  guard.OnEvent(pictureFileAction, &QAction::triggered, this, &PictureCommands::writePicture);
  guard.OnEvent(copyPictureAction, &QAction::triggered, this, &PictureCommands::copyPicture);
}

// Replaces choice_ only on OK, so a cancelled dialog leaves the earlier choice for the next visit.
bool PictureCommands::Choose(const QString& caption) {
  PictureDialog dialog(window_, caption, PresetNames(), kSmallestPictureWidth, kLargestPictureWidth,
                       choice_);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  choice_ = dialog.Choice();
  return true;
}

// The picture is made before the name is asked for, as the calendar file is.
void PictureCommands::writePicture() {
  const QString caption = QStringLiteral("画像として書き出し");
  if (!Choose(caption)) return;
  const PictureSource source = source_();
  // Drawing comes first so that a failure here shows before the user has picked a file name.
  const QByteArray bytes = PictureFileOf(source, choice_);

  // The folder and the file name are passed separately, hence fileName() on the proposed path.
  const QString fileName = AskExportPath(
      window_, caption, QStringLiteral("PNG 画像"), QLatin1String(kPictureSuffix), place_.Folder(),
      QFileInfo(ProposedPicturePath(place_.Folder(), source.pageName)).fileName());
  // An empty name means that no file was chosen; nothing is written and no notice appears.
  if (fileName.isEmpty()) return;
  // The name as UTF-16, never through a narrow code page that may not hold it.
  page::SavePageFile(std::filesystem::path(fileName.toStdU16String()),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // Reached only when SavePageFile() has returned without throwing, so the notice does not
  // announce a failed write.
  notice_->ShowWritten(QFileInfo(fileName).fileName());
}

// As a picture for what pastes pictures, and as the PNG file's bytes, with
// its rules, for what takes the file.
void PictureCommands::copyPicture() {
  if (!Choose(QStringLiteral("画像をコピー"))) return;
  const QByteArray bytes = PictureFileOf(source_(), choice_);
  auto data = std::make_unique<QMimeData>();
  // Decoded from the same bytes that are offered as the file, so both forms show the same picture.
  // The suffix doubles as Qt's format name.
  data->setImageData(QImage::fromData(bytes, kPictureSuffix));
  data->setData(QStringLiteral("image/png"), bytes);
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it
}
