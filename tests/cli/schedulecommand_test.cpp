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

// Runs the schedule command directly, not by way of TableCommand. The fixed month 2031-07 is where
// a schedule without --first starts, so expected dates do not depend on the day the test runs.
// args is a copy, so putting --schedule in front leaves the caller's list alone.
TableCommand::Result scheduleOf(std::vector<std::string> args,
                                const RegionalSettings& regional = RegionalSettings::unitedStates()) {
  args.insert(args.begin(), "--schedule");
  return ScheduleCommand::run(args, regional, YearMonth{2031, 7});
}

// Splits at the line feed only. The carriage return that ends a csv line stays on it, which is why
// expected csv rows end in \r while tsv rows do not. A final line feed adds no empty line, so the
// size is the count of lines written.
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
  // For 150,000 at 8.75 % the first month's interest is 150000 * 0.0875 / 12 = 1093.75, which
  // leaves 1180.05 - 1093.75 = 86.30 of principal and a balance of 149913.70. For 1e12 the table
  // shows whole dollars, yet the schedule must pay the .13 as well; for 1e13 the exponent form
  // hides 1.38. The last two rows are only the start of a line, up to the interest.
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
    // The header and 30 * 12 payments. The check is fatal because the lines are indexed next.
    ASSERT_EQ(lines.size(), 361u) << c.loan;
    EXPECT_EQ(lines[0], "no,date,payment,interest,principal,extra,balance\r");
    // rfind with position 0 can match only at the start of the line, so a result of 0 means the
    // line begins with firstRow.
    EXPECT_EQ(lines[1].rfind(c.firstRow, 0), 0u) << lines[1];
  }
}

// Row 1: interest is 1 % of 1000, and the principal column includes the extra, 88.85 - 10.00 +
// 100.00 = 178.85, which leaves 821.15. The last payment shrinks to what is owed, 87.69 + 0.88 =
// 88.57, and takes no extra. The schedule thus ends after 6 payments instead of 12, and comparing
// the whole list shows that no total or blank line follows.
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
  // A comma before the decimals, a point between thousands, and the euro sign as its three UTF-8
  // bytes.
  const RegionalSettings euro{",", ".", "\xE2\x82\xAC", 3, 8};
  const auto result = scheduleOf({"--loan", "150000", "--years", "30", "--rate", "8.75"}, euro);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = linesOf(result.out);
  EXPECT_EQ(lines[0], "Loan 150.000,00 \xE2\x82\xAC at 8,75% for 360 months, payment 1.180,05 \xE2\x82\xAC");
  // 360 payments of 1.180,05 less the loan come to 274.818,00; the total expected here is 0,86
  // more, so it is not simply that product.
  EXPECT_NE(result.out.find("\nTotal interest:  274.818,86 \xE2\x82\xAC\n"), std::string::npos);
  // Payment 360 falls 359 months after 2031-07, which is 29 years and 11 months later.
  EXPECT_NE(result.out.find("\nPaid off:        2061-06\n"), std::string::npos);
  EXPECT_NE(result.out.find("\nYear 30 "), std::string::npos);
  EXPECT_EQ(lines[3].rfind("  1  2031-07 ", 0), 0u) << lines[3];
  // Sizes count bytes, not columns. The comparison works because both rows are payment rows with
  // the same number of currency signs.
  EXPECT_EQ(lines[3].size(), lines[4].size());
  // The 14 bytes are ten for the amount, one for the blank and three for the euro sign. The
  // balance is therefore the last thing on the line, with no blanks after it.
  EXPECT_EQ(lines[3].substr(lines[3].size() - 14), "149.913,70 \xE2\x82\xAC");
}

// A refused command line: what is added to the arguments, the exit status, and the whole of
// standard error. Status 2 goes with arguments that are refused, 3 with valid values that give no
// schedule.
struct BadCase {
  std::vector<std::string> args;  // after --schedule
  int status;
  std::string message;
};

