// SPDX-License-Identifier: MIT
#include "comparemodel.h"

#include <QDate>

#include "decimaltext.h"
#include "monthformat.h"
#include "termspanel.h"
#include "workspace.h"

using quorvane::PaymentPeriods;
using quorvane::ScenarioFigures;

// The workspace is referred to, not copied, and has to outlive the model. Scenarios already in it
// count from the start through columns_.
CompareModel::CompareModel(const Workspace& workspace, const quorvane::RegionalSettings& regional,
                           const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent),
      workspace_(workspace),
      columns_(workspace.comparison().count()),
      formatter_(regional),
      decimalSeparator_(QString::fromStdString(regional.decimalSeparator)),
      locale_(locale),
      monthFormat_(MonthFormat::of(locale)),
      dayFormat_(MonthFormat::dayFormat(locale)) {
  // These two signals say how the columns change. comparisonChanged accompanies both, so listening
  // to it as well would refresh the table twice.
  connect(&workspace, &Workspace::scenarioAdded, this, &CompareModel::insertScenario);
  connect(&workspace, &Workspace::comparisonRearranged, this, &CompareModel::resetScenarios);
}

const quorvane::ScenarioComparison& CompareModel::comparison() const { return workspace_.comparison(); }

// Appended last, the others keep their figures.
void CompareModel::insertScenario(int column) {
  // A view may ask for the column count at any step, so columns_ changes between begin and end.
  // With three scenarios the new column is 3 and the count goes from 3 to 4.
  beginInsertColumns({}, column, column);
  columns_ = comparison().count();
  endInsertColumns();
  emit scenariosChanged();
}

// Every difference is taken from the first scenario, which a removal or a
// move can replace: the whole table changes.
void CompareModel::resetScenarios() {
  // A reset makes views drop their indexes and read everything again, headers included, since a
  // scenario's name follows its position.
  beginResetModel();
  columns_ = comparison().count();
  endResetModel();
  emit scenariosChanged();
}

// A flat table has no children, so a valid parent has no rows. The rows are the values of Line,
// which data() and headerData() cast from the row number: kLines and the enumeration have to
// agree.
int CompareModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLines; }

// The count last announced, not the workspace's own, which can already be ahead when a signal
// arrives.
int CompareModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QString CompareModel::amount(std::int64_t cents) const { return QString::fromStdString(formatter_.amount(cents)); }

// A rise is marked with a plus; the currency format marks a fall itself.
QString CompareModel::difference(std::int64_t cents) const {
  // Zero gets no sign, since only amounts above it take the plus.
  return (cents > 0 ? QStringLiteral("+") : QString()) + amount(cents);
}

QString CompareModel::month(const quorvane::YearMonth& month) const {
  // The 1 serves to make a valid date of the month.
  return locale_.toString(QDate(month.year, month.month, 1), monthFormat_);
}

// Day 0 means that only the month is known: the date is then made with the 1st and shown in the
// month format. Any other day, such as 15, is shown in the day format.
QString CompareModel::dayOrMonth(const quorvane::YearMonth& month, int day) const {
  return locale_.toString(QDate(month.year, month.month, day == 0 ? 1 : day), day == 0 ? monthFormat_ : dayFormat_);
}

// Works out one cell. The column is not checked here: data() tests it first, while texts() and
// curveLabels() count up to columns_.
QString CompareModel::text(Line line, int column) const {
  const ScenarioFigures f = comparison().figures(column);
  const quorvane::PaymentSchedule& schedule = comparison().schedule(column);
  switch (line) {
    case Line::Loan: return amount(f.terms.loanCents);
    case Line::Rate:
      // The decimal point gives way to the regional separator, so 8.75 reads 8,75% where that is a
      // comma.
      return QString::fromStdString(quorvane::DecimalText::text(f.terms.annualRatePercent))
                 .replace(u'.', decimalSeparator_) +
             u'%';
    case Line::Term: return f.terms.months == 1 ? tr("1 month") : tr("%1 months").arg(f.terms.months);
    // What is paid each period, which is the table's monthly payment only
    // for a loan paid monthly.
    case Line::Payment: return amount(schedule.periodPaymentCents());
    case Line::Extra: return amount(f.terms.extraCents);
    case Line::FirstMonth: {
      // Where payments are not dated by day, the month is all there is to show. The others show
      // the date of their first payment.
      if (!PaymentPeriods::datedByDay(f.terms.frequency)) return month(f.terms.firstMonth);
      const quorvane::CalendarDate first = f.terms.firstPaymentDate();
      return dayOrMonth(first.yearMonth(), first.day);
    }
    case Line::Frequency: return TermsPanel::frequencyCaption(f.terms.frequency);
    case Line::Compounding: return TermsPanel::compoundingCaption(f.terms.compounding);
    case Line::Fees: return amount(f.terms.feesCents);
    case Line::Payments: return QString::number(f.totals.payments);
    // A payoff day of 0 leaves just the month, as dayOrMonth() has it.
    case Line::Payoff: return dayOrMonth(f.totals.payoffMonth, f.totals.payoffDay);
    case Line::TotalPaid: return amount(f.totals.paidCents);
    case Line::TotalInterest: return amount(f.totals.interestCents);
    case Line::Apr: {
      // The rate can be missing, and the cell then says so in words. Otherwise it has three
      // decimals, 8.75 becoming 8.750. QString::number() writes a point whatever the locale, hence
      // the replacement.
      const auto apr = f.cost.aprPercent;
      if (!apr) return tr("none");
      return QString::number(double(*apr), 'f', 3).replace(u'.', decimalSeparator_) + u'%';
    }
    case Line::MonthsDifference:
      // A negative number brings its own minus, so 12 reads +12, -24 stays -24 and 0 has no sign.
      return (f.monthsDifference > 0 ? QStringLiteral("+") : QString()) + QString::number(f.monthsDifference);
    case Line::PaidDifference: return difference(f.paidDifferenceCents);
    case Line::InterestDifference: return difference(f.interestDifferenceCents);
  }
  // Reached by a value outside the enumeration only. The switch has no default, which lets a
  // compiler warn when a new line lacks its case.
  return {};
}

