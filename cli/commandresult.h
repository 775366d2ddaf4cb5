// SPDX-License-Identifier: MIT
#pragma once
// What one run of quorvane-table gives back: the texts for standard output
// and standard error, and the exit status.

#include <string>

namespace quorvane {

struct CommandResult {
  static constexpr int kOk = 0;
  static constexpr int kFailure = 1;
  static constexpr int kUsage = 2;
  static constexpr int kMathError = 3;

  int status = kOk;
  std::string out;
  std::string err;
};

}  // namespace quorvane
