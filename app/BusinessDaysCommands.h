// -----------------------------------------------------------------------------
// File: BusinessDaysCommands.h
// -----------------------------------------------------------------------------
//
// The 営業日 commands of the main window: the dialog, the calendar's day menu
// with its notes, and rules read from a page that is not as this program wrote
// it (a pasted post, a page of old).

#ifndef APP_BUSINESSDAYSCOMMANDS_H_
#define APP_BUSINESSDAYSCOMMANDS_H_

#include <QObject>
#include <functional>

#include "HandlerGuard.h"
#include "koyomi/BusinessDays.h"
#include "runtime/BusinessDaysForm.h"
#include "runtime/BusinessDaysKept.h"

class BusinessDaysDialog;
class QAction;
class QMenu;
class QPoint;
class QString;
class QWidget;
class TCalendar;

// Holds the business days (営業日) for the run, changed from three places (the
// dialog, the day menu, a page read), and what the last page written or
// opened keeps of them. Its entries are made here; the window puts them in its
// menus. Each change shows the rules in `calendar`, then runs `changed` (the
// window's page follows). Every handler runs inside the window's `guard`.
class BusinessDaysCommands : public QObject {
  Q_OBJECT

 public:
  BusinessDaysCommands(QWidget* window, const HandlerGuard& guard, TCalendar* calendar,
                       std::function<void()> changed);

  QAction* businessDaysAction;  // 書式 → 営業日(&B)..., also in the day menu
  QAction* pastedRulesAction;   // ファイル → 貼り付けたページから読む(&R)
  QMenu* dayMenu;  // the calendar's day menu: 通常, 臨時休業, 午前休, 午後休, 臨時営業
  QAction* dayNormalAction;
  QAction* dayClosedAction;
  QAction* dayMorningAction;
  QAction* dayAfternoonAction;
  QAction* dayOpenAction;
  BusinessDaysDialog* businessDaysDialog = nullptr;  // made when first opened

  [[nodiscard]] const BusinessDaysChoice& Choice() const { return choice_; }
  // Holds `choice` (an opened page's).
  void Take(const BusinessDaysChoice& choice);
  // Shows the 営業日 rules alone, from `source` (what the notice names); the
  // notice says that the other settings stay as they are.
  void TakeRules(const koyomi::BusinessRules& rules, const QString& source);

  // A page written or opened keeps the choice held now.
  void Kept();
  // The rules held differ from those the last page keeps.
  [[nodiscard]] bool Unkept() const;

  void showBusinessDays();    // 営業日(&B)...: the dialog
  void acceptBusinessDays();  // its OK: the rules read, or the faulty line shown
  // The selected day's entry is checked; the day's entries work only while the
  // business days are shown, where their effect can be seen.
  void showDayMenu(const QPoint& at);
  // Sets the calendar's selected day, asking for its note first but for 通常.
  void setDayKind(SingleDayChoice kind);
  void readPastedPage();  // the post's HTML as an editor copies it: its text, else its markup

 private:
  BusinessDaysDialog* RulesDialog();
  [[nodiscard]] QAction* ActionOf(SingleDayChoice choice) const;
  void Changed();  // the calendar and the window's page follow

  QWidget* window_;
  HandlerGuard guard_;
  TCalendar* calendar_;
  std::function<void()> changed_;
  BusinessDaysChoice choice_;
  BusinessDaysKept kept_;  // what the last page written or opened holds
};

#endif  // APP_BUSINESSDAYSCOMMANDS_H_
