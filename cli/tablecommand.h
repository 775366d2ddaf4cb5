// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table as a function: arguments in, texts and an exit status out.

#include <iosfwd>
#include <string>
#include <vector>

#include "commandresult.h"
#include "regionalsettings.h"

namespace quorvane {

class TableCommand {
 public:
  using Result = CommandResult;
  static constexpr int kOk = CommandResult::kOk;
  static constexpr int kFailure = CommandResult::kFailure;
  static constexpr int kUsage = CommandResult::kUsage;
  static constexpr int kMathError = CommandResult::kMathError;

  // --batch - reads standardInput; the overload without it reads nothing.
  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional);
  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional,
                    std::istream& standardInput);
};

}  // namespace quorvane
