// SPDX-License-Identifier: MIT
#pragma once
// One spread table as text, shared by the plain run and every row of a batch.

#include <string>

#include "regionalsettings.h"

namespace quorvane {

class EMathError;
struct TableOptions;

class SingleTable {
 public:
  // The table in the options' format. Raises EMathError.
  static std::string build(const TableOptions& options, const RegionalSettings& regional);
  // "valid results cannot be calculated: ..." in words, the class and cell
  // in parentheses; without the program's name.
  static std::string mathErrorMessage(const EMathError& error);
};

}  // namespace quorvane
