// SPDX-License-Identifier: MIT
#pragma once
// The command line of quorvane-table, parsed into the inputs of one build.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spreadinputs.h"
#include "tablewriter.h"
#include "usageerror.h"

namespace quorvane {

struct TableOptions {
  SpreadInputs inputs;  // regional settings are filled in by the caller
  TableFormat format = TableFormat::Text;
  bool help = false;
  bool version = false;
  std::optional<std::string> batchFile;  // "-" is standard input
  int jobs = 0;                          // threads of a batch; 0: one for each available core
};

class TableOptionsParser {
 public:
  // args without the program name. Raises UsageError.
  static TableOptions parse(const std::vector<std::string>& args);
  // Sets the input that the option --name (without the dashes) sets, read
  // from value. Returns why the value is refused, or an empty text.
  static std::string applyValue(std::string_view name, const std::string& value, TableOptions& options);
  // The rules every option and every column of quorvane-table reads its
  // numbers by. Each returns why text is refused, or an empty text. A
  // number: an optional sign, digits with at most one point, an optional
  // exponent, blanks around, and within the range of a double's normal
  // numbers (or 0).
  static std::string readNumber(std::string_view text, double& value);
  // A rate, in percent, also has at most 18 significant digits and 18
  // decimals and is below 1e18: a schedule holds it exactly as a fraction.
  static std::string readRate(std::string_view text, double& value);
  static std::string helpText();
  static std::string versionText();
};

}  // namespace quorvane
