// SPDX-License-Identifier: MIT
#pragma once
// The command line of quorvane-table --schedule: the texts of the loan, the
// rate and the payments as given, read exactly later on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tableoptions.h"
#include "yearmonth.h"

namespace quorvane {

struct ScheduleOptions {
  // The months a schedule may take its payments in.
  static constexpr YearMonth kFirstMonth{1, 1};
  static constexpr YearMonth kLastMonth{9999, 12};

  std::string loan;
  int years = 0;
  std::string rate;
  std::optional<std::string> payment;   // empty: the payment table's centre cell
  std::string extra;                    // empty: no extra payment
  std::optional<YearMonth> firstMonth;  // empty: the month after this one
  TableFormat format = TableFormat::Text;
  bool help = false;
  bool version = false;
};

class ScheduleOptionsParser {
 public:
  // True when the arguments ask for a schedule rather than a table.
  static bool isScheduleRequest(const std::vector<std::string>& args);
  // args without the program name. Raises UsageError naming the option.
  static ScheduleOptions parse(const std::vector<std::string>& args);
  // Sets the value that the option --name (without the dashes) sets, and
  // that --compare's column name holds. Returns why the value is refused,
  // or an empty text.
  static std::string applyValue(std::string_view name, const std::string& value, ScheduleOptions& options);
};

}  // namespace quorvane
