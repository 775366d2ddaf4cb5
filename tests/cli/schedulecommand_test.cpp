// SPDX-License-Identifier: MIT
#include "schedulecommand.h"
#include "tablecommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using quorvane::RegionalSettings;
using quorvane::ScheduleCommand;
using quorvane::TableCommand;
using quorvane::YearMonth;

namespace {

TableCommand::Result scheduleOf(std::vector<std::string> args,
                                const RegionalSettings& regional = RegionalSettings::unitedStates()) {
  args.insert(args.begin(), "--schedule");
  return ScheduleCommand::run(args, regional, YearMonth{2031, 7});
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The table's centre cell is what gets paid, rounded to the cent: the number
// it holds, also where its text shows fewer digits or an exponent.
TEST(ScheduleCommand, PaymentDefaultsToTheTablesCentreCell) {
  struct Case {
    const char* loan;
    const char* centre;    // as the payment table shows it
    const char* firstRow;  // of the csv schedule
  };
  const Case cases[] = {
      {"150000", " $1,180.05\t", "1,2031-07,1180.05,1093.75,86.30,0.00,149913.70\r"},
      {"1e12", " $7,867,004,056.00\t", "1,2031-07,7867004056.13,7291666666.67,"},
      {"1e13", " 7.867004056E10\t", "1,2031-07,78670040561.38,72916666666.67,"},
  };
  for (const auto& c : cases) {
    const auto table =
        TableCommand::run({"--loan", c.loan, "--rate", "8.75", "--format", "tsv"}, RegionalSettings::unitedStates());
    EXPECT_NE(table.out.find(c.centre), std::string::npos) << c.loan;
    const auto result = scheduleOf({"--loan", c.loan, "--years", "30", "--rate", "8.75", "--format", "csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 361u) << c.loan;
    EXPECT_EQ(lines[0], "no,date,payment,interest,principal,extra,balance\r");
    EXPECT_EQ(lines[1].rfind(c.firstRow, 0), 0u) << lines[1];
  }
}

TEST(ScheduleCommand, TsvHasOneLineAPaymentAndNothingElse) {
  const auto result = scheduleOf(
      {"--loan=1000", "--years=1", "--rate=12", "--payment=88.85", "--extra=100", "--first=2026-11", "--format=tsv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> expected = {
      "no\tdate\tpayment\tinterest\tprincipal\textra\tbalance",
      "1\t2026-11\t88.85\t10.00\t178.85\t100.00\t821.15",
      "2\t2026-12\t88.85\t8.21\t180.64\t100.00\t640.51",
      "3\t2027-01\t88.85\t6.41\t182.44\t100.00\t458.07",
      "4\t2027-02\t88.85\t4.58\t184.27\t100.00\t273.80",
      "5\t2027-03\t88.85\t2.74\t186.11\t100.00\t87.69",
      "6\t2027-04\t88.57\t0.88\t87.69\t0.00\t0.00",
  };
  EXPECT_EQ(linesOf(result.out), expected);
}

// Amounts, the rate and the totals follow the locale; columns stay aligned
// although the currency symbol takes three bytes for one column.
TEST(ScheduleCommand, TextFollowsTheLocale) {
  const RegionalSettings euro{",", ".", "\xE2\x82\xAC", 3, 8};
  const auto result = scheduleOf({"--loan", "150000", "--years", "30", "--rate", "8.75"}, euro);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = linesOf(result.out);
  EXPECT_EQ(lines[0], "Loan 150.000,00 \xE2\x82\xAC at 8,75% for 360 months, payment 1.180,05 \xE2\x82\xAC");
  EXPECT_NE(result.out.find("\nTotal interest:  274.818,86 \xE2\x82\xAC\n"), std::string::npos);
  EXPECT_NE(result.out.find("\nPaid off:        2061-06\n"), std::string::npos);
  EXPECT_NE(result.out.find("\nYear 30 "), std::string::npos);
  EXPECT_EQ(lines[3].rfind("  1  2031-07 ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[3].size(), lines[4].size());
  EXPECT_EQ(lines[3].substr(lines[3].size() - 14), "149.913,70 \xE2\x82\xAC");
}

struct BadCase {
  std::vector<std::string> args;  // after --schedule
  int status;
  std::string message;
};

TEST(ScheduleCommand, BadValuesAndRefusedOptionsAreNamed) {
  const std::vector<std::string> base = {"--loan", "1000", "--years", "1", "--rate", "12"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = base;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const BadCase cases[] = {
      {with({"--mode", "payment"}), 2, "quorvane-table: --mode: not used with --schedule\n"},
      {with({"--loan-step=500"}), 2, "quorvane-table: --loan-step: not used with --schedule\n"},
      {with({"--rate-step", ".25"}), 2, "quorvane-table: --rate-step: not used with --schedule\n"},
      {with({"--payment-step", "10"}), 2, "quorvane-table: --payment-step: not used with --schedule\n"},
      {{"--years", "1", "--rate", "12"}, 2, "quorvane-table: --schedule needs --loan\n"},
      {{"--loan", "1", "--rate", "12"}, 2, "quorvane-table: --schedule needs --years\n"},
      {{"--loan", "1", "--years", "1"}, 2, "quorvane-table: --schedule needs --rate\n"},
      {with({"--loan", "0"}), 2, "quorvane-table: --loan '0': the loan must be greater than 0\n"},
      {with({"--loan", "-5"}), 2, "quorvane-table: --loan '-5': the loan must be greater than 0\n"},
      {with({"--loan", "0.004"}), 2, "quorvane-table: --loan '0.004': the loan must be greater than 0\n"},
      {with({"--loan", "1e20"}), 2, "quorvane-table: --loan '1e20': the loan is too large\n"},
      {with({"--loan", "1,000"}), 2, "quorvane-table: --loan '1,000': not a finite number\n"},
      {with({"--rate", "nan"}), 2, "quorvane-table: --rate 'nan': not a finite number\n"},
      {with({"--payment", "0"}), 2, "quorvane-table: --payment '0': the payment must be greater than 0\n"},
      {with({"--payment", "-88.85"}), 2, "quorvane-table: --payment '-88.85': the payment must be greater than 0\n"},
      {with({"--extra", "-1"}), 2, "quorvane-table: --extra '-1': the extra payment must not be below 0\n"},
      {with({"--years", "1000"}), 2, "quorvane-table: --years '1000': years must be a whole number from 1 to 999\n"},
      {with({"--first", "2026-13"}), 2,
       "quorvane-table: --first '2026-13': not a month written YYYY-MM or a day written YYYY-MM-DD, from "
       "0001-01-01 to 9999-12-31\n"},
      {with({"--first", "0000-12"}), 2,
       "quorvane-table: --first '0000-12': not a month written YYYY-MM or a day written YYYY-MM-DD, from "
       "0001-01-01 to 9999-12-31\n"},
      {with({"--first", "9999-12", "--years", "2"}), 2,
       "quorvane-table: --first '9999-12': 24 monthly payments from this month run past 9999-12\n"},
      {with({"--years", "x"}), 2, "quorvane-table: --years 'x': not a finite number\n"},
      {with({"--loan", "1\x1b[2J"}), 2, "quorvane-table: --loan '1\\x1b[2J': not a finite number\n"},
      {with({"--loan", std::string(300, '9')}), 2,
       "quorvane-table: --loan '" + std::string(197, '9') + "...': the loan is too large\n"},
      {with({"--jobs", "2"}), 2, "quorvane-table: --jobs: not used with --schedule\n"},
      {with({"--version=1"}), 2, "quorvane-table: --version '1': takes no value\n"},
      {with({"--", "--years", "2"}), 2, "quorvane-table: argument '--years': unexpected argument (see --help)\n"},
      {with({"--format", "xml"}), 2, "quorvane-table: --format 'xml': not one of text, tsv, csv, json\n"},
      {with({"--extra"}), 2, "quorvane-table: --extra '': missing value\n"},
      {with({"--bogus"}), 2, "quorvane-table: option '--bogus': unknown option (see --help)\n"},
      // Valid values, no schedule: exit 3 as for a table without valid results.
      {with({"--rate", "-1300"}), 3,
       "quorvane-table: no payment can be calculated for these values (EInvalidOp); give one with "
       "--payment\n"},
      {with({"--loan", "9e16", "--rate", "1e6"}), 3,
       "quorvane-table: the payment is too large for these values; give one with --payment\n"},
      {with({"--loan", "0.01", "--years", "30", "--rate", "1"}), 3,
       "quorvane-table: the payment for these values comes to 0.00, which repays nothing; give one "
       "with --payment\n"},
      {with({"--loan", "90000000000000000", "--years", "999", "--rate", "100", "--payment", "0.01"}), 3,
       "quorvane-table: the amounts grow too large to be calculated\n"},
  };
  for (const auto& c : cases) {
    const auto result = scheduleOf(c.args);
    EXPECT_EQ(result.status, c.status) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

TEST(ScheduleCommand, ReachedThroughTheTableCommand) {
  const auto schedule =
      TableCommand::run({"--loan", "1000", "--years", "1", "--schedule", "--rate", "12", "--format", "csv"},
                        RegionalSettings::unitedStates());
  ASSERT_EQ(schedule.status, 0) << schedule.err;
  EXPECT_EQ(schedule.out.rfind("no,date,", 0), 0u);
  // Without --first the schedule starts next month.
  const YearMonth next = ScheduleCommand::monthAfterToday();
  EXPECT_EQ(linesOf(schedule.out).at(1).rfind("1," + next.text() + ",88.85,", 0), 0u);

  const auto help = scheduleOf({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--schedule --loan AMOUNT --years YEARS --rate PERCENT"), std::string::npos);
}

// Blanks around a value, "--" at the end and --version behave as they do
// for a table.
TEST(ScheduleCommand, OptionsReadAsForATable) {
  const auto plain = scheduleOf({"--loan", "1000", "--years", "1", "--rate", "12", "--first", "2026-01"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  const auto blanks = scheduleOf({"--loan", " 1000\t", "--years", " 1 ", "--rate=12 ", "--first", " 2026-01", "--"});
  EXPECT_EQ(blanks.status, 0) << blanks.err;
  EXPECT_EQ(blanks.out, plain.out);
  const auto version = scheduleOf({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, TableCommand::run({"--version"}, RegionalSettings::unitedStates()).out);
  // After "--" nothing is an option, not even --schedule.
  EXPECT_EQ(TableCommand::run({"--", "--schedule"}, RegionalSettings::unitedStates()).err,
            "quorvane-table: argument '--schedule': unexpected argument (see --help)\n");
}

}  // namespace
