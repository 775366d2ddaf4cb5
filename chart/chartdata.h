// SPDX-License-Identifier: MIT
#pragma once
// What a chart shows, as plain figures: one or more balance curves month by
// month (where payments fall on days, the balance at the last payment of
// each month), and for a single schedule the interest and principal paid in
// each loan year and a mark at each change of its terms. Months are counted as ordinals (year * 12 + month - 1), so
// that curves starting in different months share one time axis.

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <vector>

#include "paymentschedule.h"
#include "yearmonth.h"

// One month of a curve; its month follows from its place in the curve.
struct ChartPoint {
  std::int64_t balanceCents = 0;   // after that month's payment
  std::int64_t interestCents = 0;  // paid up to and including that month
};

struct BalanceCurve {
  QString label;
  int startMonth = 0;  // ordinal of the month before the first payment
  // The loan in the month before the first payment, then the balance after
  // each payment, a month apart; never empty once built from a schedule.
  std::vector<ChartPoint> points;

  static BalanceCurve fromSchedule(const quorvane::PaymentSchedule& schedule, const QString& label);

  std::int64_t startBalanceCents() const { return points.empty() ? 0 : points.front().balanceCents; }
  std::int64_t endBalanceCents() const { return points.empty() ? 0 : points.back().balanceCents; }
  std::int64_t totalInterestCents() const { return points.empty() ? 0 : points.back().interestCents; }
  int monthOf(std::size_t point) const { return startMonth + int(point); }
  // The month of the last payment.
  int payoffMonth() const { return points.empty() ? startMonth : monthOf(points.size() - 1); }
  // The point of a month, or nullptr before the first payment or after the last.
  const ChartPoint* pointAt(int month) const;
};

struct YearBar {
  int year = 0;        // the loan year from 1
  int firstMonth = 0;  // ordinal of its first payment
  int lastMonth = 0;   // ordinal of its last payment
  std::int64_t interestCents = 0;
  std::int64_t principalCents = 0;  // the extra payments included
};

// A payment where the terms change: a new rate, or a lump sum paid.
struct ChartMark {
  enum class Kind { RateChange, LumpSum };
  Kind kind = Kind::LumpSum;
  int month = 0;  // ordinal of the payment's month
};

class ChartData {
  Q_DECLARE_TR_FUNCTIONS(ChartData)

 public:
  // Lines shown above the chart in the printout and in exported files, the
  // first as the heading; the window leaves it empty.
  QString title;
  std::vector<BalanceCurve> curves;
  // Empty for a comparison, which shows the balances only.
  std::vector<YearBar> years;
  // The rate changes and lump sums of a single schedule, in order.
  std::vector<ChartMark> marks;

  // The schedule's balance, with a second curve for the same loan without
  // its extra payment and lump sums when it has any, its loan years and its
  // marks.
  static ChartData ofSchedule(const quorvane::PaymentSchedule& schedule);
  // Several labelled balance curves on one time axis, without yearly bars.
  static ChartData comparison(std::vector<BalanceCurve> curves);

  bool isEmpty() const;
  // The first and last month of all curves (the month before the first
  // payment included).
  int firstMonth() const;
  int lastMonth() const;

  static int ordinal(const quorvane::YearMonth& month) { return month.year * 12 + month.month - 1; }
  static quorvane::YearMonth monthOf(int ordinal);
};
