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
};

}  // namespace quorvane
