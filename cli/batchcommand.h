// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table --batch: one table for each data row of a CSV file whose
// header row names the inputs, written as one document in the chosen format.
// Rows are read, worked out and written as a stream, on options.jobs threads.

#include "bytesource.h"
#include "outputwriter.h"
#include "regionalsettings.h"
#include "tableoptions.h"

namespace quorvane {

class BatchCommand {
 public:
  // Reads options.batchFile ("-" is standardInput) and writes each row's table
  // to out, or its message to err, as soon as the rows before it are written.
  // The command line's options stand for every column a row leaves out or
  // empty. Returns the highest status of the rows. Raises UsageError for a
  // file that cannot be read or a bad header row, before any table is made.
  static int run(const TableOptions& options, const RegionalSettings& regional, ByteSource& standardInput,
                 OutputWriter& out, OutputWriter& err);
};

}  // namespace quorvane
