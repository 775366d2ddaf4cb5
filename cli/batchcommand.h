// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table --batch: one table for each data row of a CSV file whose
// header row names the inputs, written as one document in the chosen format.

#include <iosfwd>
#include <string_view>

#include "commandresult.h"
#include "tableoptions.h"

namespace quorvane {

class BatchCommand {
 public:
  // Reads options.batchFile ("-" is standardInput). The command line's
  // options stand for every column a row leaves out or empty. Raises
  // UsageError for a file that cannot be read or a bad header row, before
  // any table is made.
  static CommandResult run(const TableOptions& options, const RegionalSettings& regional, std::istream& standardInput);

  // The same for a CSV text already read.
  static CommandResult runText(std::string_view csv, const TableOptions& options, const RegionalSettings& regional);
};

}  // namespace quorvane
