#pragma once
// quorvane-table as a function: arguments in, texts and an exit status out.

#include <iosfwd>
#include <string>
#include <vector>

#include "regionalsettings.h"

namespace quorvane {

class EMathError;
struct TableOptions;

class TableCommand {
 public:
  static constexpr int kOk = 0;
  static constexpr int kFailure = 1;
  static constexpr int kUsage = 2;
  static constexpr int kMathError = 3;

  struct Result {
    int status = kOk;
    std::string out;
    std::string err;
  };

  // --batch - reads standardInput; the overload without it reads nothing.
  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional);
  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional,
                    std::istream& standardInput);

  // One table in the options' format. Raises EMathError.
  static std::string buildTable(const TableOptions& options, const RegionalSettings& regional);
  // "valid results cannot be calculated: ..." in words, the class and cell
  // in parentheses; without the program's name.
  static std::string mathErrorMessage(const EMathError& error);
};

}  // namespace quorvane
