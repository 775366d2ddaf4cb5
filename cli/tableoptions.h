// SPDX-License-Identifier: MIT
#pragma once
// The command line of quorvane-table, parsed into the inputs of one build.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "spreadinputs.h"
#include "tablewriter.h"

namespace quorvane {

struct TableOptions {
  SpreadInputs inputs;  // regional settings are filled in by the caller
  TableFormat format = TableFormat::Text;
  bool help = false;
  bool version = false;
  std::optional<std::string> batchFile;  // "-" is standard input
  int jobs = 0;                          // threads of a batch; 0: one for each available core
};

// A bad argument; what() is the one-line message (option and value named).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TableOptionsParser {
 public:
  // args without the program name. Raises UsageError.
  static TableOptions parse(const std::vector<std::string>& args);
  // Sets the input that the option --name (without the dashes) sets, read
  // from value. Returns why the value is refused, or an empty text.
  static std::string applyValue(std::string_view name, const std::string& value, TableOptions& options);
  static std::string helpText();
  static std::string versionText();
};

}  // namespace quorvane
