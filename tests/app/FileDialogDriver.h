// The program's file dialogs driven as a user drives them: a name typed, or
// the one proposed taken, with Enter in the name box.
#ifndef TESTS_APP_FILEDIALOGDRIVER_H_
#define TESTS_APP_FILEDIALOGDRIVER_H_

#include <QString>

// `folder` with its links resolved, so that places compare as the same.
[[nodiscard]] QString Canonical(const QString& folder);

// Where a file dialog stood when it opened, and the name it proposed.
struct DialogPlace {
  QString folder, name;
};

// Types `path` (or, when empty, keeps the name proposed) into the next file
// dialog and presses Enter, noting where it opened.
void ChooseInFileDialog(const QString& path, DialogPlace* place = nullptr);

#endif  // TESTS_APP_FILEDIALOGDRIVER_H_
