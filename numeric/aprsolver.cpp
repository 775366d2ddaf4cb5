// SPDX-License-Identifier: MIT
#include "aprsolver.h"

#include <cmath>

namespace quorvane {

namespace {

struct Discounted {
  long double excess = 0;  // sum P_k v^k - amount financed
  long double slope = 0;   // its derivative in i
};

Discounted discounted(std::span<const std::int64_t> payments, long double financed, long double rate) {
  const long double v = 1 / (1 + rate);
  long double factor = 1;
  long double present = 0;
  long double weighted = 0;
  long double k = 0;
  for (const std::int64_t payment : payments) {
    factor *= v;
    k += 1;
    const long double term = static_cast<long double>(payment) * factor;
    present += term;
    weighted += k * term;
  }
  return {present - financed, -weighted * v};
}

}  // namespace

std::optional<long double> AprSolver::periodicRate(std::span<const std::int64_t> paymentsCents,
                                                   std::int64_t amountFinancedCents) {
  if (paymentsCents.empty() || amountFinancedCents <= 0) return std::nullopt;
  const auto financed = static_cast<long double>(amountFinancedCents);
  // The excess falls as the rate rises: bracket its zero, then narrow the
  // bracket by Newton steps, bisecting where a step would leave it.
  long double low = -1 + 1e-12L;
  long double high = 1;
  if (discounted(paymentsCents, financed, low).excess < 0) return std::nullopt;
  while (discounted(paymentsCents, financed, high).excess > 0) {
    high *= 2;
    if (high > 1e9L) return std::nullopt;
  }
  long double rate = 0.5L * (low + high);
  for (int step = 0; step < 400; ++step) {
    const Discounted at = discounted(paymentsCents, financed, rate);
    if (at.excess == 0) return rate;
    (at.excess > 0 ? low : high) = rate;
    long double next = at.slope != 0 ? rate - at.excess / at.slope : low;
    if (!(next > low && next < high)) next = 0.5L * (low + high);
    if (std::fabs(next - rate) <= 1e-17L * std::fmax(1, std::fabs(rate))) return next;
    rate = next;
  }
  return rate;
}

}  // namespace quorvane