QString CompareModel::lineName(Line line) {
  switch (line) {
    case Line::Loan: return tr("Loan");
    case Line::Rate: return tr("Rate");
    case Line::Term: return tr("Term");
    case Line::Payment: return tr("Payment");
    case Line::Extra: return tr("Extra payment");
    case Line::FirstMonth: return tr("First payment");
    // How often payments are made. The line named "Payments" further down is their number.
    case Line::Frequency: return tr("Payments made");
    case Line::Compounding: return tr("Compounding");
    case Line::Fees: return tr("Fees");
    case Line::Payments: return tr("Payments");
    case Line::Payoff: return tr("Paid off");
    case Line::TotalPaid: return tr("Total paid");
    case Line::TotalInterest: return tr("Total interest");
    case Line::Apr: return tr("APR");
    case Line::MonthsDifference: return tr("Months vs. first");
    case Line::PaidDifference: return tr("Total paid vs. first");
    case Line::InterestDifference: return tr("Interest vs. first");
  }
  return {};
}

// Names go by position, counted from 1, so a move or a removal renames the scenarios and "Scenario
// 1" is the one the differences refer to.
QString CompareModel::scenarioName(int column) const { return tr("Scenario %1").arg(column + 1); }

// Works in two passes: first a label for each scenario from its own terms, then the first payment
// added to those that came out alike.
QStringList CompareModel::curveLabels() const {
  using Line = CompareModel::Line;
  QStringList labels;
  for (int c = 0; c < columns_; ++c) {
    const ScenarioFigures& f = comparison().figures(c);
    // All texts go into one arg() call, which does not search inserted text for placeholders. The
    // rate brings a percent sign of its own.
    QString label = tr("%1 at %2 over %3").arg(text(Line::Loan, c), text(Line::Rate, c), text(Line::Term, c));
    // Frequency and extra payment are named only where they depart from a plain monthly loan,
    // which keeps the usual label short.
    if (f.terms.frequency != quorvane::PaymentFrequency::Monthly)
      label = tr("%1, %2").arg(label, text(Line::Frequency, c));
    if (f.terms.extraCents > 0) label = tr("%1, %2 extra").arg(label, text(Line::Extra, c));
    labels << label;
  }
  // Alike is judged on the labels as first made: a label given its first
  // month must not count again, or the same scenario added twice gets the
  // month twice over.
  const QStringList plain = labels;
  for (int c = 0; c < labels.size(); ++c) {
    // Both of two equal labels get their first payment, not just the second. If that is the same
    // too, they stay alike.
    if (plain.count(plain[c]) > 1) labels[c] = tr("%1, from %2").arg(plain[c], text(Line::FirstMonth, c));
  }
  return labels;
}

QVariant CompareModel::data(const QModelIndex& index, int role) const {
  // An index kept from before a removal can point past the last column. It gets an empty value and
  // does not reach the comparison.
  if (!index.isValid() || index.row() >= kLines || index.column() >= columns_) return {};
  switch (role) {
    case Qt::DisplayRole: return text(Line(index.row()), index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    default: return {};
  }
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return section < columns_ ? scenarioName(section) : QVariant();
  return section < kLines ? lineName(Line(section)) : QVariant();
}

QList<QStringList> CompareModel::texts() const {
  // The empty first cell is the corner above the line names. Every row therefore has columns_ + 1
  // cells, four for three scenarios, and the list has kLines + 1 rows.
  QStringList header{QString()};
  for (int c = 0; c < columns_; ++c) header << scenarioName(c);
  QList<QStringList> texts{header};
  for (int line = 0; line < kLines; ++line) {
    QStringList row{lineName(Line(line))};
    for (int c = 0; c < columns_; ++c) row << text(Line(line), c);
    texts << row;
  }
  return texts;
}
