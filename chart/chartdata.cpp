// SPDX-License-Identifier: MIT
#include "chartdata.h"

#include <algorithm>
#include <utility>

#include "scheduleerror.h"

using quorvane::PaymentSchedule;
using quorvane::ScheduleRow;

BalanceCurve BalanceCurve::fromSchedule(const PaymentSchedule& schedule, const QString& label) {
  BalanceCurve curve;
  curve.label = label;
  curve.startMonth = ChartData::ordinal(schedule.terms().firstMonth) - 1;
  curve.points.reserve(std::size_t(schedule.totals().payments) + 1);
  ChartPoint point{schedule.terms().loanCents, 0};
  curve.points.push_back(point);
  for (const ScheduleRow& row : schedule.rows()) {
    if (row.kind != ScheduleRow::Kind::Payment) continue;
    point.balanceCents = row.balanceCents;
    point.interestCents += row.interestCents;
    curve.points.push_back(point);
  }
  return curve;
}

const ChartPoint* BalanceCurve::pointAt(int month) const {
  if (points.size() < 2 || month <= startMonth || month > payoffMonth()) return nullptr;
  return &points[std::size_t(month - startMonth)];
}

ChartData ChartData::ofSchedule(const PaymentSchedule& schedule) {
  ChartData data;
  const bool extra = schedule.terms().extraCents > 0;
  data.curves.push_back(BalanceCurve::fromSchedule(schedule, extra ? tr("With the extra payment") : tr("Balance")));
  if (extra) {
    quorvane::ScheduleTerms plain = schedule.terms();
    plain.extraCents = 0;
    try {
      data.curves.push_back(BalanceCurve::fromSchedule(PaymentSchedule(plain), tr("Without the extra payment")));
    } catch (const quorvane::ScheduleError&) {
      // The loan without its extra payment outgrows the figures; the chart
      // shows the schedule alone.
    }
  }
  const int first = ordinal(schedule.terms().firstMonth);
  for (const ScheduleRow& row : schedule.rows()) {
    if (row.kind != ScheduleRow::Kind::YearTotal) continue;
    data.years.push_back(
        {row.number, first + 12 * (row.number - 1), ordinal(row.month), row.interestCents, row.principalCents});
  }
  return data;
}

ChartData ChartData::comparison(std::vector<BalanceCurve> curves) {
  ChartData data;
  data.curves = std::move(curves);
  std::erase_if(data.curves, [](const BalanceCurve& curve) { return curve.points.empty(); });
  return data;
}

bool ChartData::isEmpty() const { return curves.empty(); }

int ChartData::firstMonth() const {
  int first = 0;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    first = k == 0 ? curves[k].startMonth : std::min(first, curves[k].startMonth);
  }
  return first;
}

int ChartData::lastMonth() const {
  int last = 0;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    last = k == 0 ? curves[k].payoffMonth() : std::max(last, curves[k].payoffMonth());
  }
  return last;
}

quorvane::YearMonth ChartData::monthOf(int ordinal) {
  // Floor division keeps months before year 0 in order, though no schedule
  // reaches them.
  const int year = ordinal >= 0 ? ordinal / 12 : -((11 - ordinal) / 12);
  return {year, ordinal - year * 12 + 1};
}
