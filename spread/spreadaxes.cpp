// SPDX-License-Identifier: MIT
#include "spreadaxes.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

Extended SpreadAxes::stepped(Extended entered, Extended step, int k) {
  const Extended offset = k * step;
  const Extended value = entered + offset;
  constexpr Extended kLeftover = 0x1p-32L;
  // The tolerance is relative to the larger term. With 1 entered and a step of one third, k = -3
  // leaves a tiny remainder instead of 0, because the stored third is inexact. The <= also covers
  // 0 + 0.
  if (std::fabs(value) <= kLeftover * std::max(std::fabs(entered), std::fabs(offset))) return 0;
  return SixByteReal::store(value);
}

SpreadAxes::Across SpreadAxes::acrossValues(Extended entered, Extended step) {
  Across values{};
  // Column 4 gets k = 0; columns 1 and 7 get -3 and 3. Element 0 stays unused.
  for (int c = 1; c <= 7; ++c) values[c] = stepped(entered, step, c - 4);
  return values;
}

SpreadAxes::Down SpreadAxes::downValues(Extended entered, Extended step) {
  Down values{};
  for (int r = 1; r <= 11; ++r) values[r] = stepped(entered, step, r - 6);
  return values;
}

Extended SpreadAxes::read(const std::optional<double>& input) {
  if (!input) throw EConvertError("The input is not a valid floating point value");
  return SixByteReal::store(*input);
}

}  // namespace quorvane
