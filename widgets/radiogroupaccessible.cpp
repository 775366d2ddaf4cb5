// SPDX-License-Identifier: MIT
#include "radiogroupaccessible.h"

#include "radiogroup.h"
#include "radiogroupitemaccessible.h"

// Presents the group's painted items as child interfaces, which child() creates on first request
// and registers with QAccessible. The ids kept in items_ by index let later requests, hit tests
// and focus queries return the same object.
RadioGroupAccessible::RadioGroupAccessible(RadioGroup* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

RadioGroupAccessible::~RadioGroupAccessible() {
  // Registered interfaces belong to QAccessible's cache, so they are removed by id, not with
  // delete.
  for (const auto& [index, id] : items_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* RadioGroupAccessible::create(const QString& className, QObject* object) {
  auto* group = qobject_cast<RadioGroup*>(object);
  if (!group || className != QLatin1String("RadioGroup")) return nullptr;
  return new RadioGroupAccessible(group);
}

RadioGroup* RadioGroupAccessible::group() const { return static_cast<RadioGroup*>(widget()); }

int RadioGroupAccessible::childCount() const { return static_cast<int>(group()->items().size()); }

QAccessibleInterface* RadioGroupAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const auto found = items_.find(index);
  if (found != items_.end()) return QAccessible::accessibleInterface(found->second);
  auto* item = new RadioGroupItemAccessible(group(), index);
  items_[index] = QAccessible::registerAccessibleInterface(item);
  return item;
}

int RadioGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (const auto& [index, id] : items_) {
    if (QAccessible::accessibleInterface(id) == child) return index;
  }
  return -1;
}

QAccessibleInterface* RadioGroupAccessible::childAt(int x, int y) const {
  // A point outside the items gives -1 from itemAt(), which child() answers with nullptr.
  return child(group()->itemAt(group()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* RadioGroupAccessible::focusChild() const {
  // With no item chosen the index is -1, so again there is no child to report.
  return group()->hasFocus() ? child(group()->itemIndex()) : nullptr;
}
