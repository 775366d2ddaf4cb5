// SPDX-License-Identifier: MIT
#pragma once
// Scenarios side by side as the Compare window's table shows them: a column
// a scenario, a row a figure (the terms, what the schedule comes to with
// its APR, and the difference from the first scenario), amounts in the currency format
// of the regional settings and months in the locale's month format. The
// texts are made when they are shown. It shows the workspace's comparison
// and follows its changes.

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

#include "regionalsettings.h"
#include "scenariocomparison.h"
#include "scheduleformatter.h"

class Workspace;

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

  CompareModel(const Workspace& workspace, const quorvane::RegionalSettings& regional, const QLocale& locale,
               QObject* parent = nullptr);

  const quorvane::ScenarioComparison& comparison() const;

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
  void insertScenario(int column);
  void resetScenarios();

  const Workspace& workspace_;
  // The columns views were last told of: the comparison has changed
  // already when the model hears of it.
  int columns_ = 0;
  quorvane::ScheduleFormatter formatter_;
  QString decimalSeparator_;
  QLocale locale_;
  QString monthFormat_;
  QString dayFormat_;
};
