// SPDX-License-Identifier: MIT
#pragma once
// The decimal expansion of an extended value, cut to a number of significant
// digits: the raw material of every number-to-text conversion. Digits live in
// a fixed buffer, since a table build converts 95 numbers at every focus change.

#include <string_view>

#include "sixbytereal.h"

namespace quorvane {

struct DecimalDigits {
  static constexpr int kMaxDigits = 18;

  char digits[48];  // significant digits, no leading or trailing zeros
  int count = 0;
  int exponent = 0;  // value = 0.d1d2d3... x 10^exponent
  bool negative = false;

  bool isZero() const { return count == 0; }
  std::string_view view() const { return {digits, static_cast<std::size_t>(count)}; }

  // The expansion of a finite value, rounded half up to 18 digits.
  static DecimalDigits of(Extended value);

  // Keeps `keep` significant digits, rounding half up by magnitude (a carry
  // may add a leading digit); keep <= 0 rounds against the first digit.
  // Trailing zeros are dropped; a result of zero loses its sign.
  void roundTo(int keep);
};

}  // namespace quorvane
