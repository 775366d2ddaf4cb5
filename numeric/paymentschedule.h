// SPDX-License-Identifier: MIT
#pragma once
// The month-by-month schedule of a loan, worked in whole cents: the interest
// of each month is rounded to the cent (halves away from zero) and the last
// row takes up whatever the rounded payment or rate leave over.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "schedulerow.h"
#include "schedulerows.h"
#include "scheduleterms.h"
#include "scheduletotals.h"

namespace quorvane {

// What a loan costs as a rate: the annual percentage rate of the scheduled
// payments against the amount financed (the loan less the fees), and the
// annual rate that the first periodic rate compounds to.
struct LoanCost {
  std::optional<long double> aprPercent;  // empty where no rate repays the amount financed
  long double effectiveRatePercent = 0;
};

class PaymentSchedule {
 public:
  // Validates the terms and builds every row. Raises ScheduleError for bad
  // terms, and with Value::Figures when an amount outgrows 64-bit cents.
  explicit PaymentSchedule(const ScheduleTerms& terms);

  const ScheduleTerms& terms() const { return terms_; }
  // The payments in order, each loan year (a year's payments, or fewer at the end)
  // followed by its YearTotal row.
  const ScheduleRows& rows() const { return rows_; }
  const ScheduleTotals& totals() const { return totals_; }

  // With an extra payment or lump sums: the totals of the same loan without them.
  const std::optional<ScheduleTotals>& withoutExtra() const { return withoutExtra_; }
  // How many payments sooner and how much cheaper the prepayments pay the
  // loan off; 0 without any.
  int monthsSaved() const;
  std::int64_t interestSavedCents() const;

  // The regular payment of the first period.
  std::int64_t periodPaymentCents() const;
  // Worked from the schedule without prepayments, rate changes included.
  LoanCost cost() const;
  // Hands each payment of the same loan without its extra payment and lump
  // sums to `visit`, in order, keeping no rows: the rows of a schedule built
  // from the terms without them, one at a time.
  void forEachPlainPayment(const std::function<void(const ScheduleRow&)>& visit) const;

  // balance x rate / 1200, rounded to the cent, halves away from zero.
  // Raises ScheduleError (Figures) when the result does not fit.
  static std::int64_t monthlyInterest(std::int64_t balanceCents, DecimalText::Fraction annualRate);

 private:
  ScheduleTerms terms_;
  ScheduleRows rows_;
  ScheduleTotals totals_;
  std::optional<ScheduleTotals> withoutExtra_;
};

}  // namespace quorvane
