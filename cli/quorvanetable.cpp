// SPDX-License-Identifier: MIT
// quorvane-table: prints one spread table, for scripts and for checking.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bytesource.h"
#include "outputwriter.h"
#include "tablecommand.h"

int main(int argc, char** argv) {
  // The output is the same bytes in every locale, so that scripts read it
  // back anywhere: numbers in United States notation, and the process left
  // in the C locale, where no library call writes a decimal comma or a
  // translated system message.
  const quorvane::RegionalSettings regional = quorvane::RegionalSettings::unitedStates();
  const std::vector<std::string> args(argv + 1, argv + argc);
  // A batch flushes its output whenever it waits, so a large buffer only
  // saves system calls.
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  quorvane::ByteSource input = quorvane::ByteSource::descriptor(STDIN_FILENO);
  quorvane::OutputWriter out(stdout);
  quorvane::OutputWriter err(stderr);
  int status = quorvane::TableCommand::run(args, regional, input, out, err);
  if (!out.flush()) {
    err.write("quorvane-table: cannot write the output: " + out.failure() + "\n");
    status = quorvane::TableCommand::kFailure;
  }
  return status;
}
