// SPDX-License-Identifier: MIT
#include "radiogroupitemaccessible.h"

#include <QWidget>
#include <QWindow>

#include "clickfocus.h"
#include "radiogroup.h"

// Answers queries about one item by reading the group afresh each time, so no state here can go
// stale. The QPointer turns null when the group is destroyed; from then on the item is not valid
// and gives empty results. A press runs through doAction() into the same setItemIndex() that the
// mouse and keys use.
RadioGroupItemAccessible::RadioGroupItemAccessible(RadioGroup* group, int item) : group_(group), item_(item) {}

bool RadioGroupItemAccessible::isValid() const { return group_ && item_ < group_->items().size(); }

QWindow* RadioGroupItemAccessible::window() const { return group_ ? group_->window()->windowHandle() : nullptr; }

QAccessibleInterface* RadioGroupItemAccessible::parent() const {
  return group_ ? QAccessible::queryAccessibleInterface(group_.data()) : nullptr;
}

QString RadioGroupItemAccessible::spokenCaption(const QString& caption) {
  QString spoken;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the marker and keeps what follows it: "R&&D" gives "R&D" and "&Open" gives "Open",
    // while a single "&" at the very end stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    spoken += caption[i];
  }
  return spoken;
}

QString RadioGroupItemAccessible::text(QAccessible::Text t) const {
  if (!isValid() || t != QAccessible::Name) return {};
  return spokenCaption(group_->items().at(item_));
}

QRect RadioGroupItemAccessible::rect() const {
  if (!isValid()) return {};
  const QRect item = group_->itemRect(item_);
  return QRect(group_->mapToGlobal(item.topLeft()), item.size());
}

QAccessible::State RadioGroupItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.checkable = true;
  state.checked = group_->itemIndex() == item_;
  state.focusable = true;
  // Only the group widget holds real focus; it counts for the checked item, in step with
  // RadioGroupAccessible::focusChild().
  state.focused = state.checked && group_->hasFocus();
  state.invisible = !group_->isVisible();
  state.disabled = !group_->isEnabled();
  return state;
}

void* RadioGroupItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the conversion to void*, as the action base lies at a different
  // address from this.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList RadioGroupItemAccessible::actionNames() const { return {pressAction()}; }

// The focus moves as a click moves it, so that an input being left runs its
// exit first; an input that keeps the focus refuses the choice.
void RadioGroupItemAccessible::doAction(const QString& actionName) {
  if (!isValid() || actionName != pressAction() || !group_->isEnabled()) return;
  if (!ClickFocus::take(group_.data())) return;
  group_->setItemIndex(item_);
}
