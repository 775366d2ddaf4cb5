// SPDX-License-Identifier: MIT
#pragma once
// Everything one table build reads: the mode, the four inputs as the window
// read them (empty where the text is not a number), the three increment items
// and the regional settings.

#include <optional>

#include "modedescription.h"
#include "regionalsettings.h"

namespace quorvane {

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

  friend bool operator==(const SpreadInputs&, const SpreadInputs&) = default;
};

}  // namespace quorvane
