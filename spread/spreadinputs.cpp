// SPDX-License-Identifier: MIT
#include "spreadinputs.h"

#include <cmath>
#include <stdexcept>

namespace quorvane {

bool acceptsInput(Quantity quantity, double value) {
  // For loan, rate and payment this is the only test, so zero and negative numbers pass.
  if (!std::isfinite(value)) return false;
  if (quantity != Quantity::Years) return true;
  // Both ends of the range count: 1 and 999 pass, while 0, 30.5 and 1000 fail.
  return value >= kYearsRange.low && value <= kYearsRange.high && value == std::floor(value);
}

const std::optional<double>& SpreadInputs::value(Quantity quantity) const {
  switch (quantity) {
    case Quantity::Loan: return loan;
    case Quantity::Years: return years;
    case Quantity::Rate: return rate;
    case Quantity::Payment: return payment;
  }
  throw std::invalid_argument("no such quantity");
}

int SpreadInputs::stepItem(Quantity quantity) const {
  switch (quantity) {
    case Quantity::Loan: return loanItem;
    case Quantity::Rate: return rateItem;
    case Quantity::Payment: return paymentItem;
    case Quantity::Years: break;
  }
  throw std::invalid_argument("the years have no increments");
}

bool SpreadInputs::acceptedForBuild() const {
  // Only the mode's three inputs are tested, so an empty value in the hidden fourth does not block
  // a build. The presence test comes first because an empty optional must not be dereferenced.
  for (Quantity quantity : describe(mode).inputs) {
    const std::optional<double>& input = value(quantity);
    if (!input || !acceptsInput(quantity, *input)) return false;
  }
  return true;
}

}  // namespace quorvane
