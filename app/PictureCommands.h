// -----------------------------------------------------------------------------
// File: PictureCommands.h
// -----------------------------------------------------------------------------
//
// ファイル → 画像として書き出し (PNG) and 画像をコピー: the page as a picture
// for SNS, LINE and the site builders that take no HTML, at a size the user
// picks, with an optional title line; the file carries the rules and the
// notice text (files/PictureFile.h).

#ifndef APP_PICTURECOMMANDS_H_
#define APP_PICTURECOMMANDS_H_

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

#include "HandlerGuard.h"
#include "dialogs/PictureDialog.h"
#include "page/PageModel.h"
#include "page/notice/ShownDays.h"
#include "runtime/BusinessDaysForm.h"
#include "runtime/SavePlace.h"

class QAction;
class QWidget;
class WriteNotice;

// What the commands draw: the page as the preview shows it, its name (the
// page opened, or the months'), the business days held and the months shown.
struct PictureSource {
  page::PageModel model;
  QString pageName;
  BusinessDaysChoice businessDays;
  page::ShownMonths months;
};

// The picture proposed for a page named `pageName`: its name with the suffix
// png, in `folder`.
[[nodiscard]] QString ProposedPicturePath(const QString& folder, const QString& pageName);

// The picture's size for `choice` (a preset's, or the width's with the height
// the page needs).
[[nodiscard]] QSize PictureSizeOf(const PictureChoice& choice, const page::PageModel& model);

// The picture of `source` for `choice` as its PNG file's bytes: the rules
// comment and the notice text go in with 営業日 shown.
[[nodiscard]] QByteArray PictureFileOf(const PictureSource& source, const PictureChoice& choice);

// The two commands, their entries made here; the window puts them in its
// menu. The size and the title chosen hold until the window closes. The file
// is proposed in the dialogs' folder (`place`), written as a page is, and told
// in the window's `notice`. Every handler runs inside the window's `guard`.
class PictureCommands : public QObject {
  Q_OBJECT

 public:
  using Source = std::function<PictureSource()>;

  PictureCommands(QWidget* window, const HandlerGuard& guard, SavePlace& place, WriteNotice* notice,
                  Source source);

  QAction* pictureFileAction;  // 画像として書き出し(PNG)(&I)...
  QAction* copyPictureAction;  // 画像をコピー(&M)

  void writePicture();
  void copyPicture();

 private:
  // Asks for the size and the title; false on キャンセル.
  bool Choose(const QString& caption);

  QWidget* window_;
  SavePlace& place_;
  WriteNotice* notice_;
  Source source_;
  PictureChoice choice_;
};

#endif  // APP_PICTURECOMMANDS_H_
