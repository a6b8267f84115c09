#include "FileDialogNameBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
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
  if (QItemSelectionModel* selection = ListSelection(dialog)) selection->clearSelection();
  if (QLineEdit* box = NameBox(dialog)) box->setText(name);
}

void ChooseTheNameShown(QFileDialog& dialog) {
  const QLineEdit* box = NameBox(dialog);
  if (box == nullptr || box->text().isEmpty()) return;
  // A file picked in the list is in the box too, so the box alone gives the same file.
  if (QItemSelectionModel* selection = ListSelection(dialog)) selection->clearSelection();
}

void CloseCompletion(const QFileDialog& dialog) {
  const QLineEdit* box = NameBox(dialog);
  if (box == nullptr || box->completer() == nullptr) return;
  if (QAbstractItemView* list = box->completer()->popup(); list != nullptr) list->hide();
}
