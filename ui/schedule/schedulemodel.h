// SPDX-License-Identifier: MIT
#pragma once
// The payment schedule as the window's table shows it: a row a payment, a
// subtotal after each loan year and the totals at the end, every amount in
// the currency format of the regional settings and every date in the
// locale's month format. The Extra column is there only with an extra
// payment. All texts are made once, when the schedule is set.

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <vector>

#include "paymentschedule.h"
#include "regionalsettings.h"
#include "scheduleformatter.h"

class ScheduleModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class RowKind { Payment, YearTotal, Total };

  ScheduleModel(const quorvane::RegionalSettings& regional, const QLocale& locale, QObject* parent = nullptr);

  // Shows the schedule's rows; without one the table is empty.
  void setSchedule(const quorvane::PaymentSchedule* schedule);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  RowKind rowKind(int row) const { return kinds_.at(std::size_t(row)); }
  QStringList header() const { return header_; }
  // The header, then every row, as shown.
  QList<QStringList> texts() const;
  // Whether a column holds amounts, which line up on the right.
  bool isAmountColumn(int column) const;

  QString amount(std::int64_t cents) const;
  QString month(const quorvane::YearMonth& month) const;

 private:
  QStringList cellsOf(const quorvane::ScheduleRow& row) const;
  QStringList totalsRow(const quorvane::PaymentSchedule& schedule) const;

  quorvane::ScheduleFormatter formatter_;
  QLocale locale_;
  QString monthFormat_;
  std::vector<quorvane::ScheduleColumn> columns_;
  QStringList header_;
  std::vector<QStringList> rows_;
  std::vector<RowKind> kinds_;
};
