// SPDX-License-Identifier: MIT
#pragma once
// One spread table as text, shared by the plain run and every row of a batch.

#include <string>
#include <string_view>

#include "regionalsettings.h"

namespace quorvane {

class EMathError;
struct TableOptions;

class SingleTable {
 public:
  // The table in the options' format, marked with rowMark when it is given:
  // a JSON object opens with it as its first members, each line of TSV or
  // CSV starts with it, the text layout has no place for it. Raises
  // EMathError.
  static std::string build(const TableOptions& options, const RegionalSettings& regional,
                           std::string_view rowMark = {});
  // "valid results cannot be calculated: ..." in words, the class and cell
  // in parentheses; without the program's name.
  static std::string mathErrorMessage(const EMathError& error);
};

}  // namespace quorvane
