// SPDX-License-Identifier: MIT
#include "optiongrammar.h"

#include <algorithm>
#include <array>

#include "usageerror.h"
#include "valueecho.h"

namespace quorvane {

namespace {

// Every option of the program in any mode, so that one given in the wrong
// mode is told apart from one that does not exist.
constexpr std::array<std::string_view, 20> kAllOptions = {
    "--mode",         "--loan",      "--years",       "--rate", "--payment", "--loan-step",  "--rate-step",
    "--payment-step", "--format",    "--batch",       "--jobs", "--extra",   "--first",      "--schedule",
    "--compare",      "--frequency", "--compounding", "--fees", "--lump",    "--rate-change"};
constexpr std::array<std::string_view, 3> kHelpAndVersion = {"--help", "-h", "--version"};

bool contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool isOptionOfTheProgram(std::string_view option) {
  return contains(kAllOptions, option) || contains(kHelpAndVersion, option);
}

[[noreturn]] void notInThisMode(const std::string& option, std::string_view mode) {
  const std::string where = mode.empty() ? "without --schedule" : "with " + std::string(mode);
  throw UsageError("quorvane-table: " + option + ": not used " + where);
}

}  // namespace

void OptionGrammar::bad(std::string_view option, std::string_view value, std::string_view why) {
  throw UsageError("quorvane-table: " + std::string(option) + " '" + ValueEcho::echo(value) + "': " + std::string(why));
}

std::string_view OptionGrammar::modeOf(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  for (const std::string_view mode : {"--compare", "--schedule"}) {
    if (std::any_of(args.begin(), end, [&](const std::string& arg) { return OptionWord::split(arg).option == mode; })) {
      return mode;
    }
  }
  return {};
}

ParsedOptions OptionGrammar::parse(const std::vector<std::string>& args, const OptionSet& set) {
  ParsedOptions parsed;
  std::string missing;  // the first option whose value is missing
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // The program takes no operands, so nothing may follow "--".
      if (i + 1 < args.size()) bad("argument", args[i + 1], "unexpected argument (see --help)");
      break;
    }
    if (arg.empty() || arg[0] != '-' || arg == "-") bad("argument", arg, "unexpected argument (see --help)");
    OptionWord word = OptionWord::split(arg);
    if (!isOptionOfTheProgram(word.option)) bad("option", arg, "unknown option (see --help)");
    const bool isHelp = word.option == "--help" || word.option == "-h";
    if (isHelp || word.option == "--version" || contains(set.flags, word.option)) {
      if (word.hasValue) bad(word.option, word.value, "takes no value");
      if (isHelp) {
        parsed.help = true;
      } else if (word.option == "--version") {
        parsed.version = true;
      } else {
        parsed.flags.push_back(word.option);
      }
      continue;
    }
    if (!contains(set.valued, word.option)) notInThisMode(word.option, set.mode);
    // A next word that is itself an option is not taken as the value, so
    // that "--batch --help" asks for help rather than naming a file; such a
    // value goes after an equals sign (--batch=--help).
    if (!word.hasValue && i + 1 < args.size() && !isOptionOfTheProgram(OptionWord::split(args[i + 1]).option)) {
      word.value = args[++i];
      word.hasValue = true;
    }
    if (!word.hasValue && missing.empty()) missing = word.option;
    if (word.hasValue) parsed.valued.push_back(std::move(word));
  }
  if (!missing.empty() && !parsed.help && !parsed.version) bad(missing, "", "missing value");
  return parsed;
}

}  // namespace quorvane
