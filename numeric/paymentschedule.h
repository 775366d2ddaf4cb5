// SPDX-License-Identifier: MIT
#pragma once
// The month-by-month schedule of a loan, worked in whole cents: the interest
// of each month is rounded to the cent (halves away from zero) and the last
// row takes up whatever the rounded payment or rate leave over.

#include <cstdint>
#include <optional>
#include <vector>

#include "schedulerow.h"
#include "scheduleterms.h"
#include "scheduletotals.h"

namespace quorvane {

class PaymentSchedule {
 public:
  // Validates the terms and builds every row. Raises ScheduleError for bad
  // terms, and with Value::Figures when an amount outgrows 64-bit cents.
  explicit PaymentSchedule(const ScheduleTerms& terms);

  const ScheduleTerms& terms() const { return terms_; }
  // The payments in order, each loan year (12 payments, or fewer at the end)
  // followed by its YearTotal row.
  const std::vector<ScheduleRow>& rows() const { return rows_; }
  const ScheduleTotals& totals() const { return totals_; }

  // With an extra payment: the totals of the same loan without it.
  const std::optional<ScheduleTotals>& withoutExtra() const { return withoutExtra_; }
  // How much sooner and cheaper the extra payment pays the loan off; 0
  // without an extra payment.
  int monthsSaved() const;
  std::int64_t interestSavedCents() const;

  // balance x rate / 1200, rounded to the cent, halves away from zero.
  // Raises ScheduleError (Figures) when the result does not fit.
  static std::int64_t monthlyInterest(std::int64_t balanceCents, DecimalText::Fraction annualRate);

 private:
  ScheduleTerms terms_;
  std::vector<ScheduleRow> rows_;
  ScheduleTotals totals_;
  std::optional<ScheduleTotals> withoutExtra_;
};

}  // namespace quorvane
