/*
 * Queues a handler with ModalDriver for the next file dialog, so ChooseInFileDialog has to be
 * called before the action that opens it.
 */
#include "app/FileDialogDriver.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "app/ModalDriver.h"

// Qt returns an empty string for a folder that does not exist.
QString Canonical(const QString& folder) {
  return QFileInfo(folder).canonicalFilePath();
}

void ChooseInFileDialog(const QString& path, DialogPlace* place) {
  ModalDriver::OnNext<QFileDialog>([path, place](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
    // Noted before the name is replaced. `place` is written only when the dialog appears, so it
    // must live until then.
    if (place != nullptr) *place = {Canonical(dialog->directory().absolutePath()), name->text()};
    if (!path.isEmpty()) name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
}
