// SPDX-License-Identifier: MIT
#pragma once
// What a payment schedule is built from, in exact units: whole cents for the
// amounts and the rate as the fraction its decimal text stands for.

#include <cstdint>
#include <string_view>

#include "decimaltext.h"
#include "yearmonth.h"

namespace quorvane {

struct ScheduleTerms {
  static constexpr int kMaxMonths = 11988;  // 999 years

  std::int64_t loanCents = 0;
  DecimalText::Fraction annualRatePercent;  // "8.333" is 8333/1000
  int months = 0;
  std::int64_t paymentCents = 0;
  std::int64_t extraCents = 0;
  YearMonth firstMonth;

  // Reads the amounts and the rate from their texts as the user sees them,
  // amounts rounded to the cent (halves away from zero). Raises ScheduleError
  // naming the value that is not a number or is too large; does not validate.
  static ScheduleTerms fromTexts(std::string_view loan, std::string_view rate, int months, std::string_view payment,
                                 std::string_view extra, YearMonth firstMonth);

  // Raises ScheduleError for a loan or payment of zero or less, months outside
  // 1 to kMaxMonths, or an extra payment below zero.
  void validate() const;
};

}  // namespace quorvane
