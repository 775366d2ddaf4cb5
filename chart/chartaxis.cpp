// SPDX-License-Identifier: MIT
#include "chartaxis.h"

#include <algorithm>
#include <cmath>

AmountAxis AmountAxis::covering(double low, double high, int ticks) {
  low = std::min(low, 0.0);
  high = std::max(high, 0.0);
  // An all-zero range becomes 100 cents wide, which keeps the step above zero.
  if (high - low < 1) high = low + 100;
  ticks = std::max(ticks, 1);
  const double raw = std::max((high - low) / ticks, 1.0);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // Kept when the raw step exceeds five powers: 7 gives 10. For 0 to 15,000,000 in 5 ticks, raw is
  // 3,000,000 and the step 5,000,000.
  double step = power * 10;
  for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (power * factor >= raw) {
      step = power * factor;
      break;
    }
  }
  AmountAxis axis;
  axis.step = step;
  // Both ends move outward to multiples of the step, so zero is always one of the ticks.
  axis.low = std::floor(low / step) * step;
  axis.high = std::ceil(high / step) * step;
  if (axis.high <= axis.low) axis.high = axis.low + step;
  // Whole currency units unless a step has cents in it.
  axis.decimals = std::fmod(step, 100.0) == 0 ? 0 : 2;
  return axis;
}

std::vector<double> AmountAxis::values() const {
  std::vector<double> values;
  // Rounded, since the division may land just below a whole number and lose the last tick.
  const int count = int(std::llround((high - low) / step));
  for (int k = 0; k <= count; ++k) values.push_back(low + k * step);
  return values;
}

TimeAxis TimeAxis::covering(int first, int last, int labels) {
  TimeAxis axis;
  axis.first = first;
  // At least one month wide, so that fraction() never divides by zero.
  axis.last = std::max(last, first + 1);
  labels = std::max(labels, 2);
  const int span = axis.last - axis.first;
  axis.years = span > 24;
  if (!axis.years) {
    int step = 12;
    for (const int candidate : {1, 2, 3, 6}) {
      // A span of 12 months with 6 labels would need 13, 7, then 5 ticks, so the step is 3.
      if (span / candidate + 1 <= labels) {
        step = candidate;
        break;
      }
    }
    for (int month = axis.first; month <= axis.last; ++month) {
      if (month % step == 0) axis.ticks.push_back(month);
    }
    return axis;
  }
  const int years = span / 12 + 1;
  int step = 1000;
  for (const int candidate : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500}) {
    if (years / candidate + 1 <= labels) {
      step = candidate;
      break;
    }
  }
  // Ticks at the Januaries of whole multiples of the step.
  const int firstYear = (axis.first + 11) / 12;
  // Rounds up to the first multiple of the step: from January 2026 with step 10, the first tick is
  // 2030.
  for (int year = (firstYear + step - 1) / step * step; year * 12 <= axis.last; year += step) {
    axis.ticks.push_back(year * 12);
  }
  return axis;
}
