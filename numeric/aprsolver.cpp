// SPDX-License-Identifier: MIT
#include "aprsolver.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

struct Discounted {
  long double excess = 0;  // sum P_k v^k - amount financed
  long double slope = 0;   // its derivative in i
  long double present = 0;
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
  return {present - financed, -weighted * v, present};
}

// Newton's method from `guess`, kept only where its percent is certain to be
// told as periodicRate()'s. With no payment negative the excess f is convex
// and falls, and above a rate of -1/2 f''/|f'| is at most 2(n + 1): a step
// from a point `off` from the root lands within 2(n + 1) off^2 of it, give or
// take the excess's rounding, which the n products of the discount factor
// and the sum keep within (4n + 1) units in the last place of its terms
// (`noise` is twice that over the slope). periodicRate() ends within
// 4e-17 + 2 noise of the root where it ends by its own test: it starts at a
// rate of about zero, from which Newton's steps on a convex excess climb to
// a root above zero within the bracket (below zero its first step
// overshoots to where the excess is vast, and its 400 steps may not climb
// back, so only a root above zero is taken here). Both percent texts change
// only where 20000 times the percent crosses an odd number (a half of the
// fourth decimal) or one 10 more than a multiple of 20 (a half of the
// third), give or take the rounding to a double; where none lies within both
// results' reach, both paths tell the same texts.
std::optional<long double> closeApr(std::span<const std::int64_t> payments, long double financed, int perYear,
                                    long double guess) {
  if (std::any_of(payments.begin(), payments.end(), [](std::int64_t p) { return p < 0; })) return std::nullopt;
  const auto n = static_cast<long double>(payments.size());
  long double rate = guess;
  for (int pass = 0; pass < 6 && rate > -0.5L && rate < 1; ++pass) {
    const Discounted at = discounted(payments, financed, rate);
    if (!(at.slope < 0)) return std::nullopt;
    const long double step = at.excess / at.slope;
    rate -= step;
    if (!(rate > -0.5L && rate < 1)) return std::nullopt;
    if (std::fabs(step) > 1e-11L) continue;
    const long double noise = 8 * (n + 1) * 0x1p-64L * (at.present + financed) / -at.slope;
    const long double off = 2 * std::fabs(step) + 2 * noise;
    const long double reach = 3 * (n + 1) * off * off + 3 * noise + 1e-16L;
    const long double scale = static_cast<long double>(perYear) * 100 * 20000;
    long double low = (rate - reach) * scale;
    long double high = (rate + reach) * scale;
    low -= std::fabs(low) * 1e-15L;
    high += std::fabs(high) * 1e-15L;
    const long double first = std::ceil(low);
    const bool crosses = first < std::floor(high) ||
                         (first == std::floor(high) && (std::fmod(first, 2) != 0 || std::fmod(first, 20) == 10));
    if (reach > 1e-12L || !(low > 0) || crosses) return std::nullopt;
    return rate * perYear * 100;
  }
  return std::nullopt;
}

}  // namespace

std::optional<long double> AprSolver::aprPercent(std::span<const std::int64_t> paymentsCents,
                                                 std::int64_t amountFinancedCents, int periodsPerYear,
                                                 long double guess) {
  if (paymentsCents.empty() || amountFinancedCents <= 0) return std::nullopt;
  if (const auto close =
          closeApr(paymentsCents, static_cast<long double>(amountFinancedCents), periodsPerYear, guess)) {
    return close;
  }
  const auto rate = periodicRate(paymentsCents, amountFinancedCents);
  if (!rate) return std::nullopt;
  return *rate * periodsPerYear * 100;
}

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
  // From the left of a root below zero the excess is vast and Newton's steps
  // climb back by little each, so they may not settle; the bracket still
  // holds the root, and halving it does. An excess that overflowed is a
  // rate far to the left.
  const long double tolerance = 1e-17L * std::fmax(1, std::fabs(low));
  while (high - low > tolerance) {
    const long double middle = 0.5L * (low + high);
    if (!(middle > low && middle < high)) break;
    (discounted(paymentsCents, financed, middle).excess < 0 ? high : low) = middle;
  }
  return 0.5L * (low + high);
}

}  // namespace quorvane
