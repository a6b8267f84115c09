/*
 * Builds a save dialog from Qt's own widgets, runs it and hands back the path, and gives small
 * dialogs their row of closing buttons. The folder and name go in before the modal run, and the
 * answer is read from the same dialog object afterwards.
 */
#include "dialogs/ExportDialogs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QPushButton>

#include "dialogs/DialogPlaces.h"
#include "dialogs/FileDialogNameBox.h"
#include "dialogs/ModalRun.h"
#include "runtime/WindowPlacement.h"

QString AskExportPath(QWidget* parent, const QString& caption, const QString& kind,
                      const QString& suffix, const QString& folder, const QString& name) {
  QFileDialog dialog(parent, caption);
  dialog.setOptions(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(kind, suffix));
  // A name typed without a suffix gets this one: "june" with "png" comes back as "june.png".
  dialog.setDefaultSuffix(suffix);
  dialog.setDirectory(folder);
  SetName(dialog, name);
  ShowPlaces(&dialog);
  ::PlaceOnScreen(dialog);
  const int answer = RunModal(dialog);
  CloseCompletion(dialog);
  // value(0) yields an empty string when the list is empty.
  const QString chosen = dialog.selectedFiles().value(0);
  return answer == QDialog::Accepted ? chosen : QString();
}

DialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  // The dialog owns both buttons, so the returned pointers last only as long as it does.
  DialogButtons buttons{new QPushButton(QStringLiteral("OK"), &dialog),
                        new QPushButton(QStringLiteral("キャンセル"), &dialog)};
  buttons.ok->setObjectName(QStringLiteral("okButton"));
  buttons.ok->setDefault(true);
  buttons.cancel->setObjectName(QStringLiteral("cancelButton"));
  row->addWidget(buttons.ok);
  row->addWidget(buttons.cancel);
  layout.addLayout(row);
  QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return buttons;
}
