#pragma once
// The decimal expansion of an extended value, cut to a number of significant
// digits: the raw material of every number-to-text conversion.

#include <string>

#include "sixbytereal.h"

namespace quorvane {

struct DecimalDigits {
  std::string digits;  // significant digits, no leading or trailing zeros
  int exponent = 0;    // value = 0.d1d2d3... x 10^exponent
  bool negative = false;

  bool IsZero() const { return digits.empty(); }

  // The expansion of a finite value, rounded half up to 18 digits.
  static DecimalDigits Of(Extended value);

  // Keeps `count` significant digits, rounding half up by magnitude (a carry
  // may add a leading digit); count <= 0 rounds against the first digit.
  // Trailing zeros are dropped; a result of zero loses its sign.
  void RoundTo(int count);
};

}  // namespace quorvane
