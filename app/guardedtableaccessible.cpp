// SPDX-License-Identifier: MIT
#include "guardedtableaccessible.h"

// Answers table requests through Qt's table interface after checking rows and columns against its
// current counts. interface_cast() brings the checks into play by returning this object where the
// base class would hand out Qt's table. Refused cell requests share the one cell in outside_,
// which this object owns.
GuardedTableAccessible::GuardedTableAccessible(QAccessibleInterface* stock)
    : DelegatingAccessible(stock), outside_(std::make_unique<OutOfRangeCell>(this)) {}

void* GuardedTableAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast comes before the conversion to void*, since the table base lies at another address
  // than the first base.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return DelegatingAccessible::interface_cast(type);
}

// Qt's table takes any child for one of its own cells.
int GuardedTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // The shared cell is no child of Qt's table, so it is answered here and never reaches Qt's code.
  if (!child || child == outside_.get()) return -1;
  return DelegatingAccessible::indexOfChild(child);
}

QAccessibleInterface* GuardedTableAccessible::cellAt(int row, int column) const {
  // With 5 rows, row 4 is looked up and row 5 is not.
  QAccessibleInterface* cell = hasRow(row) && hasColumn(column) ? table()->cellAt(row, column) : nullptr;
  // A null from Qt is replaced too, so the caller gets a cell in either case.
  return cell ? cell : outside_.get();
}

QString GuardedTableAccessible::columnDescription(int column) const {
  return hasColumn(column) ? table()->columnDescription(column) : QString();
}

QString GuardedTableAccessible::rowDescription(int row) const {
  return hasRow(row) ? table()->rowDescription(row) : QString();
}

bool GuardedTableAccessible::isColumnSelected(int column) const {
  return hasColumn(column) && table()->isColumnSelected(column);
}

bool GuardedTableAccessible::isRowSelected(int row) const { return hasRow(row) && table()->isRowSelected(row); }

// False here also means that Qt was not asked and the selection is unchanged.
bool GuardedTableAccessible::selectRow(int row) { return hasRow(row) && table()->selectRow(row); }

bool GuardedTableAccessible::selectColumn(int column) { return hasColumn(column) && table()->selectColumn(column); }

bool GuardedTableAccessible::unselectRow(int row) { return hasRow(row) && table()->unselectRow(row); }

bool GuardedTableAccessible::unselectColumn(int column) { return hasColumn(column) && table()->unselectColumn(column); }
