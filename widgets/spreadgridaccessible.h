// SPDX-License-Identifier: MIT
#pragma once
// What assistive technology sees of the spread grid, a painted widget: a
// table of the body cells whose row and column headers are the grid's
// header column and header row, each cell with its text, the selected cell
// as the current one. A screen reader can so read a cell as "8.75%,
// $150,000: $1,180.05".

#include <QAccessibleWidget>
#include <map>

class SpreadGridView;

class SpreadGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit SpreadGridAccessible(SpreadGridView* view);
  ~SpreadGridAccessible() override;

  // For QAccessible::installFactory.
  static QAccessibleInterface* create(const QString& className, QObject* object);

  // Every cell of the grid, headers included, in rows from the top: the
  // corner first, the header row, then each row from its header on.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The body only: row r, column c is the grid's cell (c + 1, r + 1).
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // One cell is selected at a time; whole rows and columns never are.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The cells read their texts when asked, so a rebuild leaves them valid.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  SpreadGridView* view() const;
  // The grid cell's interface, made when first asked for and kept until
  // the grid goes.
  QAccessibleInterface* gridCell(int col, int row) const;

  mutable std::map<int, QAccessible::Id> cells_;
};
