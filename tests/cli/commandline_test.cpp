// SPDX-License-Identifier: MIT
// One option grammar, one wording and one exit status for each kind of
// fault, whether the command line asks for a table, a batch, a schedule or
// a comparison, and one rule for the numbers of options and of columns.
#include <gtest/gtest.h>

#include <sstream>

#include "tablecommand.h"

using quorvane::RegionalSettings;
using quorvane::TableCommand;

namespace {

// Runs the same words through the table, batch, schedule and comparison modes and checks that they
// get the same status and the same error text. The first test appends each grammar case to a
// working command line of every mode; later ones cover options that belong to another mode, and
// numbers given once as an option and once as a CSV column. The entry point is always
// TableCommand::run, which picks the mode from the arguments, with the CSV text passed in as
// standard input.
TableCommand::Result run(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  return TableCommand::run(args, RegionalSettings::unitedStates(), in);
}

// Takes mode by value, so the shared lists in kModes stay unchanged. The added words come last,
// after the mode's own options.
std::vector<std::string> with(std::vector<std::string> mode, const std::vector<std::string>& more) {
  mode.insert(mode.end(), more.begin(), more.end());
  return mode;
}

// Each entry is complete by itself, so an error can come only from the words added to it. The
// empty one asks for a single table.
const std::vector<std::vector<std::string>> kModes = {
    {},
    {"--batch", "-"},
    {"--schedule", "--loan", "1000", "--years", "1", "--rate", "5"},
    {"--compare", "-"},
};
// Has the three columns that a comparison cannot do without.
const std::string kScenarios = "loan,years,rate\n1000,1,5\n";

struct GrammarCase {
  std::vector<std::string> words;  // after the mode's own
  int status;
  std::string err;  // the whole of standard error
};

TEST(CommandLine, EveryModeReadsTheSameGrammar) {
  // The order of checks shows in the pairs. An unknown option is refused even after --help, but
  // --help wins over a bad value of --format, and --version over a missing one. After "--" a word
  // is no longer an option, so --help there is a stray argument.
  const GrammarCase cases[] = {
      {{"--bogus"}, 2, "quorvane-table: option '--bogus': unknown option (see --help)\n"},
      {{"-x"}, 2, "quorvane-table: option '-x': unknown option (see --help)\n"},
      {{"--help", "--bogus"}, 2, "quorvane-table: option '--bogus': unknown option (see --help)\n"},
      {{"stray"}, 2, "quorvane-table: argument 'stray': unexpected argument (see --help)\n"},
      {{"--", "stray"}, 2, "quorvane-table: argument 'stray': unexpected argument (see --help)\n"},
      {{"--", "--help"}, 2, "quorvane-table: argument '--help': unexpected argument (see --help)\n"},
      {{"--help=yes"}, 2, "quorvane-table: --help 'yes': takes no value\n"},
      {{"--version=1"}, 2, "quorvane-table: --version '1': takes no value\n"},
      {{"--format"}, 2, "quorvane-table: --format '': missing value\n"},
      {{"--format", "--version"}, 0, ""},
      {{"--format", "xml"}, 2, "quorvane-table: --format 'xml': not one of text, tsv, csv, json\n"},
      {{"--version"}, 0, ""},
      {{"--help"}, 0, ""},
      {{"--help", "--format", "xml"}, 0, ""},
      {{"--format", "csv", "--"}, 0, ""},
  };
  for (const auto& mode : kModes) {
    for (const GrammarCase& c : cases) {
      const auto args = with(mode, c.words);
      // The test for an empty mode has to come first, as mode[0] does not exist for a single
      // table.
      const auto result = run(args, mode.empty() ? "" : mode[0] == "--batch" ? "loan\n1000\n" : kScenarios);
      // The whole command line, shown when a check fails, since the loops run many combinations
      // through the same lines.
      std::string line;
      for (const auto& word : args) line += word + " ";
      EXPECT_EQ(result.status, c.status) << line << result.err;
      EXPECT_EQ(result.err, c.err) << line;
      if (c.status != 0) EXPECT_EQ(result.out, "") << line;
    }
  }
}

TEST(CommandLine, HelpVersionAndOptionsOfOtherModes) {
  const auto version = run({"--version"});
  const auto help = run({"--help"});
  const auto compareHelp = run({"--compare", "--help"});
  // rfind with position 0 looks at the start only, so this means "begins with".
  EXPECT_EQ(compareHelp.out.rfind("Usage: quorvane-table --compare FILE", 0), 0u);
  EXPECT_EQ(run({"--compare", "-", "--version"}).out, version.out);
  EXPECT_EQ(run({"--schedule", "--version"}).out, version.out);
  // An option is never taken as the value of the one before it.
  EXPECT_EQ(run({"--batch", "--help"}).out, help.out);
  // The word after --batch is an option, so the value counts as missing and --loan is not taken
  // for a file name.
  EXPECT_EQ(run({"--batch", "--loan", "5"}).err, "quorvane-table: --batch '': missing value\n");
  // Joined with "=", the same word is a value without question, and a file of that name is looked
  // for.
  EXPECT_EQ(run({"--batch=--help"}).err,
            "quorvane-table: --batch '--help': cannot be opened: No such file or directory\n");
  // Values that only look like options are still values.
  EXPECT_EQ(run({"--loan", "-5", "--format", "tsv"}).status, 0);
  // Here "--" is the value of --mode, not the end of the options.
  EXPECT_EQ(run({"--mode", "--"}).err, "quorvane-table: --mode '--': not one of payment, loans, rates, term\n");

  // The message names the option that does not fit, not the mode. With --schedule and --compare
  // together it is --schedule that is refused; with --schedule and --batch, --batch.
  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {{"--extra", "5"}, "quorvane-table: --extra: not used without --schedule\n"},
      {{"--first=2026-01"}, "quorvane-table: --first: not used without --schedule\n"},
      {{"--compare", "-", "--loan", "5"}, "quorvane-table: --loan: not used with --compare\n"},
      {{"--compare", "-", "--schedule"}, "quorvane-table: --schedule: not used with --compare\n"},
      {{"--schedule", "--batch", "-"}, "quorvane-table: --batch: not used with --schedule\n"},
  };
  for (const auto& [args, err] : refused) {
    const auto result = run(args, kScenarios);
    EXPECT_EQ(result.status, 2) << err;
    EXPECT_EQ(result.err, err);
  }
}

