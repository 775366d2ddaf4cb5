// SPDX-License-Identifier: MIT
#include "chartdata.h"

#include <algorithm>
#include <utility>

#include "scheduleerror.h"

using quorvane::PaymentSchedule;
using quorvane::ScheduleRow;

namespace {

// A curve made from a schedule's payments, which `pass` hands to the visit
// it is given in order. The month's point being made is kept apart and
// stored when the next month begins, not at every payment.
template <typename Pass>
BalanceCurve curveOf(const PaymentSchedule& schedule, const QString& label, int payments, const Pass& pass) {
  BalanceCurve curve;
  curve.label = label;
  curve.startMonth = ChartData::ordinal(schedule.terms().firstPaymentDate().yearMonth()) - 1;
  const int perYear = quorvane::PaymentPeriods::perYear(schedule.terms().frequency);
  curve.points.reserve(std::size_t(payments) * 12 / std::size_t(perYear) + 2);
  ChartPoint point{schedule.terms().loanCents, 0};
  curve.points.push_back(point);
  int month = curve.startMonth;  // the last point's
  pass([&](const quorvane::YearMonth& paid, std::int64_t interest, std::int64_t balance) {
    // Payments that fall on days share their month's point, which keeps the last.
    if (ChartData::ordinal(paid) != month) {
      curve.points.back() = point;
      curve.points.emplace_back();
      ++month;
    }
    point.balanceCents = balance;
    point.interestCents += interest;
  });
  curve.points.back() = point;
  return curve;
}

// The same loan without its prepayments, from a walk that keeps no rows.
BalanceCurve plainCurve(const PaymentSchedule& schedule, const QString& label) {
  const auto& plain = schedule.withoutExtra();
  return curveOf(schedule, label, plain ? plain->payments : schedule.totals().payments, [&schedule](const auto& visit) {
    schedule.forEachPlainPayment(
        [&visit](const ScheduleRow& row) { visit(row.month, row.interestCents, row.balanceCents); });
  });
}

}  // namespace

BalanceCurve BalanceCurve::fromSchedule(const PaymentSchedule& schedule, const QString& label) {
  return curveOf(schedule, label, schedule.totals().payments,
                 [&schedule](const auto& visit) { schedule.rows().forEachPayment(visit); });
}

const ChartPoint* BalanceCurve::pointAt(int month) const {
  if (points.size() < 2 || month <= startMonth || month > payoffMonth()) return nullptr;
  return &points[std::size_t(month - startMonth)];
}

namespace {

void addMarks(ChartData& data, const PaymentSchedule& schedule) {
  const quorvane::ScheduleTerms& terms = schedule.terms();
  std::vector<std::pair<int, ChartMark::Kind>> changes;
  for (const auto& change : terms.rateChanges) changes.emplace_back(change.payment, ChartMark::Kind::RateChange);
  for (const auto& lump : terms.lumpSums) changes.emplace_back(lump.payment, ChartMark::Kind::LumpSum);
  std::sort(changes.begin(), changes.end());
  changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
  if (changes.empty()) return;
  auto change = changes.begin();
  int number = 0;
  schedule.rows().forEachPayment([&](const quorvane::YearMonth& month, std::int64_t, std::int64_t) {
    ++number;
    for (; change != changes.end() && change->first == number; ++change)
      data.marks.push_back({change->second, ChartData::ordinal(month)});
  });
}

}  // namespace

ChartData ChartData::ofSchedule(const PaymentSchedule& schedule) {
  ChartData data;
  const quorvane::ScheduleTerms& terms = schedule.terms();
  const bool lumps = !terms.lumpSums.empty();
  const bool prepaid = terms.extraCents > 0 || lumps;
  const QString label = lumps ? tr("With the prepayments") : tr("With the extra payment");
  data.curves.push_back(BalanceCurve::fromSchedule(schedule, prepaid ? label : tr("Balance")));
  if (prepaid) {
    try {
      data.curves.push_back(
          plainCurve(schedule, lumps ? tr("Without the prepayments") : tr("Without the extra payment")));
    } catch (const quorvane::ScheduleError&) {
      // The loan without its prepayments outgrows the figures; the chart
      // shows the schedule alone.
    }
  }
  // A loan year's bar starts the month after the year before it ended: where
  // payments fall on days, two loan years can share a month.
  int next = ordinal(terms.firstPaymentDate().yearMonth());
  for (const ScheduleRow& row : schedule.rows().yearTotals()) {
    const int last = std::max(next, ordinal(row.month));
    data.years.push_back({row.number, next, last, row.interestCents, row.principalCents});
    next = last + 1;
  }
  addMarks(data, schedule);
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
