// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table --compare: the scenarios of a CSV file (one a data row, the
// columns loan, years, rate, payment, extra, first) side by side, with the
// same schedules --schedule works out for each. Rows stream through a
// RowPipeline as --batch's do: csv, tsv and json write each scenario's line
// as its row arrives, and only the text layout, whose columns fit every
// scenario, keeps their figures (never their schedules) until the end.

#include <string>
#include <vector>

#include "bytesource.h"
#include "commandresult.h"
#include "outputwriter.h"
#include "regionalsettings.h"
#include "yearmonth.h"

namespace quorvane {

class CompareCommand {
 public:
  // True when the arguments ask for a comparison.
  static bool isCompareRequest(const std::vector<std::string>& args);
  // args without the program name; "-" as the file is standardInput.
  // nextMonth: the first payment's month of a row that gives none. Writes
  // to out and err as the rows are worked out and returns the exit status,
  // the highest of the rows'; the caller reports a failed out.
  static int run(const std::vector<std::string>& args, const RegionalSettings& regional, ByteSource& standardInput,
                 YearMonth nextMonth, OutputWriter& out, OutputWriter& err);
  // The same with the texts collected.
  static CommandResult run(const std::vector<std::string>& args, const RegionalSettings& regional,
                           ByteSource& standardInput, YearMonth nextMonth);
};

}  // namespace quorvane
