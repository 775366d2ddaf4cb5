// SPDX-License-Identifier: MIT
#pragma once
// Works out the rows of a stream on several threads and writes what each row
// gives in the input's order, as soon as the rows before it are written.
// Between the reader, the workers and the writer only a bounded number of
// rows is in flight, so memory stays the same however long the input is.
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
  // One row's texts; runs on any worker thread, many at once.
  using Compute = std::function<RowOutput(const RowTask&)>;

  // The cores this process may run on.
  static int availableCores();

  // jobs: the threads that compute, 1 to compute on the calling thread.
  // between: written to out between the texts of two rows that have one.
  RowPipeline(int jobs, OutputWriter& out, OutputWriter& err, std::string between = {})
      : jobs_(jobs), out_(out), err_(err), between_(std::move(between)) {}

  // Returns the highest status of the rows. Stops reading once the output
  // fails (out.failed()). An error raised by read is raised again once the
  // rows before it are written.
  int run(const Read& read, const Idle& idle, const Compute& compute);
  // The records of reader after its header, which the caller has read: row N
  // is the N-th record after the header, empty lines counted and skipped;
  // the rows end after a record whose quoted field is not closed.
  // rowsBefore: the records after the header that the caller has read
  // itself, so that the numbers go on from there.
  int run(CsvReader& reader, const Compute& compute, std::int64_t rowsBefore = 0);

 private:
  int runInline(const Read& read, const Idle& idle, const Compute& compute);
  int runThreads(const Read& read, const Idle& idle, const Compute& compute);
  // Writes a row's texts; false once the output has failed.
  bool write(const RowOutput& output, int& status);

  int jobs_;
  OutputWriter& out_;
  OutputWriter& err_;
  std::string between_;
  bool wroteOut_ = false;
};

}  // namespace quorvane
