// SPDX-License-Identifier: MIT
#include "spreadinputs.h"

#include <stdexcept>

namespace quorvane {

// Returns a reference to the member itself, so it must not outlive this object. An empty optional
// means the text was no number.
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
    // Leaves the switch for the throw below, so no mode may step the years.
    case Quantity::Years: break;
  }
  throw std::invalid_argument("the years have no increments");
}

}  // namespace quorvane
