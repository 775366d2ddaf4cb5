// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "goldentable.h"
#include "tablecommand.h"

using quorvane::RegionalSettings;
using quorvane::TableCommand;

namespace {

// Runs the command with United States settings, so amounts in the expected texts carry a dollar
// sign, a comma between thousands and a decimal point. No input stream is passed.
TableCommand::Result table(std::vector<std::string> args) {
  return TableCommand::run(args, RegionalSettings::unitedStates());
}

// Compares each mode's whole output with its golden text, so one changed blank, digit or line end
// fails. The other formats are tested below by samples only.
TEST(TableCommand, TsvIsTheGridAsItStands) {
  const char* modes[] = {"payment", "loans", "rates", "term"};
  for (const char* mode : modes) {
    const auto result = table({"--mode", mode, "--format", "tsv"});
    EXPECT_EQ(result.status, 0) << mode;
    EXPECT_EQ(result.out, GoldenTable::text(mode)) << mode;
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(table({"--format=tsv"}).out, GoldenTable::text("payment"));  // payment is the default
}

// At a rate of 0 the term is the loan over the payment: 1e6 / 5 = 200000, shown as 2E5. $975,000
// is five steps of 5000 below the loan, which shows that --loan-step was used. The values are also
// spelled in unusual ways on purpose: an exponent, a plus sign, and 200.0 for the step listed as
// 200.
TEST(TableCommand, OptionsReachTheTable) {
  const auto result = table({"--mode", "term", "--loan", "1e6", "--rate", "0", "--payment", "+5", "--loan-step", "5000",
                             "--payment-step", "200.0", "--format", "tsv"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\t 2E5\t"), std::string::npos);
  EXPECT_NE(result.out.find(" $975,000\t"), std::string::npos);
  EXPECT_NE(result.out.find("\t  $5.00\t"), std::string::npos);
  // ".333" and "0.333" both name the one-third step.
  EXPECT_EQ(table({"--rate-step", ".333", "--format", "tsv"}).out,
            table({"--rate-step", "0.333", "--format", "tsv"}).out);
  // The step must be an exact third: 8.75 less two thirds is 8.0833, while 8.75 less 2 * 0.333
  // would show as 8.0840.
  EXPECT_NE(table({"--rate-step", ".333", "--format", "tsv"}).out.find("  8.0833%"), std::string::npos);
}

// The grid pads its cells with blanks, and csv drops them. A cell is quoted only where it holds a
// comma: "$1,011.70" is, $936.70 is not. Lines end in \r\n.
TEST(TableCommand, CsvQuotesAndTrims) {
  const auto result = table({"--mode", "rates", "--format", "csv"});
  ASSERT_EQ(result.status, 0);
  // Takes the header line alone. If there were no \r\n the whole output would be compared, and the
  // check would fail.
  EXPECT_EQ(result.out.substr(0, result.out.find("\r\n")),
            "Loan / Pmt,$561.70,$636.70,$711.70,$786.70,$861.70,$936.70,\"$1,011.70\"");
  // The leading \r\n ties the match to the start of a row, so the loan has to be the row's first
  // cell.
  EXPECT_NE(result.out.find("\r\n\"$95,000\",5.871%,"), std::string::npos);
}

TEST(TableCommand, TextAlignsColumns) {
  const auto result = table({});
  ASSERT_EQ(result.status, 0);
  std::istringstream lines(result.out);
  std::string first;
  std::string second;
  std::getline(lines, first);
  std::getline(lines, second);
  // Position 0 means no blanks stand before the heading: the first column is aligned to the left.
  EXPECT_EQ(first.rfind("Loan / Rate", 0), 0u);
  EXPECT_EQ(first.size(), second.size());  // right-aligned number columns
  // The amount is the last 7 characters of the row, so nothing is padded after it.
  EXPECT_EQ(second.substr(second.size() - 7), "$798.81");
}

// Holds no exit status, since each test below expects one status for all its cases. It shares its
// name with a struct in the schedule tests; the unnamed namespaces keep the two types apart.
struct BadCase {
  std::vector<std::string> args;
  const char* message;
};

// An option takes the next argument as its value even if that starts with dashes, so '--5' is a
// bad number and not an unknown option; only --loan at the very end lacks a value. Text that is no
// number differs from a number a double cannot hold: 1e999 is too big and 1e-400 too near zero,
// and both are out of range. That check comes before the rule for years. Control characters are
// escaped, a line feed included, so the message stays on one line.
TEST(TableCommand, BadArgumentsExitTwoWithOneLine) {
  const BadCase cases[] = {
      {{"--bogus"}, "quorvane-table: option '--bogus': unknown option (see --help)\n"},
      {{"--loan"}, "quorvane-table: --loan '': missing value\n"},
      {{"--loan", "abc"}, "quorvane-table: --loan 'abc': not a finite number\n"},
      {{"--rate", "inf"}, "quorvane-table: --rate 'inf': not a finite number\n"},
      {{"--payment", "nan"}, "quorvane-table: --payment 'nan': not a finite number\n"},
      {{"--loan", "1e999"}, "quorvane-table: --loan '1e999': out of range\n"},
      {{"--loan", "1e-400"}, "quorvane-table: --loan '1e-400': out of range\n"},
      {{"--loan", "8,5"}, "quorvane-table: --loan '8,5': not a finite number\n"},
      {{"--payment", "+-5"}, "quorvane-table: --payment '+-5': not a finite number\n"},
      {{"--payment", "--5"}, "quorvane-table: --payment '--5': not a finite number\n"},
      {{"--loan", "1.2.3"}, "quorvane-table: --loan '1.2.3': not a finite number\n"},
      {{"--loan", "."}, "quorvane-table: --loan '.': not a finite number\n"},
      {{"--loan", "1e"}, "quorvane-table: --loan '1e': not a finite number\n"},
      {{"--loan", "0x10"}, "quorvane-table: --loan '0x10': not a finite number\n"},
      {{"--loan", "1\x1b[2J\n"}, "quorvane-table: --loan '1\\x1b[2J\\n': not a finite number\n"},
      {{"--years", "1e-400"}, "quorvane-table: --years '1e-400': out of range\n"},
      {{"--years", "0"}, "quorvane-table: --years '0': years must be a whole number from 1 to 999\n"},
      {{"--years", "1000"}, "quorvane-table: --years '1000': years must be a whole number from 1 to 999\n"},
      {{"--years", "30.5"}, "quorvane-table: --years '30.5': years must be a whole number from 1 to 999\n"},
      {{"--rate-step", ".33"},
       "quorvane-table: --rate-step '.33': not one of .10, .125, .20, .25, .333, .375, .5, .75, 1.0\n"},
      {{"--loan-step", "1001"},
       "quorvane-table: --loan-step '1001': not one of 100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000\n"},
      {{"--payment-step", "x"},
       "quorvane-table: --payment-step 'x': not one of 10, 25, 50, 75, 100, 125, 150, 175, 200\n"},
      {{"--mode", "Payment"}, "quorvane-table: --mode 'Payment': not one of payment, loans, rates, term\n"},
      {{"--format", "xml"}, "quorvane-table: --format 'xml': not one of text, tsv, csv, json\n"},
      {{"--format="}, "quorvane-table: --format '': not one of text, tsv, csv, json\n"},
      {{"--batch="}, "quorvane-table: --batch '': missing file name\n"},
      {{"--jobs", "0"}, "quorvane-table: --jobs '0': jobs must be a whole number from 1 to 1024\n"},
      {{"--jobs=1.5"}, "quorvane-table: --jobs '1.5': jobs must be a whole number from 1 to 1024\n"},
      {{"--jobs", "1025"}, "quorvane-table: --jobs '1025': jobs must be a whole number from 1 to 1024\n"},
      {{"--help=yes"}, "quorvane-table: --help 'yes': takes no value\n"},
      {{"-x"}, "quorvane-table: option '-x': unknown option (see --help)\n"},
      {{"150000"}, "quorvane-table: argument '150000': unexpected argument (see --help)\n"},
      {{"--", "--loan", "5"}, "quorvane-table: argument '--loan': unexpected argument (see --help)\n"},
  };
  for (const auto& c : cases) {
    const auto result = table(c.args);
    EXPECT_EQ(result.status, TableCommand::kUsage) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

// These arguments all read as valid, and it is the calculation that fails. At -1300 % the monthly
// factor 1 - 1300/1200 is negative. The message names the cell where one is known; for a loan of
// 1e300 it names none. Cells worked out before the failure must not be printed.
TEST(TableCommand, MathErrorsExitThreeWithNothingOnStdout) {
  const BadCase cases[] = {
      {{"--rate", "-1300"},
       "quorvane-table: valid results cannot be calculated: a calculation has no result for these values "
       "(EInvalidOp at cell (1, 1))\n"},
      {{"--mode", "loans", "--years", "999", "--rate", "-7.5", "--rate-step", ".10", "--payment", "100",
        "--payment-step", "10"},
       "quorvane-table: valid results cannot be calculated: a result is too large (EOverflow at cell (1, 9))\n"},
      {{"--loan", "1e300"}, "quorvane-table: valid results cannot be calculated: a result is too large (EOverflow)\n"},
  };
  for (const auto& c : cases) {
    const auto result = table(c.args);
    EXPECT_EQ(result.status, TableCommand::kMathError) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

TEST(TableCommand, NumbersAsTheWindowReadsThem) {
  const auto plain = table({"--loan", "150000", "--format", "tsv"});
  ASSERT_EQ(plain.status, 0);
  // A sign, blanks around, an exponent and a bare point all read as the window reads them.
  for (const char* spelling : {"+150000", " 150000\t", "1.5e5", "1.5E+5", "150000.", "15e4"}) {
    EXPECT_EQ(table({"--loan", spelling, "--format", "tsv"}).out, plain.out) << spelling;
  }
  // Zero times any power of ten is zero, so this huge negative exponent is accepted, unlike
  // 1e-400, whose digits are not zero and would be lost.
  EXPECT_EQ(table({"--loan", "0e-9999", "--format", "tsv"}).out, table({"--loan", "0", "--format", "tsv"}).out);
}

// Help is given although a valid option stands before it, and it goes to standard output with
// status 0, so it can be piped.
TEST(TableCommand, HelpAndVersion) {
  const auto help = table({"--loan", "5", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: quorvane-table", 0), 0u);
  EXPECT_NE(help.out.find("-h, --help"), std::string::npos);
  EXPECT_NE(help.out.find("1 failure"), std::string::npos);
  EXPECT_EQ(table({"-h"}).out, help.out);

  const auto version = table({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  // The build has to define QUORVANE_VERSION as a string. The line feed right after it makes sure
  // that nothing follows the number on the first line.
  EXPECT_EQ(version.out.rfind("quorvane-table (Quorvane) " + std::string(QUORVANE_VERSION) + "\n", 0), 0u);
  EXPECT_NE(version.out.find("\nCopyright (C) "), std::string::npos);
  EXPECT_NE(version.out.find(" License MIT "), std::string::npos);
  EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 2);
}

TEST(TableCommand, DoubleDashEndsTheOptions) {
  // A "--" with nothing behind it changes nothing, so the output is still the default table.
  EXPECT_EQ(table({"--format", "tsv", "--"}).out, GoldenTable::text("payment"));
  // A value may look like the end of the options; it is still the value.
  EXPECT_EQ(table({"--mode", "--"}).err, "quorvane-table: --mode '--': not one of payment, loans, rates, term\n");
}

}  // namespace
