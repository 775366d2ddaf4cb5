#include "loanformulas.h"

#include "extendedmath.h"
#include "ratesolver.h"

namespace quorvane {

using ext::Div;
using ext::Store;

Extended CalcPayment(std::int32_t periods, Extended principal, Extended periodRate) {
  if (periods == 0) return 0;
  const Extended n = periods;
  if (periodRate == 0) return Store(Div(principal, n));
  const Extended v = Store(ext::PowerOfOnePlus(periodRate, -n));
  // A rate too small to move 1 + r leaves v at exactly 1: that is a zero rate.
  if (1 - v == 0) return Store(Div(principal, n));
  return Store(Div(principal * periodRate, 1 - v));
}

Extended CalcPV(std::int32_t periods, Extended finalValue, Extended annualRatePercent,
                Extended payment) {
  const Extended n = periods;
  if (annualRatePercent == 0) return Store(payment * n - finalValue);
  const Extended r = Store(annualRatePercent * kRateFactor);
  const Extended b = Store(r + 1);
  if (b == 1) return Store(payment * n - finalValue);
  const Extended logB = ext::Ln(b);  // shared by b^-n and b^n
  const Extended v = Store(ext::Exp(-n * logB));
  const Extended t = Store((finalValue * r + payment) - payment * ext::Exp(n * logB));
  return Store(-Div(v * t, r));
}

Extended CalcIR(std::int32_t periods, Extended principal, Extended withheldFraction,
                Extended payment) {
  const Extended q = Store(principal * (1 - withheldFraction));
  if (periods <= 0 || q == 0 || payment == 0) return 0;
  if ((q > 0) != (payment > 0)) return 0;  // no rate turns these payments into q
  const Extended monthly = RateSolver::MonthlyRate(periods, q, payment);
  return Store(1200 * monthly);
}

Extended CalcNUM(Extended principal, Extended payment, Extended annualRatePercent) {
  if (payment == 0) return 0;  // a zero payment never repays
  const Extended r = Store(annualRatePercent * kRateFactor);
  if (r == 0) return Store(Div(principal, payment));
  const Extended x = 1 - Div(r * principal, payment);
  if (!(x > 0)) return 0;
  const Extended logX = ext::Ln(x);
  const Extended perYear = -12 * ext::Ln(1 + r);
  if (perYear == 0) return Store(Div(principal, payment));
  const Extended years = Store(Div(logX, perYear));
  return Store(12 * years);
}

}  // namespace quorvane
