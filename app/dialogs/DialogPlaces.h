// -----------------------------------------------------------------------------
// File: DialogPlaces.h
// -----------------------------------------------------------------------------
//
// The places in the side bar of the program's file dialogs.

#ifndef APP_DIALOGS_DIALOGPLACES_H_
#define APP_DIALOGS_DIALOGPLACES_H_

class QFileDialog;

// Gives `dialog`'s side bar デスクトップ, ドキュメント and ダウンロード (those of the
// user's folders that exist), named so whatever the folders are called on
// disk, and the computer (its drives, or the root folder). Qt's own dialog
// alone has the side bar: the system's shows the system's places.
void ShowPlaces(QFileDialog* dialog);

#endif  // APP_DIALOGS_DIALOGPLACES_H_
