#pragma once
// The four loan formulas (monthly compounding, payments at the end of each
// month). Every argument and result is a stored six-byte value, given and
// returned widened; each throws a member of the EMathError family.

#include <cstdint>

#include "sixbytereal.h"

namespace quorvane {

// The annual-percent to monthly-fraction factor, in extended precision.
inline constexpr Extended kRateFactor = 1.0L / 1200.0L;

Extended monthlyPayment(std::int32_t periods, Extended principal, Extended periodRate);
Extended loanAmount(std::int32_t periods, Extended finalValue, Extended annualRatePercent,
                Extended payment);
Extended interestRate(std::int32_t periods, Extended principal, Extended withheldFraction,
                Extended payment);
Extended numberOfPayments(Extended principal, Extended payment, Extended annualRatePercent);

}  // namespace quorvane
