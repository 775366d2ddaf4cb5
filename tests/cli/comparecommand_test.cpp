// SPDX-License-Identifier: MIT
#include "comparecommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "schedulecommand.h"
#include "tablecommand.h"

using quorvane::CompareCommand;
using quorvane::RegionalSettings;
using quorvane::ScheduleCommand;
using quorvane::TableCommand;
using quorvane::YearMonth;

namespace {

// Runs comparisons of loan scenarios given as CSV and checks their figures, their error messages
// and their layout. The figures are not worked out here: the same values go through the schedule
// command, and its closing lines must equal the fields of the comparison. This fixed month is
// passed in as the next month, so rows without a first payment date give the same result whenever
// the tests run. Small helpers split the output into lines and fields, which the tests then pick
// by position.
constexpr YearMonth kNextMonth{2031, 7};

// Calls CompareCommand directly rather than through TableCommand, because this way the next month
// can be passed in.
TableCommand::Result compare(const std::string& csv, std::vector<std::string> args = {}) {
  quorvane::ByteSource input{std::string_view(csv)};
  args.insert(args.begin(), {"--compare", "-"});
  return CompareCommand::run(args, RegionalSettings::unitedStates(), input, kNextMonth);
}

// Splits at every comma and knows nothing of quotes, so it suits only lines without quoted commas.
// Empty fields in the middle are kept, but one after a final comma is dropped: "1,,2," gives three
// fields.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// Takes off the "\r" of a CRLF line ending, so output with either ending can be compared. The
// final line break adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// "Label:  value" of --schedule's closing lines.
std::string closingValue(const std::string& schedule, const std::string& label) {
  for (const std::string& line : linesOf(schedule)) {
    // The colon belongs to the match, so a longer label with the same beginning is not taken. The
    // search for the value starts just behind it: for "Paid off", 8 characters long, at position
    // 9. A value has to follow, as substr throws when only blanks are left.
    if (line.rfind(label + ":", 0) == 0) return line.substr(line.find_first_not_of(' ', label.size() + 1));
  }
  return {};
}

// The three scenarios of the comparison each come to what --schedule says
// for the same values: the table's payment, an extra payment, a given
// payment and first month.
TEST(CompareCommand, TotalsAreThoseOfTheSchedule) {
  // Must stay in step with the CSV rows below: rows[i] is compared with lines[i + 1], since
  // lines[0] is the header.
  const std::vector<std::vector<std::string>> rows = {
      {"--loan", "150000", "--years", "30", "--rate", "8.75"},
      {"--loan", "150000", "--years", "30", "--rate", "8.75", "--extra", "100"},
      {"--loan", "200000", "--years", "15", "--rate", "6.5", "--payment", "1800", "--first", "2027-03"},
  };
  const auto result = compare(
      "loan,years,rate,payment,extra,first\n"
      "150000,30,8.75,,,\n"
      "150000,30,8.75,,100,\n"
      "200000,15,6.5,1800,,2027-03\n",
      {"--format", "csv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = linesOf(result.out);
  // One header line and three scenarios. The check has to stop the test, as the loop indexes these
  // lines.
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> args = rows[i];
    args.insert(args.begin(), "--schedule");
    // Apart from the point the texts of these settings are empty, so the schedule prints its
    // amounts as plainly as the CSV does and the two can be compared as strings.
    const auto schedule = ScheduleCommand::run(args, RegionalSettings{".", "", "", 0, 1}, kNextMonth);
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    const auto fields = fieldsOf(lines[i + 1]);
    ASSERT_EQ(fields.size(), 20u);
    EXPECT_EQ(fields[0], std::to_string(i + 1));
    EXPECT_EQ(fields[7], closingValue(schedule.out, "Payments")) << i;
    EXPECT_EQ(fields[8], closingValue(schedule.out, "Paid off")) << i;
    EXPECT_EQ(fields[9], closingValue(schedule.out, "Total paid")) << i;
    EXPECT_EQ(fields[10], closingValue(schedule.out, "Total interest")) << i;
  }
  EXPECT_EQ(fieldsOf(lines[1])[6], "2031-07");  // no first month: the next one
}

// As --batch: each bad row is named, the others are compared and numbered
// with their rows, and the status is the highest.
TEST(CompareCommand, BadRowsAreNamedAndTheOthersGoOn) {
  struct Case {
    const char* row;
    const char* error;
    int status;
  };
  // The tested row stands between two good ones and is therefore row 2. Its fields are loan,
  // years, rate and extra; "1000,30,8" lacks the last comma and so has 3 fields instead of 4. An
  // empty loan gets a wording without a quoted value. The rate -1300 is a number and passes as
  // one, but no payment comes of it, which gives the other status.
  const Case cases[] = {
      {"abc,30,8.75,", "row 2: column loan 'abc': not a finite number", TableCommand::kUsage},
      {"1000,30.5,8,", "row 2: column years '30.5': years must be a whole number from 1 to 999", TableCommand::kUsage},
      {"1000,1000,8,", "row 2: column years '1000': years must be a whole number from 1 to 999", TableCommand::kUsage},
      {",30,8,", "row 2: column loan is empty", TableCommand::kUsage},
      {"1000,30,8", "row 2: 3 fields, but the header row has 4", TableCommand::kUsage},
      {"-1000,30,8,", "row 2: column loan '-1000': the loan must be greater than 0", TableCommand::kUsage},
      {"1000,30,8,-5", "row 2: column extra '-5': the extra payment must not be below 0", TableCommand::kUsage},
      {"1000,1,-1300,",
       "row 2: no payment can be calculated for these values (EInvalidOp); give one in the column payment\n",
       TableCommand::kMathError},
  };
  for (const Case& c : cases) {
    const auto result =
        compare(std::string("loan,years,rate,extra\n1000,1,6,\n") + c.row + "\n2000,1,6,\n", {"--format", "csv"});
    EXPECT_EQ(result.status, c.status) << c.row;
    // Compares only the beginning of the message; the next check makes sure that no second message
    // follows.
    EXPECT_EQ(result.err.rfind(std::string("quorvane-table: ") + c.error, 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    const auto lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 3u) << c.row;
    // The first 9 characters hold the row number and the loan. The last row is still numbered 3
    // although it is the second one compared.
    EXPECT_EQ(lines[1].substr(0, 9), "1,1000.00");
    EXPECT_EQ(lines[2].substr(0, 9), "3,2000.00");
  }
}

// The columns of the terms read as --schedule's options and are named in
// their errors; a list is echoed as the column held it.
TEST(CompareCommand, BadTermsColumnsAreNamed) {
  struct Case {
    const char* row;  // frequency,fees,lumps,rate_changes,first
    const char* error;
  };
  // The loan is 1000 over 1 year, so monthly payments are numbered 1 to 12: a lump sum at 13 is
  // too late, and a rate change at 1 too early. Fees of 5000 exceed the loan. The fault may lie in
  // the second entry of a list, yet the message shows the whole list; "2:5; 3:0" comes back
  // without its blank.
  const Case cases[] = {
      {"daily,,,,",
       "column frequency 'daily': not one of monthly, semimonthly, biweekly, weekly, accelerated-biweekly, "
       "accelerated-weekly"},
      {",5000,,,", "column fees '5000': the fees must be at least 0 and less than the loan"},
      {",,x,,", "column lumps 'x': not a payment number and an amount written N:AMOUNT"},
      {",,2:5;13:5,,", "column lumps '2:5;13:5': a lump sum's payment number must be from 1 to 12"},
      {",,2:5; 3:0,,", "column lumps '2:5;3:0': a lump sum must be greater than 0"},
      {",,,1:5,", "column rate_changes '1:5': a rate change's payment number must be from 2 to 12"},
      {",,,2:5;3:abc,", "column rate_changes '2:5;3:abc': not a finite number"},
      {"weekly,,,,2027-01", "column first '2027-01': weekly payments fall on days: give the first as YYYY-MM-DD"},
      {",,,,2027-01-15", "column first '2027-01-15': monthly payments fall in months: give the first as YYYY-MM"},
  };
  for (const Case& c : cases) {
    // Row 1 leaves the five columns of the terms empty and must pass, so the one error belongs to
    // row 2.
    const auto result = compare(std::string("loan,years,rate,frequency,fees,lumps,rate_changes,first\n") +
                                    "1000,1,6,,,,,\n1000,1,6," + c.row + "\n",
                                {"--format", "csv"});
    EXPECT_EQ(result.status, TableCommand::kUsage) << c.row;
    EXPECT_EQ(result.err, std::string("quorvane-table: row 2: ") + c.error + "\n");
    // The header and row 1; the refused row leaves no line behind.
    EXPECT_EQ(linesOf(result.out).size(), 2u) << c.row;
  }
  // A ";" at the end of a list adds nothing; a row without a day takes the
  // 1st of next month.
  const auto taken = compare("loan,years,rate,frequency,lumps\n1000,1,6,biweekly,2:5;\n", {"--format", "csv"});
  ASSERT_EQ(taken.status, 0) << taken.err;
  const auto fields = fieldsOf(linesOf(taken.out).at(1));
  // Biweekly payments need a day, so the default month 2031-07 becomes its first day.
  EXPECT_EQ(fields.at(6), "2031-07-01");
  // The list is written back in a set form: the amount gets two decimals and the final ";" is
  // gone.
  EXPECT_EQ(fields.at(17), "2:5.00");
}

// A month that runs past the last one is the column's fault, as the same
// value is --first's with --schedule.
TEST(CompareCommand, ARowPastTheLastMonthIsABadValue) {
  // Row 1 would need 24 months from 9999-12. Row 2 has 12 from 9999-01 and ends exactly in
  // 9999-12, the last month allowed, so it is taken.
  const auto result = compare("loan,years,rate,first\n1000,2,5,9999-12\n1000,1,5,9999-01\n", {"--format", "csv"});
  EXPECT_EQ(result.status, TableCommand::kUsage);
  EXPECT_EQ(result.err,
            "quorvane-table: row 1: column first '9999-12': 24 monthly payments from this month run past 9999-12\n");
  EXPECT_EQ(linesOf(result.out).size(), 2u);
}

TEST(CompareCommand, FileAndOptionErrorsComeBeforeAnyOutput) {
  // Faults of the file as a whole carry no row number. The last header is well formed but lacks a
  // column that every scenario needs.
  const std::pair<const char*, const char*> files[] = {
      {"", "quorvane-table: --compare '-': no header row\n"},
      {"loan,years,mode\n",
       "quorvane-table: --compare '-': unknown column 'mode' (the columns are loan, years, "
       "rate, payment, extra, first, frequency, compounding, fees, lumps, rate_changes)\n"},
      {"loan,years,years,rate\n", "quorvane-table: --compare '-': column 'years' is named twice\n"},
      {"loan,years\n1,1\n", "quorvane-table: --compare '-': no column rate (loan, years and rate are needed)\n"},
  };
  for (const auto& [csv, error] : files) {
    const auto result = compare(csv);
    EXPECT_EQ(result.status, TableCommand::kUsage);
    EXPECT_EQ(result.err, error);
    EXPECT_EQ(result.out, "");
  }
  // An empty input for the commands below. Since --format is refused rather than the missing
  // header row, the options are checked before any input is read.
  std::istringstream nothing;
  const std::pair<std::vector<std::string>, const char*> commands[] = {
      {{"--compare", "-", "--format", "yaml"}, "quorvane-table: --format 'yaml': not one of text, tsv, csv, json\n"},
      {{"--compare", "-", "--loan", "5"}, "quorvane-table: --loan: not used with --compare\n"},
      {{"--compare"}, "quorvane-table: --compare '': missing value\n"},
      {{"--compare", "/nonexistent/scenarios.csv"},
       "quorvane-table: --compare '/nonexistent/scenarios.csv': cannot be opened: No such file or directory\n"},
  };
  for (const auto& [args, error] : commands) {
    const auto result = TableCommand::run(args, RegionalSettings::unitedStates(), nothing);
    EXPECT_EQ(result.status, TableCommand::kUsage);
    EXPECT_EQ(result.err, error);
  }
  const auto help = TableCommand::run({"--compare", "--help"}, RegionalSettings::unitedStates(), nothing);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: quorvane-table --compare FILE", 0), 0u);
}

// The text lays the scenarios out in columns under their row numbers, the
// amounts in the locale's currency.
TEST(CompareCommand, TextHasTheScenariosInColumns) {
  // No --format is given, so this is the text layout. The scenarios differ only in the extra
  // payment of 50.
  const auto result = compare("loan,years,rate,extra,first\n10000,2,6,,2026-01\n10000,2,6,50,2026-01\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 20u);
  // The first column has no title, so the blanks before "Row 1" are skipped before comparing.
  EXPECT_EQ(lines[0].substr(lines[0].find_first_not_of(' ')), "Row 1       Row 2");
  EXPECT_EQ(lines[1], "Loan                  $10,000.00  $10,000.00");
  EXPECT_EQ(lines[15].substr(0, 14), "Total interest");
  // The end of the line is the last column, thus the interest of row 2, the one with the extra
  // payment.
  EXPECT_EQ(lines[15].substr(lines[15].size() - 7), "$570.61");
}

}  // namespace
