// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table as a function: arguments in, texts and an exit status out.

#include <iosfwd>
#include <string>
#include <vector>

#include "bytesource.h"
#include "commandresult.h"
#include "outputwriter.h"
#include "regionalsettings.h"

namespace quorvane {

class TableCommand {
 public:
  using Result = CommandResult;
  static constexpr int kOk = CommandResult::kOk;
  static constexpr int kFailure = CommandResult::kFailure;
  static constexpr int kUsage = CommandResult::kUsage;
  static constexpr int kMathError = CommandResult::kMathError;

  // Writes to out and err as the texts are ready (a batch row by row) and
  // returns the exit status; --batch - reads standardInput. The caller
  // reports a failed out.
  static int run(const std::vector<std::string>& args, const RegionalSettings& regional, ByteSource& standardInput,
                 OutputWriter& out, OutputWriter& err);

  // The same with the texts collected; the overload without standardInput
  // reads nothing.
  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional);
  static Result run(const std::vector<std::string>& args, const RegionalSettings& regional,
                    std::istream& standardInput);
};

}  // namespace quorvane
