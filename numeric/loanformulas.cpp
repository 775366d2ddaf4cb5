// SPDX-License-Identifier: MIT
#include "loanformulas.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "extendedbits.h"
#include "extendedmath.h"
#include "ratesolver.h"

namespace quorvane {

using ext::divide;
using ext::store;

namespace {

// e^(k ln(1 + r)) stored, as store(powerOfOnePlus(r, k)) gives it, or
// nothing where that raises.
std::optional<Extended> storedPowerOfOnePlus(Extended r, Extended k) {
  if (!(1 + r > 0)) return std::nullopt;
  const Extended power = std::exp(k * std::log(1 + r));
  if (!std::isfinite(power)) return std::nullopt;
  return SixByteReal::storeInRange(power);
}

Extended paymentOf(Extended principal, Extended periodRate, Extended v, Extended n) {
  // A rate too small to move 1 + r leaves v at exactly 1: that is a zero rate.
  if (1 - v == 0) return store(divide(principal, n));
  return store(divide(principal * periodRate, 1 - v));
}

Extended loanOf(Extended r, Extended v, Extended growth, Extended finalValue, Extended payment) {
  const std::optional<Extended> t = SixByteReal::storeInRange((finalValue * r + payment) - payment * growth);
  if (!t) {
    // Long terms at high rates: M b^n leaves the range while the loan stays
    // near M / r. v t = v (F r + M) - M, as v b^n is 1, needs no b^n.
    return store(-divide(v * (finalValue * r + payment) - payment, r));
  }
  return store(-divide(v * *t, r));
}

// store(12 * store(years)) from the bits of `years`, an approximation of the
// quotient the formula stores that is certain to store alike: the 40 kept
// bits times 3, rounded half up to 40 again, and the 4 in the exponent.
// Nothing near the ends of the range, where the stores raise or flush.
std::optional<Extended> monthsOfYears(Extended years, double relativeError) {
  const ExtendedBits bits = ExtendedBits::of(years);
  if (!(bits.significand >> 63) || !SixByteReal::storesAlike(bits, relativeError)) return std::nullopt;
  const std::uint64_t kept = (bits.significand >> 24) + ((bits.significand >> 23) & 1);  // up to 2^40
  const std::uint64_t months = 3 * kept;                                                 // 41 or 42 bits
  int shift = months >> 41 ? 2 : 1;
  std::uint64_t rounded = (months >> shift) + ((months >> (shift - 1)) & 1);
  if (rounded >> 40) {
    rounded >>= 1;
    ++shift;
  }
  const int exponent = bits.exponent + 2 + shift;  // of (rounded << 24) as a significand
  constexpr int kSixByteBias = 129;
  if (bits.exponent + kSixByteBias < 2 || exponent + kSixByteBias > 254) return std::nullopt;
  return ExtendedBits::make(rounded << 24, exponent, bits.negative);
}

// store(12 * store(divide(ln x, perYear))) for x > 0 and perYear != 0, from
// the logarithm in double, which is several times cheaper than the extended
// one; nothing where their errors could make the stores differ. The
// logarithm is of x's own 64 bits, as a double and the rest: ln x = ln hi +
// lo / hi, or near 1 log1p of x - 1 (exact there) and the rest over 1 + hi,
// so that only the libm call's ulp or so errs; the rest, below 2^-53 of the
// whole, needs only double.
std::optional<Extended> monthsInDouble(Extended x, Extended inversePerYear) {
  Extended logX = 0;
  if (x >= 0.5L && x <= 2) {
    const Extended t = x - 1;
    const double hi = static_cast<double>(t);
    logX = std::log1p(hi) + static_cast<double>(t - hi) / (1 + hi);
  } else {
    const double hi = static_cast<double>(x);
    if (!std::isnormal(hi)) return std::nullopt;
    logX = std::log(hi) + static_cast<double>(x - hi) / hi;
  }
  const Extended years = logX * inversePerYear;
  // An ulp of double from libm, four times over, against the extended
  // logarithm's ulp of 64 bits and the roundings of the sum, the inverse
  // and the quotient.
  constexpr double kError = 0x1p-50;
  return monthsOfYears(years, kError);
}

Extended termOf(Extended principal, Extended payment, Extended logX, Extended perYear) {
  if (perYear == 0) return store(divide(principal, payment));
  const Extended years = store(divide(logX, perYear));
  return store(12 * years);
}

}  // namespace

Extended monthlyPayment(std::int32_t periods, Extended principal, MonthlyRate rate) {
  if (periods == 0) return 0;
  const Extended periodRate = rate.fraction;
  const Extended n = periods;
  if (periodRate == 0) return store(divide(principal, n));
  const Extended v = store(ext::powerOfOnePlus(periodRate, -n));
  return paymentOf(principal, periodRate, v, n);
}

std::optional<PaymentFactor> paymentFactor(std::int32_t periods, AnnualPercent rate) {
  const std::optional<Extended> periodRate = SixByteReal::storeInRange(rate.percent * kRateFactor);
  if (!periodRate) return std::nullopt;
  PaymentFactor factor{periods, *periodRate, 0};
  if (periods == 0 || *periodRate == 0) return factor;
  const std::optional<Extended> v = storedPowerOfOnePlus(*periodRate, -Extended(periods));
  if (!v) return std::nullopt;
  factor.discount = *v;
  return factor;
}

Extended monthlyPayment(const PaymentFactor& factor, Extended principal) {
  if (factor.periods == 0) return 0;
  const Extended n = factor.periods;
  if (factor.periodRate == 0) return store(divide(principal, n));
  return paymentOf(principal, factor.periodRate, factor.discount, n);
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
  return loanOf(r, v, std::exp(n * logB), finalValue, payment);
}

std::optional<LoanFactor> loanFactor(std::int32_t periods, AnnualPercent rate) {
  LoanFactor factor{periods, true, 0, 0, 0};
  if (rate.percent == 0) return factor;
  const std::optional<Extended> r = SixByteReal::storeInRange(rate.percent * kRateFactor);
  if (!r) return std::nullopt;
  const std::optional<Extended> b = SixByteReal::storeInRange(*r + 1);
  if (!b) return std::nullopt;
  if (*b == 1) return factor;
  if (!(*b > 0)) return std::nullopt;
  const Extended n = periods;
  const Extended logB = std::log(*b);
  const Extended power = std::exp(-n * logB);
  if (!std::isfinite(power)) return std::nullopt;
  const std::optional<Extended> v = SixByteReal::storeInRange(power);
  if (!v) return std::nullopt;
  return LoanFactor{periods, false, *r, *v, std::exp(n * logB)};
}

Extended loanAmount(const LoanFactor& factor, Extended finalValue, Extended payment) {
  const Extended n = factor.periods;
  if (factor.simple) return store(payment * n - finalValue);
  return loanOf(factor.r, factor.discount, factor.growth, finalValue, payment);
}

AnnualPercent interestRate(std::int32_t periods, Extended principal, Extended withheldFraction, Extended payment) {
  const Extended q = store(principal * (1 - withheldFraction));
  if (periods <= 0 || q == 0 || payment == 0) return {0};
  if ((q > 0) != (payment > 0)) return {0};  // no rate turns these payments into q
  const Extended monthly = RateSolver::solve(periods, q, payment);
  return {store(1200 * monthly)};
}

AnnualPercent interestRate(std::optional<RateStart>& start, std::int32_t periods, Extended principal,
                           Extended payment) {
  const Extended q = store(principal * (1 - Extended(0)));
  const bool solvable = periods > 0 && q != 0 && payment != 0 && (q > 0) == (payment > 0);
  if (solvable && periods * payment != q) {
    if (const std::optional<Extended> percent = RateSolver::storedAnnualPercent(periods, q, payment, start)) {
      return {*percent};
    }
  } else {
    start.reset();
  }
  return interestRate(periods, principal, 0, payment);
}

Extended numberOfPayments(Extended principal, Extended payment, AnnualPercent rate) {
  if (payment == 0) return 0;  // a zero payment never repays
  const Extended r = monthlyRateOf(rate).fraction;
  if (r == 0) return store(divide(principal, payment));
  const Extended x = 1 - divide(r * principal, payment);
  if (!(x > 0)) return 0;
  const Extended logX = ext::checkedLog(x);
  const Extended perYear = -12 * ext::checkedLog(1 + r);
  return termOf(principal, payment, logX, perYear);
}

std::optional<TermFactor> termFactor(AnnualPercent rate) {
  const std::optional<Extended> r = SixByteReal::storeInRange(rate.percent * kRateFactor);
  if (!r || !(1 + *r > 0)) return std::nullopt;
  const Extended perYear = -12 * std::log(1 + *r);
  return TermFactor{*r, perYear, perYear == 0 ? 0 : 1 / perYear};
}

Extended numberOfPayments(const TermFactor& factor, Extended principal, Extended payment) {
  if (payment == 0) return 0;
  const Extended r = factor.r;
  if (r == 0) return store(divide(principal, payment));
  const Extended x = 1 - divide(r * principal, payment);
  if (!(x > 0)) return 0;
  if (factor.perYear != 0) {
    if (const std::optional<Extended> months = monthsInDouble(x, factor.inversePerYear)) return *months;
  }
  return termOf(principal, payment, ext::checkedLog(x), factor.perYear);
}

}  // namespace quorvane
