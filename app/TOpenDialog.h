// -----------------------------------------------------------------------------
// File: TOpenDialog.h
// -----------------------------------------------------------------------------
//
// The open command's dialog: a page written before, to take its settings.

#ifndef APP_TOPENDIALOG_H_
#define APP_TOPENDIALOG_H_

#include <QFileDialog>

// Qt's own (Japanese) dialog, as the save dialog is, for one existing HTML
// file, with the side bar of the program's file dialogs.
class TOpenDialog : public QFileDialog {
  Q_OBJECT

 public:
  explicit TOpenDialog(QWidget* parent);
};

#endif  // APP_TOPENDIALOG_H_
