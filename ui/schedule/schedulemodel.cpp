// SPDX-License-Identifier: MIT
#include "schedulemodel.h"

#include <QDate>
#include <QFont>

#include "monthformat.h"

using quorvane::ScheduleColumn;
using quorvane::ScheduleRow;

// Turns a payment schedule into ready-made strings for a table view. setSchedule picks the
// columns, then formats the header, the schedule's rows and a totals row within one model reset;
// data, headerData and texts read those strings afterwards. rows_ and kinds_ grow in step, so one
// row number fits both. The schedule is read during setSchedule and its pointer isn't kept, so the
// caller may drop it afterwards.
ScheduleModel::ScheduleModel(const quorvane::RegionalSettings& regional, const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent), formatter_(regional), locale_(locale), monthFormat_(MonthFormat::of(locale)) {}

QString ScheduleModel::amount(std::int64_t cents) const { return QString::fromStdString(formatter_.amount(cents)); }

QString ScheduleModel::month(const quorvane::YearMonth& month) const {
  return locale_.toString(QDate(month.year, month.month, 1), monthFormat_);
}

void ScheduleModel::setSchedule(const quorvane::PaymentSchedule* schedule) {
  beginResetModel();
  rows_.clear();
  kinds_.clear();
  columns_ = {ScheduleColumn::Number,    ScheduleColumn::Month, ScheduleColumn::Payment, ScheduleColumn::Interest,
              ScheduleColumn::Principal, ScheduleColumn::Extra, ScheduleColumn::Balance};
  // Settled before the header and the cells are made, as both follow columns_. Without Extra six
  // columns remain, and Balance moves from index 6 to 5.
  if (!schedule || schedule->terms().extraCents <= 0) {
    std::erase(columns_, ScheduleColumn::Extra);
  }
  const QStringList names{tr("No."),       tr("Date"),  tr("Payment"), tr("Interest"),
                          tr("Principal"), tr("Extra"), tr("Balance")};
  header_.clear();
  // Looked up by the enumerator's value, not by position, so Balance keeps its caption when Extra
  // is gone; names must list the captions in the enumerators' order.
  for (ScheduleColumn column : columns_) header_ << names[int(column)];
  if (schedule) {
    rows_.reserve(schedule->rows().size() + 1);
    for (const ScheduleRow& row : schedule->rows()) {
      rows_.push_back(cellsOf(row));
      kinds_.push_back(row.kind == ScheduleRow::Kind::Payment ? RowKind::Payment : RowKind::YearTotal);
    }
    rows_.push_back(totalsRow(*schedule));
    kinds_.push_back(RowKind::Total);
  }
  endResetModel();
}

// Follows columns_, so a row has as many cells as there are columns. Number 3 reads "Year 3" on a
// subtotal and "3" on a payment.
QStringList ScheduleModel::cellsOf(const ScheduleRow& row) const {
  const bool year = row.kind == ScheduleRow::Kind::YearTotal;
  QStringList cells;
  for (ScheduleColumn column : columns_) {
    switch (column) {
      case ScheduleColumn::Number: cells << (year ? tr("Year %1").arg(row.number) : QString::number(row.number)); break;
      case ScheduleColumn::Month: cells << (year ? QString() : month(row.month)); break;
      case ScheduleColumn::Payment: cells << amount(row.paymentCents); break;
      case ScheduleColumn::Interest: cells << amount(row.interestCents); break;
      case ScheduleColumn::Principal: cells << amount(row.principalCents); break;
      case ScheduleColumn::Extra: cells << amount(row.extraCents); break;
      case ScheduleColumn::Balance: cells << amount(row.balanceCents); break;
    }
  }
  return cells;
}

// The sums of the year subtotals, which are the sums of the payments; the
// principal repaid is the loan, the balance is left empty.
QStringList ScheduleModel::totalsRow(const quorvane::PaymentSchedule& schedule) const {
  ScheduleRow sum;
  for (const ScheduleRow& row : schedule.rows()) {
    // Adding the payments too would double the sums: two payments of 100 and their subtotal of 200
    // would give 400.
    if (row.kind != ScheduleRow::Kind::YearTotal) continue;
    sum.paymentCents += row.paymentCents;
    sum.interestCents += row.interestCents;
    sum.principalCents += row.principalCents;
    sum.extraCents += row.extraCents;
  }
  QStringList cells = cellsOf(sum);
  // Number and Month stand first and Balance last, with or without Extra, so these positions hold.
  cells[0] = tr("Total");
  cells[1].clear();
  cells.back().clear();
  return cells;
}

int ScheduleModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ScheduleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

bool ScheduleModel::isAmountColumn(int column) const {
  return column >= 0 && column < int(columns_.size()) && columns_[std::size_t(column)] != ScheduleColumn::Number &&
         columns_[std::size_t(column)] != ScheduleColumn::Month;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  switch (role) {
    case Qt::DisplayRole: return rows_[std::size_t(index.row())].value(index.column());
    // The payment number is no amount, yet it lines up on the right too.
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(
          Qt::AlignVCenter | (isAmountColumn(index.column()) || index.column() == 0 ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::FontRole:
      // rowKind throws for a row out of range; the check at the top has ruled that out.
      if (rowKind(index.row()) != RowKind::Payment) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return header_.value(section);
}

QList<QStringList> ScheduleModel::texts() const {
  // The header is entry 0, so table row r is entry r + 1.
  QList<QStringList> texts{header_};
  for (const QStringList& row : rows_) texts << row;
  return texts;
}
