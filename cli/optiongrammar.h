// SPDX-License-Identifier: MIT
#pragma once
// The one grammar of quorvane-table's command line, whichever mode it asks
// for (a table, --schedule, --compare): "--name value" or "--name=value",
// -h, --help and --version everywhere, and "--" ending the options, after
// which nothing may follow. Each kind of fault has one message and exit
// status 2 in every mode.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "optionword.h"

namespace quorvane {

// The options one mode takes, with their dashes.
struct OptionSet {
  std::string_view mode;                     // "--schedule", "--compare", or empty for a table
  std::span<const std::string_view> valued;  // options that take a value
  std::span<const std::string_view> flags;   // options that take none, besides help and version
};

struct ParsedOptions {
  std::vector<OptionWord> valued;  // in the order given; a later one stands for an earlier
  std::vector<std::string> flags;
  bool help = false;
  bool version = false;
};

class OptionGrammar {
 public:
  // The mode the arguments ask for: "--compare" or "--schedule" when given
  // before any "--" (--compare first), else empty.
  static std::string_view modeOf(const std::vector<std::string>& args);
  // Raises UsageError for a word that is no option of the program, an
  // option of another mode, a value given to a flag or a word after the
  // options. A value that is missing is refused unless help or version is
  // asked for; the values themselves are left to the mode.
  static ParsedOptions parse(const std::vector<std::string>& args, const OptionSet& set);
  // "quorvane-table: OPTION 'VALUE': why", the value echoed safely.
  [[noreturn]] static void bad(std::string_view option, std::string_view value, std::string_view why);
};

}  // namespace quorvane
