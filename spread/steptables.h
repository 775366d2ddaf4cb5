#pragma once
// The increments behind the selectors' items 0..8, as stored six-byte values
// (0.1, 0.2 and one third are therefore not exact).

#include "sixbytereal.h"

namespace quorvane {

class StepTables {
 public:
  static constexpr int kItems = 9;
  // Throw std::out_of_range for an item outside 0..8.
  static Extended loanStep(int item);
  static Extended rateStep(int item);
  static Extended paymentStep(int item);
};

}  // namespace quorvane