// Each message is compared in full, so the option named, the value quoted and the rule given are
// all fixed by this test. A change of wording in the command has to be made here too.
TEST(ScheduleCommand, BadValuesAndRefusedOptionsAreNamed) {
  const std::vector<std::string> base = {"--loan", "1000", "--years", "1", "--rate", "12"};
  // Appends to a copy of the base, so an option given again comes after the base's own. The cases
  // rely on the later one counting: with --loan 0 added, the message quotes '0' and not '1000'.
  // Cases that test a missing option cannot use this and list their arguments themselves.
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = base;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // A loan of 0.004 is above zero but comes to 0.00 in cents, so it is refused like 0. An escape
  // byte is printed as \x1b, and a value of 300 digits is cut to 197 and three dots, 200
  // characters in all. At a rate of -1300 the monthly factor is 1 - 1300/1200, below zero. For
  // 9e16 at 1e6 % one month's interest alone is 7.5e19. In the last case a payment of 0.01 cannot
  // hold back the interest, so the balance grows until it cannot be calculated.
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
    // A refused schedule writes nothing to standard output, so a script reading it never gets half
    // a table.
    EXPECT_EQ(result.out, "");
  }
}

struct TermsCase {
  std::vector<std::string> args;  // after the loan's
  std::size_t line;               // of the csv, 1 for the first payment
  std::string expected;           // that line
};

// The terms on top of 1,000 at 12 % over a year (88.85 a month by the
// table), and 100,000 at 6 % over 25 years compounded semi-annually. The
// rows were worked apart with 50-digit decimal arithmetic.
TEST(ScheduleCommand, TermsOptionsShapeTheSchedule) {
  // The terms are appended to these. A case may give --loan, --years or --rate again, as the
  // semi-annual one does, and its later values replace these.
  const std::vector<std::string> base = {"--loan", "1000", "--years", "1", "--rate", "12", "--format", "csv"};
  // Biweekly interest is 1.01^(12/26) - 1 = 0.4603 % of 1000, or 4.60, and not 12 % / 26. Half the
  // monthly payment is taken from the rounded 88.85: 44.425 becomes 44.43, where the unrounded
  // 88.8488 would give 44.42. Two lump sums on one payment add up with the extra: 100 + 50 + 10 =
  // 160. After a change to 0 % the payment is worked out anew over the 11 left: 921.15 / 11 =
  // 83.74. Semi-annual compounding of 6 % gives 1.03^(1/6) - 1, so 493.86 where 6 % / 12 would
  // give 500.00.
  const TermsCase cases[] = {
      // Without --first, days start on the 1st of next month.
      {{"--frequency", "biweekly"}, 1, "1,2031-07-01,40.90,4.60,36.30,0.00,963.70\r"},
      {{"--frequency", "biweekly"}, 2, "2,2031-07-15,40.90,4.44,36.46,0.00,927.24\r"},
      {{"--first", "2027-01-15", "--frequency", "semimonthly"}, 2, "2,2027-02-01,44.31,4.79,39.52,0.00,921.16\r"},
      {{"--frequency=weekly", "--first=2028-02-22"}, 2, "2,2028-02-29,20.43,2.26,18.17,0.00,963.70\r"},
      // Half and a quarter of the table's monthly payment.
      {{"--frequency", "accelerated-biweekly", "--first", "2027-01-04"},
       1,
       "1,2027-01-04,44.43,4.60,39.83,0.00,960.17\r"},
      {{"--frequency", "accelerated-weekly", "--first", "2027-01-04"},
       1,
       "1,2027-01-04,22.21,2.30,19.91,0.00,980.09\r"},
      // A given payment is each period's.
      {{"--frequency", "weekly", "--first", "2027-01-04", "--payment", "30"},
       1,
       "1,2027-01-04,30.00,2.30,27.70,0.00,972.30\r"},
      {{"--lump", "2:100", "--lump=2:50", "--extra", "10"}, 2, "2,2031-08,88.85,9.11,239.74,160.00,671.41\r"},
      {{"--rate-change", "2:0", "--first", "2027-01"}, 2, "2,2027-02,83.74,0.00,83.74,0.00,837.41\r"},
      {{"--compounding", "period", "--first", "2027-01"}, 1, "1,2027-01,88.85,10.00,78.85,0.00,921.15\r"},
      {{"--loan", "100000", "--years", "25", "--rate", "6", "--compounding", "semiannual"},
       1,
       "1,2031-07,639.81,493.86,145.95,0.00,99854.05\r"},
  };
  for (const TermsCase& c : cases) {
    // A fresh copy for each case, so that terms do not pile up from one case to the next.
    std::vector<std::string> args = base;
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = scheduleOf(args);
    ASSERT_EQ(result.status, 0) << c.expected << result.err;
    EXPECT_EQ(result.err, "");
    const auto lines = linesOf(result.out);
    // Must come before the lookup: operator[] does not check its index, and a shorter schedule
    // would be read past its end.
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[0], "no,date,payment,interest,principal,extra,balance\r");
    EXPECT_EQ(lines[c.line], c.expected);
  }
}

