// SPDX-License-Identifier: MIT
#pragma once
// The monthly rate r > -1 at which n payments of m repay the amount q:
//   m * (1 - (1 + r)^-n) / r = q        (n * m at r = 0).
// For q / m > 0 the left side falls strictly from +inf to 0 as r grows, so
// there is exactly one root.

#include <cstdint>

#include "sixbytereal.h"

namespace quorvane {

class RateSolver {
 public:
  // Requires n > 0 and q / m > 0. Exact 0 when n * m == q.
  static Extended solve(std::int32_t n, Extended q, Extended m);

  // Newton steps the last solve took (for tests of the iteration cap).
  static int lastIterations();
};

}  // namespace quorvane
