// SPDX-License-Identifier: MIT
#include "loanformulas.h"

#include <cmath>
#include <optional>

#include "extendedmath.h"
#include "ratesolver.h"

namespace quorvane {

using ext::divide;
using ext::store;

Extended monthlyPayment(std::int32_t periods, Extended principal, MonthlyRate rate) {
  if (periods == 0) return 0;
  const Extended periodRate = rate.fraction;
  const Extended n = periods;
  if (periodRate == 0) return store(divide(principal, n));
  const Extended v = store(ext::powerOfOnePlus(periodRate, -n));
  // A rate too small to move 1 + r leaves v at exactly 1: that is a zero rate.
  if (1 - v == 0) return store(divide(principal, n));
  return store(divide(principal * periodRate, 1 - v));
}

Extended loanAmount(std::int32_t periods, Extended finalValue, AnnualPercent rate, Extended payment) {
  const Extended n = periods;
  const Extended annualRatePercent = rate.percent;
  if (annualRatePercent == 0) return store(payment * n - finalValue);
  const Extended r = monthlyRateOf(rate).fraction;
  const Extended b = store(r + 1);
  if (b == 1) return store(payment * n - finalValue);
  const Extended logB = ext::checkedLog(b);  // shared by b^-n and b^n
  const Extended v = store(ext::checkedExp(-n * logB));
  const std::optional<Extended> t =
      SixByteReal::storeInRange((finalValue * r + payment) - payment * std::exp(n * logB));
  if (!t) {
    // Long terms at high rates: M b^n leaves the range while the loan stays
    // near M / r. v t = v (F r + M) - M, as v b^n is 1, needs no b^n.
    return store(-divide(v * (finalValue * r + payment) - payment, r));
  }
  return store(-divide(v * *t, r));
}

AnnualPercent interestRate(std::int32_t periods, Extended principal, Extended withheldFraction, Extended payment) {
  const Extended q = store(principal * (1 - withheldFraction));
  if (periods <= 0 || q == 0 || payment == 0) return {0};
  if ((q > 0) != (payment > 0)) return {0};  // no rate turns these payments into q
  const Extended monthly = RateSolver::solve(periods, q, payment);
  return {store(1200 * monthly)};
}

Extended numberOfPayments(Extended principal, Extended payment, AnnualPercent rate) {
  if (payment == 0) return 0;  // a zero payment never repays
  const Extended r = monthlyRateOf(rate).fraction;
  if (r == 0) return store(divide(principal, payment));
  const Extended x = 1 - divide(r * principal, payment);
  if (!(x > 0)) return 0;
  const Extended logX = ext::checkedLog(x);
  const Extended perYear = -12 * ext::checkedLog(1 + r);
  if (perYear == 0) return store(divide(principal, payment));
  const Extended years = store(divide(logX, perYear));
  return store(12 * years);
}

}  // namespace quorvane