// Covers the value of each term option and the ways terms clash with each other or with --first.
// The base has no --first, so a case that needs one brings it.
TEST(ScheduleCommand, BadTermsNameTheOptionAndTheRule) {
  const std::vector<std::string> base = {"--loan", "1000", "--years", "1", "--rate", "12"};
  // An unknown frequency and an empty one must get the same list of choices, so the text is
  // written once.
  const std::string frequencies =
      "not one of monthly, semimonthly, biweekly, weekly, accelerated-biweekly, accelerated-weekly\n";
  // For N:VALUE options the shape is checked apart from the range: '-1:5' is not a payment number
  // at all, while '0:5' is one outside 1 to 12. 99999999999 does not fit in 32 bits and must still
  // be reported as out of range, not wrap to some valid number. A rate change starts at payment 2,
  // as --rate sets the rate of the first. With two lump sums the message quotes the bad one,
  // '13:5'. Weekly payments over a year number 52, so from 9999-06-01 the last would fall 357 days
  // later, past the end of 9999.
  const BadCase cases[] = {
      {{"--frequency", "fortnightly"}, 2, "quorvane-table: --frequency 'fortnightly': " + frequencies},
      {{"--frequency", ""}, 2, "quorvane-table: --frequency '': " + frequencies},
      {{"--compounding", "daily"},
       2,
       "quorvane-table: --compounding 'daily': not one of monthly, semiannual, annual, period\n"},
      {{"--lump", "5"}, 2, "quorvane-table: --lump '5': not a payment number and an amount written N:AMOUNT\n"},
      {{"--lump", "x:5"}, 2, "quorvane-table: --lump 'x:5': not a payment number and an amount written N:AMOUNT\n"},
      {{"--lump", "-1:5"}, 2, "quorvane-table: --lump '-1:5': not a payment number and an amount written N:AMOUNT\n"},
      {{"--lump", "2:abc"}, 2, "quorvane-table: --lump '2:abc': not a finite number\n"},
      {{"--lump", "2:1e20"}, 2, "quorvane-table: --lump '2:1e20': the lump sum is too large\n"},
      {{"--lump", "0:5"}, 2, "quorvane-table: --lump '0:5': a lump sum's payment number must be from 1 to 12\n"},
      {{"--lump", "99999999999:5"},
       2,
       "quorvane-table: --lump '99999999999:5': a lump sum's payment number must be from 1 to 12\n"},
      {{"--lump", "2:100", "--lump", "13:5"},
       2,
       "quorvane-table: --lump '13:5': a lump sum's payment number must be from 1 to 12\n"},
      {{"--lump", "2:0"}, 2, "quorvane-table: --lump '2:0': a lump sum must be greater than 0\n"},
      {{"--lump", "2:-5"}, 2, "quorvane-table: --lump '2:-5': a lump sum must be greater than 0\n"},
      {{"--rate-change", "1:5"},
       2,
       "quorvane-table: --rate-change '1:5': a rate change's payment number must be from 2 to 12\n"},
      {{"--rate-change", "5"},
       2,
       "quorvane-table: --rate-change '5': not a payment number and a rate written N:RATE\n"},
      {{"--rate-change", "2:nan"}, 2, "quorvane-table: --rate-change '2:nan': not a finite number\n"},
      {{"--fees", "1000"}, 2, "quorvane-table: --fees '1000': the fees must be at least 0 and less than the loan\n"},
      {{"--fees", "-1"}, 2, "quorvane-table: --fees '-1': the fees must be at least 0 and less than the loan\n"},
      {{"--frequency", "semimonthly", "--first", "2027-01-10"},
       2,
       "quorvane-table: --first '2027-01-10': semimonthly payments fall on the 1st and the 15th of a month\n"},
      {{"--frequency", "weekly", "--first", "2027-01"},
       2,
       "quorvane-table: --first '2027-01': weekly payments fall on days: give the first as YYYY-MM-DD\n"},
      {{"--first", "2027-01-15"},
       2,
       "quorvane-table: --first '2027-01-15': monthly payments fall in months: give the first as YYYY-MM\n"},
      {{"--first", "2027-02-30"},
       2,
       "quorvane-table: --first '2027-02-30': not a month written YYYY-MM or a day written YYYY-MM-DD, from "
       "0001-01-01 to 9999-12-31\n"},
      {{"--frequency", "weekly", "--first", "9999-06-01"},
       2,
       "quorvane-table: --first '9999-06-01': 52 payments from 9999-06-01 run past 9999-12-31\n"},
      // The other terms' errors come before those of one lump sum.
      {{"--lump", "13:5", "--fees", "2000"},
       2,
       "quorvane-table: --fees '2000': the fees must be at least 0 and less than the loan\n"},
  };
  for (const auto& c : cases) {
    // Copies the base for each case, as in the test above; here the added options mostly do not
    // repeat the base's.
    std::vector<std::string> args = base;
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = scheduleOf(args);
    EXPECT_EQ(result.status, c.status) << c.message;
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
  // Terms belong to a schedule.
  for (const char* option : {"--frequency", "--compounding", "--lump", "--rate-change", "--fees"}) {
    // "1" is no frequency and no N:VALUE pair, yet the message speaks only of the missing
    // --schedule. The option is thus refused before its value is judged.
    const auto table = TableCommand::run({option, "1"}, RegionalSettings::unitedStates());
    EXPECT_EQ(table.err, std::string("quorvane-table: ") + option + ": not used without --schedule\n");
    EXPECT_EQ(table.status, 2);
  }
}

// The other tests here mostly call ScheduleCommand themselves. This one places --schedule between
// other options, so TableCommand has to find it wherever it stands and hand over the whole line.
TEST(ScheduleCommand, ReachedThroughTheTableCommand) {
  const auto schedule =
      TableCommand::run({"--loan", "1000", "--years", "1", "--schedule", "--rate", "12", "--format", "csv"},
                        RegionalSettings::unitedStates());
  ASSERT_EQ(schedule.status, 0) << schedule.err;
  EXPECT_EQ(schedule.out.rfind("no,date,", 0), 0u);
  // Without --first the schedule starts next month.
  const YearMonth next = ScheduleCommand::monthAfterToday();
  // at() throws if there is no second line, which fails the test instead of reading past the end.
  // The trailing comma after 88.85 makes the match cover the whole payment cell.
  EXPECT_EQ(linesOf(schedule.out).at(1).rfind("1," + next.text() + ",88.85,", 0), 0u);

  // No loan, years or rate is given: help must be answered before the check for options a schedule
  // needs.
  const auto help = scheduleOf({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--schedule --loan AMOUNT --years YEARS --rate PERCENT"), std::string::npos);
}

// Blanks around a value, "--" at the end and --version behave as they do
// for a table.
TEST(ScheduleCommand, OptionsReadAsForATable) {
  // The reference output, in the default text format. --first is given so that it does not hang on
  // the fixed month of scheduleOf.
  const auto plain = scheduleOf({"--loan", "1000", "--years", "1", "--rate", "12", "--first", "2026-01"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  // Covers a blank before, a tab after, blanks on both sides and a blank after the = form. The
  // closing "--" has nothing behind it, so it adds no argument.
  const auto blanks = scheduleOf({"--loan", " 1000\t", "--years", " 1 ", "--rate=12 ", "--first", " 2026-01", "--"});
  EXPECT_EQ(blanks.status, 0) << blanks.err;
  EXPECT_EQ(blanks.out, plain.out);
  const auto version = scheduleOf({"--version"});
  EXPECT_EQ(version.status, 0);
  // Both commands must print the same version text, whichever of them reads the option.
  EXPECT_EQ(version.out, TableCommand::run({"--version"}, RegionalSettings::unitedStates()).out);
  // After "--" nothing is an option, not even --schedule.
  EXPECT_EQ(TableCommand::run({"--", "--schedule"}, RegionalSettings::unitedStates()).err,
            "quorvane-table: argument '--schedule': unexpected argument (see --help)\n");
}

}  // namespace
