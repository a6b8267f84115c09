// -----------------------------------------------------------------------------
// File: TSaveDialog.h
// -----------------------------------------------------------------------------
//
// The write command's save dialog, with its rows for the page's encoding and
// form.

#ifndef APP_TSAVEDIALOG_H_
#define APP_TSAVEDIALOG_H_

#include <QFileDialog>

#include "page/PageRequest.h"

class QComboBox;

// The save dialog of the write command, with two rows of its own below the
// file type: 文字コード (Shift_JIS or UTF-8) and 形式 (the classic page or
// HTML5). Both choices hold as long as the dialog, which lives as long as the
// main window. When the name chosen is an existing page, 文字コード follows
// that page's encoding until the user picks one, so that replacing it keeps it.
class TSaveDialog : public QFileDialog {
  Q_OBJECT

 public:
  explicit TSaveDialog(QWidget* parent);

  QComboBox* encodingCombo;
  QComboBox* formCombo;

  [[nodiscard]] page::PageEncoding Encoding() const;
  [[nodiscard]] page::PageForm Form() const;

  // Opens next in `folder` with `name` in the name box (none when empty), the
  // name that is written when the user takes it.
  void Propose(const QString& folder, const QString& name);
  // Takes an opened page's 文字コード and 形式 for the user's choices.
  void TakeChoices(page::PageEncoding encoding, page::PageForm form);

 signals:
  void FormChanged();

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
  // Shows `index` in 文字コード without taking it for the user's choice.
  void ShowEncoding(int index);

  int chosenEncoding_ = 0;           // the user's own choice, for names of new files
  bool encodingChosenHere_ = false;  // the user picked it since the dialog opened
  bool following_ = false;           // the dialog itself is setting 文字コード
};

#endif  // APP_TSAVEDIALOG_H_
