// SPDX-License-Identifier: MIT
#include "spreadgridcellaccessible.h"

#include <QWidget>
#include <QWindow>

#include "spreadgridview.h"

// Answers for one grid cell by its fixed column and row, asking the view anew for text, place and
// selection instead of storing them. The view is held by a QPointer, which turns null when the
// view is destroyed, so methods check it or isValid before using it. Headers are found through the
// parent table's child numbering.
SpreadGridCellAccessible::SpreadGridCellAccessible(SpreadGridView* view, int col, int row)
    : view_(view), col_(col), row_(row) {}

// Also false once the row has been removed: a cell of row 9 is invalid after setRowCount(5), and
// valid again when the rows return.
bool SpreadGridCellAccessible::isValid() const { return view_ && col_ < view_->colCount() && row_ < view_->rowCount(); }

QWindow* SpreadGridCellAccessible::window() const { return view_ ? view_->window()->windowHandle() : nullptr; }

QAccessibleInterface* SpreadGridCellAccessible::parent() const {
  return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString SpreadGridCellAccessible::text(QAccessible::Text t) const {
  if (!isValid() || t != QAccessible::Name) return {};
  return view_->cell(col_, row_).trimmed();
}

QRect SpreadGridCellAccessible::rect() const {
  if (!isValid()) return {};
  const QRect cell = view_->cellRect(col_, row_);
  return QRect(view_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role SpreadGridCellAccessible::role() const {
  // The row is tested first, so the corner, which is in both headers, counts as a column header.
  if (row_ == 0) return QAccessible::ColumnHeader;
  if (col_ == 0) return QAccessible::RowHeader;
  return QAccessible::Cell;
}

QAccessible::State SpreadGridCellAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  state.invisible = !view_->isVisible();
  if (isHeader()) return state;
  state.selectable = true;
  state.selected = isSelected();
  // Without the keyboard focus in the grid the cell is still selected but not focused, in step
  // with the table's focusChild.
  state.focused = state.selected && view_->hasFocus();
  return state;
}

// Header cells are no cells of the table: they head it.
void* SpreadGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface && !isHeader()) return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool SpreadGridCellAccessible::isSelected() const { return isValid() && view_->selection() == QPoint(col_, row_); }

QList<QAccessibleInterface*> SpreadGridCellAccessible::columnHeaderCells() const {
  QAccessibleInterface* table = parent();
  if (!table || isHeader()) return {};
  // The header row is grid row 0, so a column's number is also its header's child index.
  return {table->child(col_)};
}

QList<QAccessibleInterface*> SpreadGridCellAccessible::rowHeaderCells() const {
  QAccessibleInterface* table = parent();
  if (!table || isHeader()) return {};
  // The first child of the row: for row 2 that is 2 * 8 = 16.
  return {table->child(row_ * view_->colCount())};
}
