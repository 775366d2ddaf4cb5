// SPDX-License-Identifier: MIT
#pragma once
// A table as Qt presents it to assistive technology, with every row and
// column a request names checked first. Qt 6.4's bridge hands any pair of
// numbers a client sends straight to the table and uses the cell it gets
// back without looking; here a cell outside the table is an empty
// OutOfRangeCell and a row or column outside it is unselected and has no
// description.

#include <QAccessibleInterface>
#include <memory>

#include "delegatingaccessible.h"
#include "outofrangecell.h"

class GuardedTableAccessible : public DelegatingAccessible, public QAccessibleTableInterface {
 public:
  explicit GuardedTableAccessible(QAccessibleInterface* stock);

  int indexOfChild(const QAccessibleInterface* child) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return table()->caption(); }
  QAccessibleInterface* summary() const override { return table()->summary(); }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return table()->selectedCellCount(); }
  QList<QAccessibleInterface*> selectedCells() const override { return table()->selectedCells(); }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return table()->selectedColumnCount(); }
  int selectedRowCount() const override { return table()->selectedRowCount(); }
  int columnCount() const override { return table()->columnCount(); }
  int rowCount() const override { return table()->rowCount(); }
  QList<int> selectedColumns() const override { return table()->selectedColumns(); }
  QList<int> selectedRows() const override { return table()->selectedRows(); }
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int column) override;
  bool unselectRow(int row) override;
  bool unselectColumn(int column) override;
  void modelChange(QAccessibleTableModelChangeEvent* event) override { table()->modelChange(event); }

 private:
  QAccessibleTableInterface* table() const { return stock()->tableInterface(); }
  bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
  bool hasColumn(int column) const { return column >= 0 && column < columnCount(); }

  std::unique_ptr<OutOfRangeCell> outside_;
};
