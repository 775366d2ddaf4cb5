// SPDX-License-Identifier: MIT
#pragma once
// Why a payment schedule cannot be built, and which value is to blame, so that
// a window can mark the input and a command line can name the option.

#include <stdexcept>
#include <string>

namespace quorvane {

class ScheduleError : public std::runtime_error {
 public:
  enum class Value { Loan, Rate, Months, Payment, Extra, FirstMonth, Fees, LumpSum, RateChange, Figures };

  // `Figures` means the terms are valid but an amount of the schedule grows
  // beyond what 64-bit cents hold.
  ScheduleError(Value value, const std::string& message) : std::runtime_error(message), value_(value) {}

  Value value() const noexcept { return value_; }

 private:
  Value value_;
};

}  // namespace quorvane
