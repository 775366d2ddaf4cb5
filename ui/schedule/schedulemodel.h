// SPDX-License-Identifier: MIT
#pragma once
// The payment schedule as the window's table shows it: a row a payment, a
// subtotal after each loan year and the totals at the end, every amount in
// the currency format of the regional settings and every date in the
// locale's month format (the locale's short date where payments fall on days). The columns are the schedule's column
// table; the Extra column is there only with an extra payment. A cell is written when it is shown: the model keeps the
// schedule's figures, not their texts.

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "paymentschedule.h"
#include "regionalsettings.h"
#include "schedulecolumns.h"
#include "scheduleformatter.h"

class ScheduleModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class RowKind { Payment, YearTotal, Total };

  // A text that a column has to be wide enough for, and whether it is shown
  // in bold (the subtotals and the totals).
  struct WidthSample {
    QString text;
    bool bold = false;
  };

  ScheduleModel(const quorvane::RegionalSettings& regional, const QLocale& locale, QObject* parent = nullptr);
  ~ScheduleModel() override;

  // Shows the schedule's rows; without one the table is empty. The schedule
  // has to outlive its use here.
  void setSchedule(const quorvane::PaymentSchedule* schedule);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  RowKind rowKind(int row) const;
  // The header of a row for a screen reader, which the table's hidden row
  // headers hold: the texts of the columns that are no amounts.
  QString rowName(int row) const;
  const quorvane::ScheduleColumnEntry& column(int column) const { return *columns_.at(std::size_t(column)); }
  // A column's caption in the user's language.
  static QString caption(const quorvane::ScheduleColumnEntry& column);
  QStringList header() const;
  QStringList rowTexts(int row) const;
  // The header, then every row, as shown.
  QList<QStringList> texts() const;
  // Whether a column lines up on the right (the number and the amounts).
  bool isRightAligned(int column) const;
  // The texts as wide as the widest of the column over the whole schedule.
  QList<WidthSample> widthSamples(int column) const;

  QString amount(std::int64_t cents) const;
  QString month(const quorvane::YearMonth& month) const;
  // The day of a payment in the locale's short date.
  QString date(const quorvane::CalendarDate& date) const;

  // The month a row's payment (or the last of a year's) falls in; empty for
  // the totals and without a schedule.
  std::optional<quorvane::YearMonth> monthOf(int row) const;
  // The row of the first payment in the month, -1 where none falls in it.
  int rowOf(const quorvane::YearMonth& month) const;

 private:
  class Style;

  std::unique_ptr<Style> style_;
  std::optional<quorvane::ScheduleLines> lines_;
  std::vector<const quorvane::ScheduleColumnEntry*> columns_;
};
