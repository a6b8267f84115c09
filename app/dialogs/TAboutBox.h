// -----------------------------------------------------------------------------
// File: TAboutBox.h
// -----------------------------------------------------------------------------
//
// The About box: the program's name, version and copyright.

#ifndef APP_DIALOGS_TABOUTBOX_H_
#define APP_DIALOGS_TABOUTBOX_H_

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The version dialog, shown modally from the main window's About entry.
class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Comments;
  QPushButton* OKButton;

  void OKButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
};

#endif  // APP_DIALOGS_TABOUTBOX_H_
