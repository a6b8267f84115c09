// -----------------------------------------------------------------------------
// File: OpenCommand.h
// -----------------------------------------------------------------------------
//
// ファイル → 開く: a page written before gives the window its settings.

#ifndef APP_OPENCOMMAND_H_
#define APP_OPENCOMMAND_H_

#include <QObject>
#include <functional>

#include "HandlerGuard.h"
#include "page/PageRequest.h"
#include "runtime/SavePlace.h"
#include "runtime/WeekdayNames.h"

class BusinessDaysCommands;
class OpenPageDialog;
class QAction;
class QWidget;

// 開く(&O)... (Ctrl+O): asks for a file in the dialogs' folder (`place`) and
// reads it whole before anything changes. A page this program wrote goes to
// `takeSettings` (the window's controls and choices), then `place` and
// `businessDays` note that the page keeps them; a page with a rules comment
// alone gives `businessDays` its rules. Its entry is made here; the window
// puts it in its menu. The handler runs inside the window's `guard`.
class OpenCommand : public QObject {
  Q_OBJECT

 public:
  OpenCommand(QWidget* window, const HandlerGuard& guard, const WeekdayNames& names,
              SavePlace& place, BusinessDaysCommands& businessDays,
              std::function<void(const page::PageRequest&)> takeSettings);

  QAction* openAction;                   // 開く(&O)... Ctrl+O
  OpenPageDialog* openDialog = nullptr;  // made when first asked for

  void openPage();

 private:
  QWidget* window_;
  WeekdayNames names_;
  SavePlace& place_;
  BusinessDaysCommands& businessDays_;
  std::function<void(const page::PageRequest&)> takeSettings_;
};

#endif  // APP_OPENCOMMAND_H_
