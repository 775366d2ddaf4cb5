// SPDX-License-Identifier: MIT
#pragma once
// The increments behind the selectors' items 0..8, as stored six-byte values
// (0.1, 0.2 and one third are therefore not exact), with the captions the
// selectors and the command line show for them.

#include <array>
#include <string>
#include <string_view>

#include "modedescription.h"
#include "sixbytereal.h"

namespace quorvane {

class StepTables {
 public:
  static constexpr int kItems = 9;
  static constexpr int kDefaultItem = 3;
  using Captions = std::array<const char*, kItems>;

  // The increments of the loan, the rate or the payment; the years have
  // none. Throws std::out_of_range for an item outside 0..8.
  static Extended step(Quantity quantity, int item);
  static const Captions& captions(Quantity quantity);
  // One item's caption as a window shows it: the decimal point written as
  // the locale's separator (",125" for ".125" where it is a comma).
  static std::string caption(Quantity quantity, int item, std::string_view separator);
  // The selector's title, e.g. "Increment Loan Amounts By".
  static const char* title(Quantity quantity);
};

}  // namespace quorvane
