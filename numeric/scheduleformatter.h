// SPDX-License-Identifier: MIT
#pragma once
// The texts of a payment schedule. Amounts are written from their integer
// cents, so every text shows exactly the cents whatever the magnitude, laid
// out in the currency pattern that FormatNumber uses for the same settings.

#include <cstdint>
#include <string>

#include "regionalsettings.h"

namespace quorvane {

struct ScheduleTerms;

class ScheduleFormatter {
 public:
  explicit ScheduleFormatter(const RegionalSettings& regional);

  // In the currency style with two decimals: "$1,180.05", "($0.05)".
  std::string amount(std::int64_t cents) const;
  // Two decimals after ".", no grouping and no symbol, "-" for negatives.
  static std::string plainAmount(std::int64_t cents);
  // "10: $3,000.00; 52: $500.00", empty where there are none.
  std::string lumpSums(const ScheduleTerms& terms) const;
  // "61: 7%; 121: 6,5%", the rates with the decimal separator; empty where
  // there are none.
  std::string rateChanges(const ScheduleTerms& terms) const;

 private:
  // The currency texts around the number, for one sign.
  struct Frame {
    std::string prefix;
    std::string suffix;
  };
  static Frame frameOf(long double one, long double two, const RegionalSettings& regional);

  RegionalSettings regional_;
  Frame positive_;
  Frame negative_;
};

}  // namespace quorvane
