/*
 * Asks for a file, reads it, and passes the result on by one of two routes: a full page goes to
 * the window's settings, bare rules go to the business days alone. Cancelling, or a throw while
 * reading, ends before either route.
 */
#include "OpenCommand.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QString>
#include <utility>

#include "BusinessDaysCommands.h"
#include "dialogs/ModalRun.h"
#include "dialogs/OpenPageDialog.h"
#include "files/OpenedPage.h"

OpenCommand::OpenCommand(QWidget* window, const HandlerGuard& guard, const WeekdayNames& names,
                         SavePlace& place, BusinessDaysCommands& businessDays,
                         std::function<void(const page::PageRequest&)> takeSettings)
    : QObject(window),
      window_(window),
      names_(names),
      place_(place),
      businessDays_(businessDays),
      takeSettings_(std::move(takeSettings)) {
  setObjectName(QStringLiteral("openCommand"));
  openAction = new QAction(QStringLiteral("開く(&O)..."), this);
  openAction->setObjectName(QStringLiteral("openAction"));
  openAction->setShortcut(QKeySequence::Open);
  guard.OnEvent(openAction, &QAction::triggered, this, &OpenCommand::openPage);
}

// Nothing changes until the whole page has been read and checked.
void OpenCommand::openPage() {
  if (openDialog == nullptr) openDialog = new OpenPageDialog(window_);
  // Set at each opening, since the dialog is kept between visits while the folder in place_ may
  // have changed.
  openDialog->setDirectory(place_.Folder());
  if (RunModal(*openDialog) != QDialog::Accepted) return;
  const QString path = openDialog->selectedFiles().value(0);
  if (path.isEmpty()) return;
  const OpenedFile opened = OpenPageFile(path, names_.DisplayUtf8(), names_.FullUtf8());
  if (!opened.page) {
    // Not a page to write over: the proposal stays as it was.
    businessDays_.TakeRules(opened.rules,
                            QStringLiteral("「%1」").arg(QDir::toNativeSeparators(path)));
    return;
  }
  // The settings go first: Kept() records the choice held at that moment, so it has to follow
  // them.
  takeSettings_(*opened.page);
  place_.Opened(path);
  businessDays_.Kept();
}