// A scenario whose column `name` holds value, the other needed columns
// plain ones.
std::string scenarioWith(const std::string& name, const std::string& value) {
  // The tested column goes first and the others follow in a fixed order: years with 3e1 gives
  // "years,loan,rate" over "3e1,1000,5".
  std::string header = name;
  std::string row = value;
  for (const auto& [column, plain] : {std::pair{"loan", "1000"}, std::pair{"years", "1"}, std::pair{"rate", "5"}}) {
    // Adding the column again would make the header fail for naming it twice.
    if (name == column) continue;
    header += std::string(",") + column;
    row += std::string(",") + plain;
  }
  return header + "\n" + row + "\n";
}

struct NumberCase {
  const char* column;
  const char* value;
  const char* why;  // empty: taken
};

// The same value gives the same answer as an option of a table or a
// schedule and as a column of a batch or a comparison.
TEST(CommandLine, NumbersFollowOneRuleEverywhere) {
  const char* kRateRule = "a rate has at most 18 significant digits and 18 decimals, and is below 1e18";
  // Several values sit right at a limit. 8.12345678901234567 has 18 significant digits and is
  // taken; 8.1234567890123456789 has 20 and is not. 1e-30 is a fine double but needs 30 decimals.
  // 1e-400 as a rate is "out of range" rather than a breach of the rate rule, so the range is
  // checked first.
  const NumberCase cases[] = {
      {"loan", "abc", "not a finite number"},
      {"loan", "1.2.3", "not a finite number"},
      {"loan", "1e-400", "out of range"},
      {"loan", "1e-320", "out of range"},
      {"loan", "1e999", "out of range"},
      {"loan", "2500.5", ""},
      {"rate", "1e-30", kRateRule},
      {"rate", "8.1234567890123456789", kRateRule},
      {"rate", "1e18", kRateRule},
      {"rate", "0.000000000000000001", ""},
      {"rate", "8.12345678901234567", ""},
      {"rate", "1e-400", "out of range"},
      {"years", "3e1", ""},
      {"years", "x", "not a finite number"},
      {"years", "1.5", "years must be a whole number from 1 to 999"},
  };
  for (const NumberCase& c : cases) {
    const std::string option = std::string("--") + c.column;
    const std::string value = c.value;
    // An empty why gives an empty expected text, meaning that nothing may be written to standard
    // error.
    const std::string optionError = c.why[0] ? "quorvane-table: " + option + " '" + value + "': " + c.why + "\n" : "";
    // The same reason as for the option; only the words that say where the value stood differ.
    const std::string rowError =
        c.why[0] ? "quorvane-table: row 1: column " + std::string(c.column) + " '" + value + "': " + c.why + "\n" : "";
    const auto table = run({option, value, "--format", "tsv"});
    const auto batch = run({"--batch", "-", "--format", "tsv"}, std::string(c.column) + "\n" + value + "\n");
    std::vector<std::string> schedule = {"--schedule", "--loan", "1000", "--years", "1", "--rate", "5"};
    // Gives the option a second time, after its plain value. The expected error names the second
    // value.
    schedule.insert(schedule.end(), {option, value});
    const auto comparison = run({"--compare", "-", "--format", "csv"}, scenarioWith(c.column, value));
    EXPECT_EQ(table.err, optionError) << value;
    EXPECT_EQ(run(schedule).err, optionError) << value;
    EXPECT_EQ(batch.err, rowError) << value;
    EXPECT_EQ(comparison.err, rowError) << value;
    EXPECT_EQ(comparison.status, c.why[0] ? 2 : 0) << value;
  }
}

// A header row that never ends is refused at the record limit rather than
// read for ever.
TEST(CommandLine, AnEndlessHeaderStopsAtTheRecordLimit) {
  // /dev/zero yields zero bytes without end and never a line break, so this test finishes only
  // because reading stops at the limit.
  for (const char* option : {"--batch", "--compare"}) {
    const auto result = run({option, "/dev/zero"});
    EXPECT_EQ(result.status, 2) << option;
    EXPECT_EQ(result.err,
              "quorvane-table: " + std::string(option) + " '/dev/zero': the header row is longer than 1 MiB\n");
  }
}

}  // namespace
