#include "OpenPageDialog.h"

#include "DialogPlaces.h"
#include "FileDialogNameBox.h"
#include "runtime/WindowPlacement.h"

OpenPageDialog::OpenPageDialog(QWidget* parent) : QFileDialog(parent) {
  setObjectName(QStringLiteral("openDialog"));
  setWindowTitle(QStringLiteral("開く"));
  setAcceptMode(QFileDialog::AcceptOpen);
  setFileMode(QFileDialog::ExistingFile);
  setOptions(QFileDialog::HideNameFilterDetails);
  setViewMode(QFileDialog::Detail);
  // As the save dialog's: the description keeps its pattern list. The
  // program's pictures carry their rules too.
  setNameFilters({QStringLiteral("HTMLファイル (*.htm,*.html) (*.htm *.html)"),
                  QStringLiteral("PNG 画像 (*.png) (*.png)")});
  ShowPlaces(this);
  PlaceOnScreen(*this);  // as every window: whole on the screen, frame included
}

void OpenPageDialog::accept() {
  ChooseTheNameShown(*this);
  QFileDialog::accept();
}

void OpenPageDialog::done(int result) {
  CloseCompletion(*this);
  QFileDialog::done(result);
}
