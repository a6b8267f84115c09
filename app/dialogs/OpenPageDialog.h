// -----------------------------------------------------------------------------
// File: OpenPageDialog.h
// -----------------------------------------------------------------------------
//
// The open command's dialog: a page written before, to take its settings.

#ifndef APP_DIALOGS_OPENPAGEDIALOG_H_
#define APP_DIALOGS_OPENPAGEDIALOG_H_

#include <QFileDialog>

// Qt's own (Japanese) dialog, as the save dialog is, for one existing HTML
// file, with the side bar of the program's file dialogs.
class OpenPageDialog : public QFileDialog {
  Q_OBJECT

 public:
  explicit OpenPageDialog(QWidget* parent);

 public slots:
  void accept() override;  // the name the box shows is the page opened
  void done(int result) override;
};

#endif  // APP_DIALOGS_OPENPAGEDIALOG_H_
