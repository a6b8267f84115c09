// -----------------------------------------------------------------------------
// File: OpenPageDialog.h
// -----------------------------------------------------------------------------
//
// The open command's dialog: a page written before, to take its settings.

#ifndef APP_DIALOGS_OPENPAGEDIALOG_H_
#define APP_DIALOGS_OPENPAGEDIALOG_H_

#include <QFileDialog>

// The dialog for one existing HTML file: the system's where the platform has
// one, as the save dialog, else Qt's own (Japanese) with the side bar and name
// box of the program's file dialogs. No Q_OBJECT, as TSaveDialog has none.
class OpenPageDialog : public QFileDialog {
 public:
  explicit OpenPageDialog(QWidget* parent);

  void accept() override;  // the name the box shows is the page opened
  void done(int result) override;
};

#endif  // APP_DIALOGS_OPENPAGEDIALOG_H_
