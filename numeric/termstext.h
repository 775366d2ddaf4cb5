// SPDX-License-Identifier: MIT
#pragma once
// The terms of a schedule as the files and the command line write them,
// the same in every locale: "10:3000.00;52:500.00" for lump sums, "61:7"
// for rate changes, dates as YYYY-MM or YYYY-MM-DD.

#include <optional>
#include <string>
#include <string_view>

#include "scheduleterms.h"

namespace quorvane {

class TermsText {
 public:
  // "N:AMOUNT" for each lump sum, in the order given, separated by ";".
  static std::string lumpSums(const ScheduleTerms& terms);
  // "N:RATE" for each rate change, the rate in percent as given.
  static std::string rateChanges(const ScheduleTerms& terms);
  // The first payment: its month where payments are monthly, else its day.
  static std::string firstPayment(const ScheduleTerms& terms);
  // A payment's month, or its day where `day` is not 0.
  static std::string date(YearMonth month, int day);
  // A percentage with `decimals` places, halves away from zero, with
  // `separator` before them: "10.4948"; empty for an empty value.
  static std::string percent(std::optional<long double> value, int decimals, std::string_view separator = ".");
};

}  // namespace quorvane
