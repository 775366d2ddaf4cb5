#include "spreadaxes.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

Extended SpreadAxes::Stepped(Extended entered, Extended step, int k) {
  const Extended offset = k * step;
  const Extended value = entered + offset;
  constexpr Extended kLeftover = 0x1p-32L;
  if (std::fabs(value) <= kLeftover * std::max(std::fabs(entered), std::fabs(offset))) return 0;
  return SixByteReal::Store(value);
}

SpreadAxes::Across SpreadAxes::AcrossValues(Extended entered, Extended step) {
  Across values{};
  for (int c = 1; c <= 7; ++c) values[c] = Stepped(entered, step, c - 4);
  return values;
}

SpreadAxes::Down SpreadAxes::DownValues(Extended entered, Extended step) {
  Down values{};
  for (int r = 1; r <= 11; ++r) values[r] = Stepped(entered, step, r - 6);
  return values;
}

Extended SpreadAxes::Read(const std::optional<double>& input) {
  if (!input) throw EConvertError("The input is not a valid floating point value");
  return SixByteReal::Store(*input);
}

}  // namespace quorvane
