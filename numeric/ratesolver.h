// SPDX-License-Identifier: MIT
#pragma once
// The monthly rate r > -1 at which n payments of m repay the amount q:
//   m * (1 - (1 + r)^-n) / r = q        (n * m at r = 0).
// For q / m > 0 the left side falls strictly from +inf to 0 as r grows, so
// there is exactly one root.

#include <cstdint>
#include <optional>

#include "sixbytereal.h"

namespace quorvane {

// A solved root where the next solve of the same n may start: the rate, the
// discount (1 + r)^-n at it and the q / m it was solved for. Two cells of a
// table column differ only in q, and their rates lie close together.
struct RateStart {
  double rate = 0;
  double discount = 0;
  double target = 0;
};

class RateSolver {
 public:
  // Requires n > 0 and q / m > 0. Exact 0 when n * m == q.
  static Extended solve(std::int32_t n, Extended q, Extended m);

  // store(1200 * solve(n, q, m)), the annual percent, to the bit, from a solve
  // in double that is several times cheaper; nothing where that solve cannot
  // show that its rounding is the one solve() gives (the root lies close to
  // a rounding boundary of the store, close to r = 0, or outside the range
  // of double), and the caller calls solve(). It starts from `start` where
  // there is one and leaves its own root there. Requires what solve()
  // requires, and n * m != q.
  static std::optional<Extended> storedAnnualPercent(std::int32_t n, Extended q, Extended m,
                                                     std::optional<RateStart>& start);

  // Newton steps the last solve took (for tests of the iteration cap).
  static int lastIterations();
};

}  // namespace quorvane
