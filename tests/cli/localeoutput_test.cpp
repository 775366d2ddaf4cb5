// SPDX-License-Identifier: MIT
// quorvane-table writes the same bytes whatever C locale the process runs
// in: a decimal comma (de_DE, fr_FR) or a multi-byte decimal separator
// (ps_AF) must reach no number it writes.
#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

#include "tablecommand.h"

using quorvane::RegionalSettings;
using quorvane::TableCommand;

namespace {

// One command line together with the text it finds on standard input; input stays empty for runs
// that read none.
struct Run {
  std::vector<std::string> args;
  std::string input;  // standard input
};

// Gives 25 runs: 4 modes by 4 formats, then a batch, a schedule and a comparison in 3 formats
// each. The list is the same on each call, so an index names the same run in two separate calls.
std::vector<Run> runs() {
  const std::string batch = "mode,loan,rate-step\npayment,150000,.333\nloans,,\nrates,,.125\nterm,200000,\n";
  const std::string scenarios = "loan,years,rate,extra,first\n150000,30,8.75,,2026-01\n150000,30,8.125,100.5,2026-01\n";
  std::vector<Run> all;
  for (const char* mode : {"payment", "loans", "rates", "term"}) {
    for (const char* format : {"text", "tsv", "csv", "json"}) all.push_back({{"--mode", mode, "--format", format}, {}});
  }
  for (const char* format : {"text", "csv", "json"}) {
    all.push_back({{"--batch", "-", "--jobs", "2", "--format", format}, batch});
    all.push_back({{"--schedule", "--loan", "10000.5", "--years", "2", "--rate", "6.25", "--extra", "50", "--first",
                    "2026-01", "--format", format},
                   {}});
    all.push_back({{"--compare", "-", "--format", format}, scenarios});
  }
  return all;
}

// Runs the list under the locale set at the time of the call. Each run gets a fresh stream, so
// input read by one leaves the next one's whole.
std::vector<quorvane::CommandResult> outputs() {
  std::vector<quorvane::CommandResult> results;
  for (const Run& run : runs()) {
    std::istringstream input(run.input);
    results.push_back(TableCommand::run(run.args, RegionalSettings::unitedStates(), input));
  }
  return results;
}

class LocaleOutput : public testing::TestWithParam<const char*> {
 protected:
  // setlocale changes the whole process, and this also runs after a failed ASSERT, so the next
  // test does not inherit the locale.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(LocaleOutput, EveryFormatIsTheSameBytesAsInTheCLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const auto expected = outputs();
  // A machine without the locale would make this test pass for nothing.
  ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
      << GetParam() << " is not installed (Debian: locales-all, see scripts/install-deps.sh)";
  const auto actual = outputs();
  const auto all = runs();
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::string command;
    for (const std::string& arg : all[i].args) command += arg + " ";
    // Needed beside the comparisons below: a run that failed in the same way under both locales
    // would still compare equal.
    EXPECT_EQ(actual[i].status, 0) << command << actual[i].err;
    EXPECT_EQ(actual[i].out, expected[i].out) << command;
    EXPECT_EQ(actual[i].err, expected[i].err) << command;
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleOutput,
                         testing::Values("en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ps_AF.UTF-8"));

}  // namespace
