// SPDX-License-Identifier: MIT
#pragma once
// The interest rate of one payment period, made from an annual nominal rate
// and how often it compounds: exactly the annual rate / payments a year where
// it compounds once a period (the monthly loan's balance x rate / 1200),
// otherwise (1 + j/C)^(C/F) - 1 to the precision of a long double.

#include <cstdint>

#include "decimaltext.h"
#include "paymentperiods.h"

namespace quorvane {

class PeriodicRate {
 public:
  PeriodicRate(DecimalText::Fraction annualPercent, Compounding compounding, PaymentFrequency frequency);

  // balance x rate, rounded to the cent, halves away from zero. Raises
  // ScheduleError (Figures) when the result does not fit in 64 bits.
  std::int64_t interest(std::int64_t balanceCents) const;
  // The level payment that repays `balanceCents` over `payments` periods,
  // rounded to the cent; balance / payments at a rate of zero. Raises
  // ScheduleError (Figures) when it does not fit.
  std::int64_t levelPayment(std::int64_t balanceCents, int payments) const;

  long double value() const { return value_; }
  // (1 + i)^periodsPerYear - 1: the rate a year that compounding at i comes to.
  long double effectiveAnnual(int periodsPerYear) const;

 private:
  bool exact_ = true;
  DecimalText::Fraction exactRate_;  // percent per period over 100: numerator / (denominator x divisor_)
  std::int64_t divisor_ = 1200;
  long double value_ = 0;
};

}  // namespace quorvane
