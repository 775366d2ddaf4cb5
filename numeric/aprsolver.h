// SPDX-License-Identifier: MIT
#pragma once
// The annual percentage rate by the actuarial method with a regular first
// period: the periodic rate i at which the payments, discounted at i per
// period, come to the amount financed, times the periods of a year.

#include <cstdint>
#include <optional>
#include <span>

namespace quorvane {

class AprSolver {
 public:
  // The periodic rate i solving sum P_k (1 + i)^-k = amountFinanced, k from 1;
  // empty when no rate above -100 % does (nothing is paid, or nothing financed).
  static std::optional<long double> periodicRate(std::span<const std::int64_t> paymentsCents,
                                                 std::int64_t amountFinancedCents);
  // periodicRate() x periodsPerYear x 100, found from `guess`, a periodic
  // rate near the root (the loan's own), in a few passes over the payments
  // where that is certain to give the same percent to four decimals, and to
  // three of the double, as periodicRate() would; otherwise by periodicRate().
  static std::optional<long double> aprPercent(std::span<const std::int64_t> paymentsCents,
                                               std::int64_t amountFinancedCents, int periodsPerYear, long double guess);
};

}  // namespace quorvane
