// SPDX-License-Identifier: MIT
#include "spreadtablemodel.h"

#include <QColor>

#include "builttable.h"
#include "spreadgridview.h"

using quorvane::SpreadGrid;

SpreadTableModel::SpreadTableModel(const BuiltTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  setObjectName(QStringLiteral("spreadTableModel"));
  connect(&table_, &BuiltTable::changed, this, &SpreadTableModel::tableChanged);
}

int SpreadTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SpreadGrid::kRows - 1; }

int SpreadTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : SpreadGrid::kCols - 1;
}

// The grid draws the texts as the table writes them, blanks included; a
// screen reader gets them without.
QVariant SpreadTableModel::text(int col, int row, int role) const {
  const QString written = QString::fromStdString(table_.document().cell(col, row));
  switch (role) {
    case Qt::DisplayRole: return written;
    case Qt::AccessibleTextRole: return written.trimmed();
    default: return {};
  }
}

QVariant SpreadTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  if (role == Qt::BackgroundRole) {
    // The column and row of the entered values, through the centre cell.
    if (col == SpreadGrid::kCentre.col || row == SpreadGrid::kCentre.row) return QColor(255, 255, 0);
    return {};
  }
  return text(col, row, role);
}

QVariant SpreadTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0) return {};
  if (role == SpreadGridView::kCornerRole) return corner();
  if (orientation == Qt::Horizontal) return section < columnCount() ? text(section + 1, 0, role) : QVariant();
  return section < rowCount() ? text(0, section + 1, role) : QVariant();
}

Qt::ItemFlags SpreadTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString SpreadTableModel::corner() const { return QString::fromStdString(table_.document().cell(0, 0)); }

// One notice for the whole table: every cell and both headers changed.
void SpreadTableModel::tableChanged() {
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
