#pragma once
// quorvane-table as a function: arguments in, texts and an exit status out.

#include <string>
#include <vector>

#include "regionalsettings.h"

namespace quorvane {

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

  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional);
};

}  // namespace quorvane
