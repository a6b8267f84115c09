/*
 * Wraps a QAction together with the menu or menu bar that shows it, as an action alone knows
 * neither its place on screen nor whether it is highlighted. Factory finds that owner and creates
 * the interface; geometry, focus and visibility then come from the owner, while text, shortcut and
 * checked state come from the action. Both are held by guarded pointers that turn null when the
 * object is destroyed, so most methods ask isValid() first. A submenu appears as the entry's
 * single child.
 */
#include "controls/MenuItemAccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>
#include <mutex>

#include "controls/AccessKeyText.h"

namespace {

// The menu bar or menu an entry stands in (Qt asks for an entry's interface
// with the entry alone).
QWidget* OwnerOf(const QAction* action) {
  // An action may also sit in a tool bar or another widget, which is passed over; if several menus
  // hold it, the first one listed counts.
  for (QObject* object : action->associatedObjects()) {
    if (qobject_cast<QMenu*>(object) != nullptr || qobject_cast<QMenuBar*>(object) != nullptr) {
      return static_cast<QWidget*>(object);
    }
  }
  return nullptr;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  QWidget* owner = OwnerOf(action);
  // An action in no menu gets null here, which leaves it to Qt's other factories.
  return owner != nullptr ? new MenuItemAccessible(owner, action) : nullptr;
}

}  // namespace

MenuItemAccessible::MenuItemAccessible(QWidget* owner, QAction* action)
    : owner_(owner), action_(action) {}

void MenuItemAccessible::Install() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

QObject* MenuItemAccessible::object() const {
  return action_;
}

QWindow* MenuItemAccessible::window() const {
  return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(owner_);
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
  if (index == 0 && childCount() > 0) {
    return QAccessible::queryAccessibleInterface(action_->menu());
  }
  return nullptr;
}

int MenuItemAccessible::childCount() const {
  // child(), indexOfChild() and childAt() rely on this check before they touch the submenu.
  return isValid() && action_->menu() != nullptr ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return childCount() > 0 && child != nullptr && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int x, int y) const {
  QAccessibleInterface* menu = child(0);
  return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Name) return WithoutAccessKey(action_->text());
  if (t == QAccessible::Accelerator) {
    // The shortcut wins over the access key: "保存(&S)" with Ctrl+S gives "Ctrl+S", and without a
    // shortcut "Alt+S".
    if (!action_->shortcut().isEmpty()) return action_->shortcut().toString();
    return QKeySequence::mnemonic(action_->text()).toString();
  }
  return {};
}

QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  QRect area;
  if (auto* bar = qobject_cast<QMenuBar*>(owner_)) area = bar->actionGeometry(action_);
  if (auto* menu = qobject_cast<QMenu*>(owner_)) area = menu->actionGeometry(action_);
  // actionGeometry is relative to the owner, so the area is moved by the screen position of the
  // owner's top left corner.
  return area.translated(owner_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const {
  return action_ != nullptr && action_->isSeparator() ? QAccessible::Separator
                                                      : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  // An entry of a closed menu is invisible even when its action is not hidden.
  state.invisible = !owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible();
  if (auto* menu = qobject_cast<QMenu*>(owner_)) state.focused = menu->activeAction() == action_;
  if (auto* bar = qobject_cast<QMenuBar*>(owner_)) state.focused = bar->activeAction() == action_;
  state.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
  state.disabled = action_->isSeparator() || !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (!isValid() || action_->isSeparator()) return {};
  // One action per entry: opening for an entry with a submenu, pressing for the others. doAction()
  // and keyBindingsForAction() use the same two names.
  return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
  if (!isValid() || !action_->isEnabled()) return;
  if (actionName == pressAction()) {
    action_->trigger();
  } else if (actionName == showMenuAction()) {
    // Works as a toggle: an open submenu is closed, otherwise the entry becomes the active one of
    // its menu bar or menu.
    if (action_->menu() != nullptr && action_->menu()->isVisible()) {
      action_->menu()->hide();
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
      bar->setActiveAction(action_);
    } else if (auto* menu = qobject_cast<QMenu*>(owner_)) {
      menu->setActiveAction(action_);
    }
  }
}

// The access key (Alt+W in the menu bar, W in an open menu), then, where there
// is one, the shortcut third: AT-SPI's readers take the bindings, joined by
// ";", as the access key, the keys from the menu bar and the shortcut.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  // Also covers a destroyed action and a separator, since actionNames() is empty for both, so
  // action_ can be used below.
  if (!actionNames().contains(actionName)) return {};
  const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
  QString key;
  if (!mnemonic.isEmpty()) {
    key = qobject_cast<QMenuBar*>(owner_) != nullptr
              ? mnemonic.toString(QKeySequence::NativeText)
              : QKeySequence(mnemonic[0].key()).toString(QKeySequence::NativeText);
  }
  if (action_->shortcut().isEmpty()) return key.isEmpty() ? QStringList{} : QStringList{key};
  // The empty middle string keeps the shortcut in third place: "保存(&S)" with Ctrl+S in a menu
  // gives "S", "", "Ctrl+S". Without an access key the first string is empty too.
  return {key, QString(), action_->shortcut().toString(QKeySequence::NativeText)};
}
