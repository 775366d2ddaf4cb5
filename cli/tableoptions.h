#pragma once
// The command line of quorvane-table, parsed into the inputs of one build.

#include <stdexcept>
#include <string>
#include <vector>

#include "spreadinputs.h"

namespace quorvane {

enum class TableFormat { Text, Tsv, Csv };

struct TableOptions {
  SpreadInputs inputs;  // regional settings are filled in by the caller
  TableFormat format = TableFormat::Text;
  bool help = false;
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
  static std::string helpText();
};

}  // namespace quorvane
