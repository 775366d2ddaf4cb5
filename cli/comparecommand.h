// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table --compare: the scenarios of a CSV file (one a data row, the
// columns loan, years, rate, payment, extra, first) side by side, with the
// same schedules --schedule works out for each.

#include <string>
#include <string_view>
#include <vector>

#include "bytesource.h"
#include "commandresult.h"
#include "regionalsettings.h"
#include "yearmonth.h"

namespace quorvane {

class CompareCommand {
 public:
  // True when the arguments ask for a comparison.
  static bool isCompareRequest(const std::vector<std::string>& args);
  // args without the program name; "-" as the file is standardInput.
  // nextMonth: the first payment's month of a row that gives none.
  static CommandResult run(const std::vector<std::string>& args, const RegionalSettings& regional,
                           ByteSource& standardInput, YearMonth nextMonth);
};

}  // namespace quorvane
