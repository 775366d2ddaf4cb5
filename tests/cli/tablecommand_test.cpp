#include <gtest/gtest.h>

#include <sstream>

#include "goldentable.h"
#include "tablecommand.h"

using quorvane::RegionalSettings;
using quorvane::TableCommand;

namespace {

TableCommand::Result Table(std::vector<std::string> args) {
  return TableCommand::Run(args, RegionalSettings::unitedStates());
}

TEST(TableCommand, TsvIsTheGridAsItStands) {
  const char* modes[] = {"payment", "loans", "rates", "term"};
  for (const char* mode : modes) {
    const auto result = Table({"--mode", mode, "--format", "tsv"});
    EXPECT_EQ(result.status, 0) << mode;
    EXPECT_EQ(result.out, GoldenTable::text(mode)) << mode;
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(Table({"--format=tsv"}).out, GoldenTable::text("payment"));  // payment is the default
}

TEST(TableCommand, OptionsReachTheTable) {
  const auto result = Table({"--mode", "term", "--loan", "1e6", "--rate", "0", "--payment", "+5",
                           "--loan-step", "5000", "--payment-step", "200.0", "--format", "tsv"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\t 2E5\t"), std::string::npos);
  EXPECT_NE(result.out.find(" $975,000\t"), std::string::npos);
  EXPECT_NE(result.out.find("\t  $5.00\t"), std::string::npos);
  // ".333" and "0.333" both name the one-third step.
  EXPECT_EQ(Table({"--rate-step", ".333", "--format", "tsv"}).out,
            Table({"--rate-step", "0.333", "--format", "tsv"}).out);
  EXPECT_NE(Table({"--rate-step", ".333", "--format", "tsv"}).out.find("  8.0833%"), std::string::npos);
}

TEST(TableCommand, CsvQuotesAndTrims) {
  const auto result = Table({"--mode", "rates", "--format", "csv"});
  ASSERT_EQ(result.status, 0);
  EXPECT_EQ(result.out.substr(0, result.out.find("\r\n")),
            "Loan / Pmt,$561.70,$636.70,$711.70,$786.70,$861.70,$936.70,\"$1,011.70\"");
  EXPECT_NE(result.out.find("\r\n\"$95,000\",5.871%,"), std::string::npos);
}

TEST(TableCommand, TextAlignsColumns) {
  const auto result = Table({});
  ASSERT_EQ(result.status, 0);
  std::istringstream lines(result.out);
  std::string first;
  std::string second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(first.rfind("Loan / Rate", 0), 0u);
  EXPECT_EQ(first.size(), second.size());  // right-aligned number columns
  EXPECT_EQ(second.substr(second.size() - 7), "$798.81");
}

struct BadCase {
  std::vector<std::string> args;
  const char* message;
};

TEST(TableCommand, BadArgumentsExitTwoWithOneLine) {
  const BadCase cases[] = {
      {{"--bogus"}, "quorvane-table: option '--bogus': unknown option (see --help)\n"},
      {{"--loan"}, "quorvane-table: --loan '': missing value\n"},
      {{"--loan", "abc"}, "quorvane-table: --loan 'abc': not a finite number\n"},
      {{"--rate", "inf"}, "quorvane-table: --rate 'inf': not a finite number\n"},
      {{"--payment", "nan"}, "quorvane-table: --payment 'nan': not a finite number\n"},
      {{"--loan", "1e999"}, "quorvane-table: --loan '1e999': not a finite number\n"},
      {{"--loan", "8,5"}, "quorvane-table: --loan '8,5': not a finite number\n"},
      {{"--years", "0"}, "quorvane-table: --years '0': years must be a whole number from 1 to 999\n"},
      {{"--years", "1000"}, "quorvane-table: --years '1000': years must be a whole number from 1 to 999\n"},
      {{"--years", "30.5"}, "quorvane-table: --years '30.5': years must be a whole number from 1 to 999\n"},
      {{"--rate-step", ".33"}, "quorvane-table: --rate-step '.33': not one of .10, .125, .20, .25, .333, .375, .5, .75, 1.0\n"},
      {{"--loan-step", "1001"}, "quorvane-table: --loan-step '1001': not one of 100, 250, 500, 1000, 2000, 2500, 3000, 4000, 5000\n"},
      {{"--payment-step", "x"}, "quorvane-table: --payment-step 'x': not one of 10, 25, 50, 75, 100, 125, 150, 175, 200\n"},
      {{"--mode", "Payment"}, "quorvane-table: --mode 'Payment': not one of payment, loans, rates, term\n"},
      {{"--format", "xml"}, "quorvane-table: --format 'xml': not one of text, tsv, csv\n"},
      {{"--format="}, "quorvane-table: --format '': not one of text, tsv, csv\n"},
  };
  for (const auto& c : cases) {
    const auto result = Table(c.args);
    EXPECT_EQ(result.status, TableCommand::kUsage) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

TEST(TableCommand, MathErrorsExitThreeWithNothingOnStdout) {
  const BadCase cases[] = {
      {{"--rate", "-1300"}, "quorvane-table: valid results cannot be calculated: EInvalidOp at cell (1, 1)\n"},
      {{"--mode", "loans", "--rate", "305", "--rate-step", "1.0"},
       "quorvane-table: valid results cannot be calculated: EOverflow at cell (2, 10)\n"},
      {{"--loan", "1e300"}, "quorvane-table: valid results cannot be calculated: EOverflow\n"},
  };
  for (const auto& c : cases) {
    const auto result = Table(c.args);
    EXPECT_EQ(result.status, TableCommand::kMathError) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

TEST(TableCommand, help) {
  const auto result = Table({"--loan", "5", "--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Usage: quorvane-table"), std::string::npos);
}

}  // namespace
