// SPDX-License-Identifier: MIT
#pragma once
// What a guarded table answers for a cell outside it: an empty cell in no
// row or column, spanning nothing and never selected. Qt's accessibility
// bridge asks such a cell for its extents without checking that it exists,
// so "no cell" must still be a cell. It belongs to its table's guard and is
// never registered with Qt's cache.

#include <QAccessibleInterface>

class OutOfRangeCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  explicit OutOfRangeCell(QAccessibleInterface* table) : table_(table) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text) const override { return QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return QRect(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return -1; }
  int rowIndex() const override { return -1; }
  int columnExtent() const override { return 0; }
  int rowExtent() const override { return 0; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  QAccessibleInterface* table_;
};
