// SPDX-License-Identifier: MIT
#pragma once
// Scenarios side by side as the Compare window's table shows them: a column
// a scenario, a row a figure (the terms, what the schedule comes to with
// its APR, and the difference from the first scenario), amounts in the currency format
// of the regional settings and months in the locale's month format. The
// texts are made when they are shown.

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>
#include <functional>

#include "regionalsettings.h"
#include "scenariocomparison.h"
#include "scheduleformatter.h"

class CompareModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class Line {
    Loan,
    Rate,
    Term,
    Payment,
    Extra,
    FirstMonth,
    Frequency,
    Compounding,
    Fees,
    Payments,
    Payoff,
    TotalPaid,
    TotalInterest,
    Apr,
    MonthsDifference,
    PaidDifference,
    InterestDifference
  };
  static constexpr int kLines = 17;

  CompareModel(const quorvane::RegionalSettings& regional, const QLocale& locale, QObject* parent = nullptr);

  // Works the schedule out and adds it as the last column. Raises
  // ScheduleError, and then nothing changes.
  void addScenario(const quorvane::ScheduleTerms& terms);
  void removeScenario(int column);
  // The scenario in column `from` goes to column `to`.
  void moveScenario(int from, int to);
  void clear();
  const quorvane::ScenarioComparison& comparison() const { return comparison_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The header row (an empty corner, then the scenarios' names), then a row
  // a figure with its name first, as shown.
  QList<QStringList> texts() const;
  QString scenarioName(int column) const;
  // What tells the scenarios' curves apart in the chart's legend, whatever
  // their order: the loan, rate, term, frequency and extra payment, and the
  // first payment where that alone does not.
  QStringList curveLabels() const;
  static QString lineName(Line line);

 signals:
  // A scenario came, went or moved.
  void scenariosChanged();

 private:
  QString text(Line line, int column) const;
  QString dayOrMonth(const quorvane::YearMonth& month, int day) const;
  QString amount(std::int64_t cents) const;
  QString difference(std::int64_t cents) const;
  QString month(const quorvane::YearMonth& month) const;
  void changeAll(const std::function<void()>& change);

  quorvane::ScenarioComparison comparison_;
  quorvane::ScheduleFormatter formatter_;
  QString decimalSeparator_;
  QLocale locale_;
  QString monthFormat_;
  QString dayFormat_;
};
