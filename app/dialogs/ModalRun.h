// -----------------------------------------------------------------------------
// File: ModalRun.h
// -----------------------------------------------------------------------------
//
// A modal dialog run from a command, the keyboard given back afterwards.

#ifndef APP_DIALOGS_MODALRUN_H_
#define APP_DIALOGS_MODALRUN_H_

class QDialog;

// Runs `dialog` (its exec()) and then gives the keyboard back to the window
// that was active before it (or, where that was one that is gone, to the
// window the dialog belongs to): the last window to have it may have been one
// that is gone (a file dialog's completion list, the dialog itself), and not
// every window system passes it on, so the next key would go nowhere.
int RunModal(QDialog& dialog);

#endif  // APP_DIALOGS_MODALRUN_H_
