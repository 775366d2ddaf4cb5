// SPDX-License-Identifier: MIT
#include "outofrangecell.h"

QAccessible::State OutOfRangeCell::state() const {
  QAccessible::State state;
  state.invisible = true;
  return state;
}

void* OutOfRangeCell::interface_cast(QAccessible::InterfaceType type) {
  // The cast moves the pointer to the second base before it becomes void*; other interfaces get
  // null.
  return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}
