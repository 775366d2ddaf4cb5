// SPDX-License-Identifier: MIT
#include "delegatingaccessible.h"

// Qt's child() of an item view trusts its index and builds a header cell for
// any row; one past the children is not a child.
QAccessibleInterface* DelegatingAccessible::child(int index) const {
  if (index < 0 || index >= stock_->childCount()) return nullptr;
  return stock_->child(index);
}
