// SPDX-License-Identifier: MIT
#pragma once
// The four loan formulas (monthly compounding, payments at the end of each
// month). Every argument and result is a stored six-byte value, given and
// returned widened; each throws a member of the EMathError family.

#include <cstdint>
#include <optional>

#include "rates.h"
#include "ratesolver.h"
#include "sixbytereal.h"

namespace quorvane {

// The payment that repays `principal` in `periods` months; 0 for no months.
Extended monthlyPayment(std::int32_t periods, Extended principal, MonthlyRate rate);

// The loan that `periods` payments repay, less what `finalValue` is worth now.
Extended loanAmount(std::int32_t periods, Extended finalValue, AnnualPercent rate, Extended payment);

// What the payments or loans of one term and one rate share (a column of a
// table), worked out once: the power of 1 + r, or for the term the logarithm
// of it. Nothing where working it out would raise; the formulas above then
// raise as they do without it.
struct PaymentFactor {
  std::int32_t periods = 0;
  Extended periodRate = 0;
  Extended discount = 0;  // (1 + r)^-n, stored
};
std::optional<PaymentFactor> paymentFactor(std::int32_t periods, AnnualPercent rate);
// monthlyPayment(periods, principal, monthlyRateOf(rate)), bit for bit.
Extended monthlyPayment(const PaymentFactor& factor, Extended principal);

struct LoanFactor {
  std::int32_t periods = 0;
  bool simple = false;  // no interest: n payments less the final value
  Extended r = 0;
  Extended discount = 0;  // b^-n, stored
  Extended growth = 0;    // b^n, not stored, possibly infinite
};
std::optional<LoanFactor> loanFactor(std::int32_t periods, AnnualPercent rate);
// loanAmount(periods, finalValue, rate, payment), bit for bit.
Extended loanAmount(const LoanFactor& factor, Extended finalValue, Extended payment);

struct TermFactor {
  Extended r = 0;
  Extended perYear = 0;         // -12 ln(1 + r)
  Extended inversePerYear = 0;  // 1 / perYear, or 0
};
std::optional<TermFactor> termFactor(AnnualPercent rate);
// numberOfPayments(principal, payment, rate), bit for bit.
Extended numberOfPayments(const TermFactor& factor, Extended principal, Extended payment);

// The rate at which `periods` payments repay the principal less the withheld
// fraction; 0 where no rate does.
AnnualPercent interestRate(std::int32_t periods, Extended principal, Extended withheldFraction, Extended payment);
// interestRate(periods, principal, 0, payment), bit for bit, its solve
// starting from the root in `start` (a neighbouring cell's, of the same
// periods) and leaving its own there.
AnnualPercent interestRate(std::optional<RateStart>& start, std::int32_t periods, Extended principal, Extended payment);

// The months, fractional, until `payment` repays `principal`; 0 where it never does.
Extended numberOfPayments(Extended principal, Extended payment, AnnualPercent rate);

}  // namespace quorvane
