// SPDX-License-Identifier: MIT
#pragma once
// The four loan formulas (monthly compounding, payments at the end of each
// month). Every argument and result is a stored six-byte value, given and
// returned widened; each throws a member of the EMathError family.

#include <cstdint>

#include "rates.h"
#include "sixbytereal.h"

namespace quorvane {

// The payment that repays `principal` in `periods` months; 0 for no months.
Extended monthlyPayment(std::int32_t periods, Extended principal, MonthlyRate rate);

// The loan that `periods` payments repay, less what `finalValue` is worth now.
Extended loanAmount(std::int32_t periods, Extended finalValue, AnnualPercent rate, Extended payment);

// The rate at which `periods` payments repay the principal less the withheld
// fraction; 0 where no rate does.
AnnualPercent interestRate(std::int32_t periods, Extended principal, Extended withheldFraction, Extended payment);

// The months, fractional, until `payment` repays `principal`; 0 where it never does.
Extended numberOfPayments(Extended principal, Extended payment, AnnualPercent rate);

}  // namespace quorvane
