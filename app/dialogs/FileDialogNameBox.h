// -----------------------------------------------------------------------------
// File: FileDialogNameBox.h
// -----------------------------------------------------------------------------
//
// The name box of the program's file dialogs: what it shows is what is chosen,
// and its completion list goes when the dialog goes.

#ifndef APP_DIALOGS_FILEDIALOGNAMEBOX_H_
#define APP_DIALOGS_FILEDIALOGNAMEBOX_H_

class QFileDialog;
class QLineEdit;
class QString;

// The dialog's name box (Qt's "fileNameEdit"), or null.
[[nodiscard]] QLineEdit* NameBox(const QFileDialog& dialog);

// Sets the name box to `name` (a name in the dialog's folder, or empty) and
// drops the list's selection. Qt selects in its list what a user types, but
// text set from outside leaves the selection of an earlier visit in place,
// and Qt's dialog then returns that file rather than the name shown. The
// system's dialog, which has no such box, gets `name` as its file selected.
void SetName(QFileDialog& dialog, const QString& name);

// Before the dialog takes its choice: a name in the box stands for itself, so
// a list selection that the box no longer shows cannot be returned instead.
void ChooseTheNameShown(QFileDialog& dialog);

// Closes the name box's completion list. A name typed and taken by Enter
// leaves the list open (a popup of its own) after the dialog has gone, and it
// then holds the keyboard and the next click, away from the main window.
void CloseCompletion(const QFileDialog& dialog);

#endif  // APP_DIALOGS_FILEDIALOGNAMEBOX_H_
