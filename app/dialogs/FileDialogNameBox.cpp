#include "FileDialogNameBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>

namespace {

// The file list's selection, which its detail view shares.
QItemSelectionModel* ListSelection(const QFileDialog& dialog) {
  const auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
  return list != nullptr ? list->selectionModel() : nullptr;
}

}  // namespace

QLineEdit* NameBox(const QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void SetName(QFileDialog& dialog, const QString& name) {
  QLineEdit* box = NameBox(dialog);
  if (box == nullptr) {  // the system's dialog: it shows the file selected as its name
    if (!name.isEmpty()) dialog.selectFile(name);
    return;
  }
  if (QItemSelectionModel* selection = ListSelection(dialog)) selection->clearSelection();
  box->setText(name);
}

void ChooseTheNameShown(QFileDialog& dialog) {
  const QLineEdit* box = NameBox(dialog);
  if (box == nullptr || box->text().isEmpty()) return;
  // A selection that the box shows stands: it is the name's own file, which the
  // box's text alone may not find (Qt resolves typed names against its listing,
  // which leaves out FIFOs and devices). One the box no longer shows goes.
  const QStringList selected = dialog.selectedFiles();
  const bool shown =
      selected.size() == 1 && (QFileInfo(selected.front()).fileName() == box->text() ||
                               QDir::cleanPath(selected.front()) == QDir::cleanPath(box->text()));
  if (shown) return;
  if (QItemSelectionModel* selection = ListSelection(dialog)) selection->clearSelection();
}

void CloseCompletion(const QFileDialog& dialog) {
  const QLineEdit* box = NameBox(dialog);
  if (box == nullptr || box->completer() == nullptr) return;
  if (QAbstractItemView* list = box->completer()->popup(); list != nullptr) list->hide();
}
