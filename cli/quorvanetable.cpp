// quorvane-table: prints one spread table, for scripts and for checking.

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "tablecommand.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const quorvane::RegionalSettings regional = quorvane::RegionalSettings::fromCurrentLocale();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto result = quorvane::TableCommand::run(args, regional);
  std::fputs(result.out.c_str(), stdout);
  std::fputs(result.err.c_str(), stderr);
  return result.status;
}
