// SPDX-License-Identifier: MIT
#include "rowpipeline.h"

#include <algorithm>
#include <exception>

namespace quorvane {

namespace {

RowOutput computeGuarded(const RowPipeline::Compute& compute, const RowTask& task) {
  try {
    return compute(task);
  } catch (const std::exception& error) {
    return {{}, "quorvane-table: row " + std::to_string(task.row) + ": " + error.what() + "\n", 1};
  }
}

}  // namespace

int RowPipeline::run(const Read& read, const Idle& idle, const Compute& compute) {
  return runInline(read, idle, compute);
}

bool RowPipeline::write(const RowOutput& output, int& status) {
  status = std::max(status, output.status);
  if (!output.out.empty()) {
    if (wroteOut_) out_.write(between_);
    out_.write(output.out);
    wroteOut_ = true;
  }
  if (!output.err.empty()) {
    // A message on a terminal comes after the tables of the rows before it.
    out_.flush();
    err_.write(output.err);
    err_.flush();
  }
  return !out_.failed();
}

int RowPipeline::runInline(const Read& read, const Idle& idle, const Compute& compute) {
  int status = 0;
  try {
    while (true) {
      if (idle()) out_.flush();
      const auto task = read();
      if (!task || !write(computeGuarded(compute, *task), status)) break;
    }
  } catch (...) {
    out_.flush();
    throw;
  }
  out_.flush();
  return status;
}

}  // namespace quorvane
