// -----------------------------------------------------------------------------
// File: ExportDialogs.h
// -----------------------------------------------------------------------------
//
// What the dialogs of the page's other forms (the PDF, the picture, the
// calendar file) share: the question where to write one, and the OK and
// キャンセル row of their own small dialogs.

#ifndef APP_DIALOGS_EXPORTDIALOGS_H_
#define APP_DIALOGS_EXPORTDIALOGS_H_

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

// Asks where to write a file of `kind` (as the filter names it: "PNG 画像")
// with `suffix` (no dot), opening in `folder` with `name` proposed, on the
// side bar's places. Returns the path chosen, or empty when cancelled.
[[nodiscard]] QString AskExportPath(QWidget* parent, const QString& caption, const QString& kind,
                                    const QString& suffix, const QString& folder,
                                    const QString& name);

// The dialog's buttons: OK, the default, and キャンセル.
struct DialogButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};

// Adds OK and キャンセル at the right of a row at the end of `layout`, wired to
// `dialog`'s accept and reject.
DialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout);

#endif  // APP_DIALOGS_EXPORTDIALOGS_H_
