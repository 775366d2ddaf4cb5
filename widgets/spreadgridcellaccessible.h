// SPDX-License-Identifier: MIT
#pragma once
// One cell of the spread grid for assistive technology: its text without
// the grid's leading blanks, and for a body cell its place in the table,
// its headers and whether it is the selected cell.

#include <QAccessible>
#include <QPointer>

class SpreadGridView;

class SpreadGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  SpreadGridCellAccessible(SpreadGridView* view, int col, int row);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return col_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  bool isHeader() const { return col_ == 0 || row_ == 0; }

  QPointer<SpreadGridView> view_;
  int col_;
  int row_;
};
