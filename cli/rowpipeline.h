// SPDX-License-Identifier: MIT
#pragma once
// Works out the rows of a stream and writes what each row gives in the
// input's order, as soon as it is ready. Only one row is held at a time, so
// memory stays the same however long the input is.
// Any command that turns records into texts (a batch of tables, a
// comparison) runs through it with its own read and compute steps.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "csvreader.h"
#include "outputwriter.h"

namespace quorvane {

struct RowTask {
  std::int64_t row = 0;
  CsvReader::Record record;
};

// What one row gives: the texts for standard output and standard error and
// the row's exit status.
struct RowOutput {
  std::string out;
  std::string err;
  int status = 0;
};

class RowPipeline {
 public:
  // The next row, or nothing at the end; runs on the calling thread and may
  // raise, which ends the run after the rows before it are written.
  using Read = std::function<std::optional<RowTask>()>;
  // True when the next read may wait for input: the rows read so far are
  // then handed on at once rather than gathered into a larger batch.
  using Idle = std::function<bool()>;
  // One row's texts.
  using Compute = std::function<RowOutput(const RowTask&)>;

  // jobs: the threads that compute; only 1 so far.
  // between: written to out between the texts of two rows that have one.
  RowPipeline(int jobs, OutputWriter& out, OutputWriter& err, std::string between = {})
      : jobs_(jobs), out_(out), err_(err), between_(std::move(between)) {}

  // Returns the highest status of the rows. Stops reading once the output
  // fails (out.failed()). An error raised by read is raised again once the
  // rows before it are written.
  int run(const Read& read, const Idle& idle, const Compute& compute);

 private:
  int runInline(const Read& read, const Idle& idle, const Compute& compute);
  // Writes a row's texts; false once the output has failed.
  bool write(const RowOutput& output, int& status);

  int jobs_;
  OutputWriter& out_;
  OutputWriter& err_;
  std::string between_;
  bool wroteOut_ = false;
};

}  // namespace quorvane
