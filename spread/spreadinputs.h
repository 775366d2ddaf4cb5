// SPDX-License-Identifier: MIT
#pragma once
// Everything one table build reads: the mode, the four inputs as the window
// read them (empty where the text is not a number), the three increment items
// and the regional settings.

#include <optional>

#include "modedescription.h"
#include "regionalsettings.h"

namespace quorvane {

// The one rule for what an input may hold, for the window and for what is
// remembered alike: the window holds the years to this range when they are
// left, and a build refuses years that are not whole. The other inputs take
// any number; the build decides whether it gives a table.
struct InputRange {
  double low;
  double high;
};
inline constexpr InputRange kYearsRange{1, 999};
bool acceptsInput(Quantity quantity, double value);

struct SpreadInputs {
  CalcMode mode = CalcMode::Payment;
  std::optional<double> loan = defaultInput(Quantity::Loan);
  std::optional<double> years = defaultInput(Quantity::Years);
  std::optional<double> rate = defaultInput(Quantity::Rate);
  std::optional<double> payment = defaultInput(Quantity::Payment);
  int loanItem = 3;
  int rateItem = 3;
  int paymentItem = 3;
  RegionalSettings regional;

  const std::optional<double>& value(Quantity quantity) const;
  // The increment item of a quantity that has increments (not the years).
  int stepItem(Quantity quantity) const;
  // Every input the mode's table is built from is present and accepted.
  bool acceptedForBuild() const;

  friend bool operator==(const SpreadInputs&, const SpreadInputs&) = default;
};

}  // namespace quorvane
