// SPDX-License-Identifier: MIT
#include "spreadgridaccessible.h"

#include <QCoreApplication>

#include "spreadgridcellaccessible.h"
#include "spreadgridview.h"

// Presents the painted grid to assistive technology as a table with one child per cell. Child
// numbers cover the whole grid, headers included, while the table methods count body cells only
// and add one to reach grid coordinates. Both ways end in gridCell, which makes a cell's interface
// on first request, registers it with Qt and keeps its id in cells_, so later requests get the
// same object.
SpreadGridAccessible::SpreadGridAccessible(SpreadGridView* view) : QAccessibleWidget(view, QAccessible::Table) {}

SpreadGridAccessible::~SpreadGridAccessible() {
  // Registered interfaces belong to Qt's accessibility cache, so they are deleted there by id and
  // not through their pointers.
  for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* SpreadGridAccessible::create(const QString& className, QObject* object) {
  auto* view = qobject_cast<SpreadGridView*>(object);
  if (!view || className != QLatin1String("SpreadGridView")) return nullptr;
  return new SpreadGridAccessible(view);
}

SpreadGridView* SpreadGridAccessible::view() const { return static_cast<SpreadGridView*>(widget()); }

QAccessibleInterface* SpreadGridAccessible::gridCell(int col, int row) const {
  if (col < 0 || col >= view()->colCount() || row < 0 || row >= view()->rowCount()) return nullptr;
  // Counts along the rows: column 3 of row 2 is 2 * 8 + 3 = 19. As the column count is fixed, a
  // key keeps meaning the same cell when rows are added or removed.
  const int index = row * view()->colCount() + col;
  const auto found = cells_.find(index);
  if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
  auto* cell = new SpreadGridCellAccessible(view(), col, row);
  cells_[index] = QAccessible::registerAccessibleInterface(cell);
  return cell;
}

int SpreadGridAccessible::childCount() const { return view()->rowCount() * view()->colCount(); }

QAccessibleInterface* SpreadGridAccessible::child(int index) const {
  if (index < 0) return nullptr;
  // Undoes gridCell's numbering: 19 gives column 3, row 2. An index past the end gives a row that
  // gridCell refuses.
  return gridCell(index % view()->colCount(), index / view()->colCount());
}

int SpreadGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (const auto& [index, id] : cells_) {
    // Only cells already handed out are in the map; for others the answer is -1.
    if (QAccessible::accessibleInterface(id) == child) return index;
  }
  return -1;
}

QAccessibleInterface* SpreadGridAccessible::childAt(int x, int y) const {
  const std::optional<QPoint> cell = view()->cellAt(view()->mapFromGlobal(QPoint(x, y)));
  return cell ? gridCell(cell->x(), cell->y()) : nullptr;
}

QAccessibleInterface* SpreadGridAccessible::focusChild() const {
  if (!view()->hasFocus()) return nullptr;
  return gridCell(view()->selection().x(), view()->selection().y());
}

// The corner names the two axes, "Loan / Rate", which is what a listener
// needs to know besides the grid's name.
QString SpreadGridAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      if (!view()->accessibleName().isEmpty()) return view()->accessibleName();
      return QCoreApplication::translate("SpreadGridAccessible", "Spread table");
    case QAccessible::Description:
      if (!view()->accessibleDescription().isEmpty()) return view()->accessibleDescription();
      return view()->cell(0, 0).trimmed();
    default: return QAccessibleWidget::text(t);
  }
}

QAccessible::Role SpreadGridAccessible::role() const { return QAccessible::Table; }

void* SpreadGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the conversion to void*, as the table base lies at another address
  // within the object.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* SpreadGridAccessible::cellAt(int row, int column) const {
  // Checked before the shift: row -1 would become grid row 0, and gridCell would return a header
  // cell.
  if (row < 0 || column < 0) return nullptr;
  return gridCell(column + 1, row + 1);
}

int SpreadGridAccessible::selectedCellCount() const { return selectedCells().size(); }

QList<QAccessibleInterface*> SpreadGridAccessible::selectedCells() const {
  const QPoint at = view()->selection();
  // setSelection accepts header cells too, but these are not part of the table body, so none is
  // reported.
  if (view()->isFixed(at.x(), at.y())) return {};
  return {gridCell(at.x(), at.y())};
}

QString SpreadGridAccessible::columnDescription(int column) const { return view()->cell(column + 1, 0).trimmed(); }

QString SpreadGridAccessible::rowDescription(int row) const { return view()->cell(0, row + 1).trimmed(); }

int SpreadGridAccessible::columnCount() const { return view()->colCount() - 1; }

int SpreadGridAccessible::rowCount() const { return view()->rowCount() - 1; }
