// SPDX-License-Identifier: MIT
// quorvane-table: prints one spread table, for scripts and for checking.

#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "outputwriter.h"
#include "tablecommand.h"

// Runs the command on the words after the program name and writes what it returns. The locale must
// be set before the regional settings are read. Standard output goes first, since a failed write
// adds to the error text and changes the status.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const quorvane::RegionalSettings regional = quorvane::RegionalSettings::fromCurrentLocale();
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto result = quorvane::TableCommand::run(args, regional, std::cin);
  if (const std::string why = quorvane::OutputWriter::writeAll(stdout, result.out); !why.empty()) {
    result.err += "quorvane-table: cannot write the output: " + why + "\n";
    result.status = quorvane::TableCommand::kFailure;
  }
  std::fputs(result.err.c_str(), stderr);
  return result.status;
}
