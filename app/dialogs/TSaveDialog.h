// -----------------------------------------------------------------------------
// File: TSaveDialog.h
// -----------------------------------------------------------------------------
//
// The write command's save dialog, with its rows for the page's encoding and
// form.

#ifndef APP_DIALOGS_TSAVEDIALOG_H_
#define APP_DIALOGS_TSAVEDIALOG_H_

#include <QFileDialog>

#include "page/PageRequest.h"
#include "runtime/FormAndEncoding.h"

class QComboBox;

// The save dialog of the write command, with two rows of its own below the
// file type: 文字コード (Shift_JIS or UTF-8) and 形式 (the classic page or
// HTML5). The rows show the window's choices (ShowChoices) and tell it the user's
// (ChoicesChanged). When the name chosen is an existing page, 文字コード
// follows that page's encoding until the user picks one, so that replacing it
// keeps it.
class TSaveDialog : public QFileDialog {
  Q_OBJECT

 public:
  explicit TSaveDialog(QWidget* parent);

  QComboBox* encodingCombo;
  QComboBox* formCombo;

  // The encoding 文字コード shows: the one the page is written in.
  [[nodiscard]] page::PageEncoding Encoding() const;

  // Opens next in `folder` with `name` in the name box (none when empty), the
  // name that is written when the user takes it.
  void Propose(const QString& folder, const QString& name);
  // Shows the window's choices in the rows, without telling them back.
  void ShowChoices(const FormAndEncoding& held);

 signals:
  // The user changed 形式 or picked a 文字コード (even the one shown).
  void ChoicesChanged(const FormAndEncoding& chosen);

 public slots:
  // Qt's dialog takes no name longer than the folder allows and says nothing;
  // this one says which part is too long and its limit, and stays open.
  void accept() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* AddChoiceRow(const QString& caption, const char* name, const QStringList& items);
  void FollowName(const QString& name);
  void FitSize();
  // Shows `encoding` in 文字コード without taking it for the user's choice.
  void ShowEncoding(page::PageEncoding encoding);

  FormAndEncoding held_;             // as the window holds them; its encoding for new files
  bool encodingChosenHere_ = false;  // the user picked it since the dialog opened
  bool following_ = false;           // the dialog itself is setting a row
};

#endif  // APP_DIALOGS_TSAVEDIALOG_H_
