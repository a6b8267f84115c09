// -----------------------------------------------------------------------------
// File: TSaveDialog.h
// -----------------------------------------------------------------------------
//
// The write command's save dialog: the system's where the platform has one,
// else Qt's own, fitted.

#ifndef APP_DIALOGS_TSAVEDIALOG_H_
#define APP_DIALOGS_TSAVEDIALOG_H_

#include <QFileDialog>

// The save dialog of the write command, for an HTML file, asking nothing
// about replacing one (the window asks). Qt shows the system's dialog where
// the platform has one (Windows, a desktop whose platform theme offers its
// own) and otherwise its own widgets, which this class fits and mends. The
// page's 形式 and 文字コード are the 書式 menu's: a system dialog has no room
// for rows of the program's own.
//
// No Q_OBJECT: Qt gives the system's dialog only to QFileDialog's own class,
// which is what the meta-object of a subclass without it names.
class TSaveDialog : public QFileDialog {
 public:
  explicit TSaveDialog(QWidget* parent);

  // Opens next in `folder` with `name` in the name box (none when empty), the
  // name that is written when the user takes it.
  void Propose(const QString& folder, const QString& name);

  // Qt's own dialog takes no name longer than the folder allows and says
  // nothing; this one says which part is too long and its limit, and stays
  // open. (The system's dialog returns the name; the write command tells it.)
  void accept() override;
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitSize();
};

#endif  // APP_DIALOGS_TSAVEDIALOG_H_
