// SPDX-License-Identifier: MIT
#pragma once
// The scales of a chart: an amount axis of round steps (1, 2, 2.5 or 5
// times a power of ten) that covers the values and zero, and a time axis
// with a tick at the start of every year it labels, or of every few months
// when the span is short.

#include <vector>

struct AmountAxis {
  double low = 0;   // in cents
  double high = 1;  // in cents, above low
  double step = 1;
  int decimals = 0;  // what the labels need: 0 for whole units, else 2

  // Covers low..high (and zero) in about `ticks` steps.
  static AmountAxis covering(double low, double high, int ticks);
  std::vector<double> values() const;
  // 0 at low, 1 at high.
  double fraction(double cents) const { return (cents - low) / (high - low); }
};

struct TimeAxis {
  int first = 0;  // month ordinals of the ends
  int last = 1;
  bool years = true;  // labels years, else months
  std::vector<int> ticks;

  // At most `labels` labelled ticks over first..last.
  static TimeAxis covering(int first, int last, int labels);
  double fraction(double month) const { return (month - first) / double(last - first); }
};
