// -----------------------------------------------------------------------------
// File: MenuItemAccessible.h
// -----------------------------------------------------------------------------
//
// Menu entries as screen readers read them.
#ifndef APP_CONTROLS_MENUITEMACCESSIBLE_H_
#define APP_CONTROLS_MENUITEMACCESSIBLE_H_

#include <QAccessible>
#include <QPointer>

class QAction;
class QWidget;

// A menu entry, in the menu bar or a menu, as screen readers see it: as Qt's
// own, but named without the access key ("書き出し...", not "書き出し(W)..."),
// which is reported, with the shortcut, as the entry's key bindings.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QWidget* owner, QAction* action);

  // Makes Qt use this interface for every menu entry; more calls do no harm.
  static void Install();

  bool isValid() const override { return action_ != nullptr && owner_ != nullptr; }
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QPointer<QWidget> owner_;  // the menu bar or menu that shows the entry
  QPointer<QAction> action_;
};

#endif  // APP_CONTROLS_MENUITEMACCESSIBLE_H_
