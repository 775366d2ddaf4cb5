// SPDX-License-Identifier: MIT
#pragma once
// The built table as an item model for the grid and for assistive
// technology: the 11 x 7 body cells, the loan amounts, rates, payments or
// terms of row 0 and column 0 as its header data, and the yellow cross
// through the centre as the background of its cells.

#include <QAbstractTableModel>

class BuiltTable;

class SpreadTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SpreadTableModel(const BuiltTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The corner text, which names the two axes.
  QString corner() const;

 private:
  // A cell of the document's 12 x 8 grid, as written and without padding.
  QVariant text(int col, int row, int role) const;
  void tableChanged();

  const BuiltTable& table_;
};
