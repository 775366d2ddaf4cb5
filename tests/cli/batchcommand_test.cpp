// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tablecommand.h"

using quorvane::RegionalSettings;
using quorvane::TableCommand;

namespace {

// Runs the table command in-process on CSV text passed in as standard input, and checks the
// status, the printed tables and the exact error text. Expected tables come from a golden file or
// from the same values given as options of a single table, with the row's number put before its
// lines. Faulty rows sit among good ones to show that the good ones still print, while a faulty
// header stops the run before any output. Row numbers start at 1 after the header row and count
// empty lines too.
TableCommand::Result batch(const std::string& csv, std::vector<std::string> args = {}) {
  std::istringstream input(csv);
  args.insert(args.begin(), {"--batch", "-"});
  return TableCommand::run(args, RegionalSettings::unitedStates(), input);
}

// Gives the table for one set of options, the reference that a row of a batch is compared with.
TableCommand::Result single(std::vector<std::string> args) {
  return TableCommand::run(args, RegionalSettings::unitedStates());
}

// Works line by line: getline drops the line break and a new one is written back. For example,
// prefixed("a\nb\n", "1,") gives "1,a\n1,b\n". An empty table gives an empty string, without a
// lone prefix.
std::string prefixed(const std::string& table, const std::string& prefix) {
  std::string out;
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) out += prefix + line + "\n";
  return out;
}

// Reads in binary mode so that line endings are compared byte for byte. A file that cannot be
// opened gives an empty string, which then shows up as a failed comparison.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fault in the middle: row 2 has a bad value, row 3 no valid results; the
// rows around them still print.
const char* const kMixed =
    "mode,loan,rate,payment,years\r\n"
    "payment,150000,7.5,,15\r\n"
    "rates,abc,,,\r\n"
    ",,-1300,,\r\n"
    "rates,\"150000\",,1200,15\r\n";

TEST(BatchCommand, BadRowsInTheMiddleLeaveTheOthers) {
  const auto result = batch(kMixed, {"--format", "csv"});
  EXPECT_EQ(result.status, TableCommand::kMathError);  // the highest of 0, 2, 3
  // The messages come in row order, one line for each faulty row; rows 1 and 4 add nothing here.
  EXPECT_EQ(result.err,
            "quorvane-table: row 2: column loan 'abc': not a finite number\n"
            "quorvane-table: row 3: valid results cannot be calculated: a calculation has no result for these "
            "values (EInvalidOp at cell (1, 1))\n");
  EXPECT_EQ(result.out, readFile(std::string(QUORVANE_GOLDEN_DIR) + "/batch.csv"));
}

// In text format a title line marks the row instead of a prefix, so prefix goes unused there.
struct FormatCase {
  const char* format;
  const char* prefix;  // before each line of row N's table; N stands for the number
};

// Holds no state. The formats instantiated below run every TEST_P of this suite, including the
// thread test further down.
class BatchFormat : public testing::TestWithParam<FormatCase> {};

// Each table is the one the same options give alone, marked with its row.
TEST_P(BatchFormat, TablesAreTheSingleTablesMarked) {
  const std::string format = GetParam().format;
  const auto result = batch(kMixed, {"--format", format});
  // Row 1 of kMixed names the mode payment, while this run leaves --mode out, so the two agree
  // only as long as payment is the default mode.
  const auto first = single({"--loan", "150000", "--rate", "7.5", "--years", "15", "--format", format});
  const auto fourth =
      single({"--mode", "rates", "--loan", "150000", "--payment", "1200", "--years", "15", "--format", format});
  // Stops here if a reference run failed, since a batch compared with its output would prove
  // nothing.
  ASSERT_EQ(first.status, 0);
  ASSERT_EQ(fourth.status, 0);
  std::string expected;
  // Text tables are set apart by one empty line between them, with none before the first. The
  // titles keep the rows' own numbers, so 4 follows 1.
  if (format == "text") {
    expected = "Row 1\n" + first.out + "\nRow 4\n" + fourth.out;
  } else {
    // Has to be a std::string: "1" + prefix would not compile with two C strings.
    const std::string prefix = GetParam().prefix;
    expected = prefixed(first.out, "1" + prefix) + prefixed(fourth.out, "4" + prefix);
  }
  EXPECT_EQ(result.out, expected);
}

// The lambda names each test after its format. GoogleTest needs these names to be unique and free
// of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Formats, BatchFormat,
                         testing::Values(FormatCase{"text", ""}, FormatCase{"tsv", "\t"}, FormatCase{"csv", ","}),
                         [](const auto& info) { return std::string(info.param.format); });

TEST(BatchCommand, MissingColumnsAndEmptyFieldsTakeTheCommandLine) {
  // The blanks before loan-step in the header and before 5000 in row 2 must not matter. Row 1
  // gives only a rate and row 2 only a loan step; the loan of both comes from the command line.
  const auto result = batch("rate, loan-step\n9,\n, 5000\n", {"--loan", "200000", "--format", "tsv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto first = single({"--loan", "200000", "--rate", "9", "--format", "tsv"});
  const auto second = single({"--loan", "200000", "--loan-step", "5000", "--format", "tsv"});
  EXPECT_EQ(result.out, prefixed(first.out, "1\t") + prefixed(second.out, "2\t"));
  // Without a command-line value a column falls back to the option's default;
  // the empty line makes no table but keeps its number.
  EXPECT_EQ(batch("years\n\n30\n", {"--format", "tsv"}).out, prefixed(single({"--format", "tsv"}).out, "2\t"));
}

// One CSV text with the status, the whole of standard error and the number of tables it must give.
struct RowCase {
  const char* name;
  std::string csv;
  int status;
  std::string err;
  int tables;
};

class BatchRows : public testing::TestWithParam<RowCase> {};

TEST_P(BatchRows, StatusAndMessages) {
  const auto result = batch(GetParam().csv, {"--format", "tsv"});
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.err, GetParam().err);
  // One table takes 12 lines in tsv, so counting line breaks counts tables: 12 for one table, 0
  // when no row gives one.
  EXPECT_EQ(static_cast<int>(std::count(result.out.begin(), result.out.end(), '\n')), 12 * GetParam().tables);
}

// Some cases turn on exact counts. In EmptyLinesKeepTheirNumbers the two empty lines are rows 1
// and 2, so abc is row 3. LongerThanTheLimit has a field of 1048577 bytes, one more than 1 MiB,
// and the row after it still prints. In UnclosedQuote the quote opened in row 2 swallows the line
// after it, so only row 1 gives a table. MathErrorThenBadValue ends with 3, not with the 2 of its
// later row, because the highest status wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchRows,
    testing::Values(
        RowCase{"HeaderOnly", "loan,rate\r\n", 0, "", 0},
        RowCase{"AllColumns",
                "payment-step,rate-step,loan-step,payment,rate,years,loan,mode\n200,1.0,5000,900,6,20,90000,term\n", 0,
                "", 1},
        RowCase{
            "BadStep", "rate-step\n.33\n.5\n", 2,
            "quorvane-table: row 1: column rate-step '.33': not one of .10, .125, .20, .25, .333, .375, .5, .75, 1.0\n",
            1},
        RowCase{"BadMode", "mode\nTerm\n", 2,
                "quorvane-table: row 1: column mode 'Term': not one of payment, loans, "
                "rates, term\n",
                0},
        RowCase{"Years", "years\n0\n12.5\n", 2,
                "quorvane-table: row 1: column years '0': years must be a whole number from 1 to 999\n"
                "quorvane-table: row 2: column years '12.5': years must be a whole number from 1 to 999\n",
                0},
        RowCase{"EscapedValue", "loan\n\"1\n2\"\n", 2,
                "quorvane-table: row 1: column loan '1\\n2': not a finite number\n", 0},
        RowCase{"FieldCount", "loan,rate\n1,2,3\n5\n100000,8\n", 2,
                "quorvane-table: row 1: 3 fields, but the header row has 2\n"
                "quorvane-table: row 2: 1 field, but the header row has 2\n",
                1},
        RowCase{"MathErrorThenBadValue", "loan\n1e300\n+-5\n", 3,
                "quorvane-table: row 1: valid results cannot be calculated: a result is too large (EOverflow)\n"
                "quorvane-table: row 2: column loan '+-5': not a finite number\n",
                0},
        RowCase{"EmptyLinesKeepTheirNumbers", "loan\n\n\r\nabc\n\n150000\n\n", 2,
                "quorvane-table: row 3: column loan 'abc': not a finite number\n", 1},
        RowCase{"LongerThanTheLimit", "loan\n" + std::string((1 << 20) + 1, '1') + "\n150000\n", 2,
                "quorvane-table: row 1: the record is longer than 1 MiB\n", 1},
        RowCase{"UnclosedQuote", "loan\n100000\n\"5\n100000\n", 2,
                "quorvane-table: row 2: a quoted field is not closed\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  std::string csv;
  std::string err;
};

// Separate from BatchRows because a header fault ends the run with nothing printed, whereas a row
// fault lets it go on.
class BatchHeader : public testing::TestWithParam<HeaderCase> {};

// A bad header is a bad argument, found before any table is printed.
TEST_P(BatchHeader, RefusedBeforeAnyOutput) {
  const auto result = batch(GetParam().csv);
  EXPECT_EQ(result.status, TableCommand::kUsage);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().err);
}

// Empty lines before the header are passed over, so a file of nothing else has no header row. A
// trailing comma makes one more column with an empty name, which is refused as unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchHeader,
    testing::Values(
        HeaderCase{"Empty", "", "quorvane-table: --batch '-': no header row\n"},
        HeaderCase{"OnlyBlankLines", "\r\n\n", "quorvane-table: --batch '-': no header row\n"},
        HeaderCase{"Unknown", "loan,amount\n5,5\n",
                   "quorvane-table: --batch '-': unknown column 'amount' (the columns are mode, loan, years, rate, "
                   "payment, loan-step, rate-step, payment-step)\n"},
        HeaderCase{"Format", "loan,format\n5,csv\n",
                   "quorvane-table: --batch '-': unknown column 'format' (the columns are mode, loan, years, rate, "
                   "payment, loan-step, rate-step, payment-step)\n"},
        HeaderCase{"TrailingComma", "loan,\n5,\n",
                   "quorvane-table: --batch '-': unknown column '' (the columns are mode, loan, years, rate, "
                   "payment, loan-step, rate-step, payment-step)\n"},
        HeaderCase{"Twice", "loan,rate,loan\n", "quorvane-table: --batch '-': column 'loan' is named twice\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Many rows with faults among them, so that the threads take rows in many
// orders: the texts are the same for any number of threads.
TEST_P(BatchFormat, SameOutputOnAnyNumberOfThreads) {
  std::string csv = "mode,loan,rate,years\n";
  // The modes take turns, the rates run from 3 to 11, and the loan grows by 97 a row so that
  // neighbouring tables differ. Every 97th row from the first has the rate -1300, which has no
  // result; rows where i % 89 is 5 have years that are no number.
  for (int i = 0; i < 3000; ++i) {
    const char* mode[] = {"payment", "loans", "rates", "term"};
    csv += std::string(mode[i % 4]) + "," + std::to_string(50000 + 97 * i) + "," +
           (i % 97 == 0 ? "-1300" : std::to_string(3 + i % 9)) + "," + (i % 89 == 5 ? "x" : "15") + "\n";
    // Adds an empty line after i = 0, 500 and so on. It counts as a row: i = 0 is row 1, the empty
    // line is row 2, and i = 5 is therefore row 7, as checked below.
    if (i % 500 == 0) csv += "\n";
  }
  const std::string format = GetParam().format;
  // The run on a single thread is the reference for the others.
  const auto one = batch(csv, {"--format", format, "--jobs", "1"});
  EXPECT_EQ(one.status, TableCommand::kMathError);
  // These two checks make sure that the reference really holds both kinds of fault; otherwise the
  // comparisons could pass without testing the order of messages.
  EXPECT_NE(one.err.find("row 1: valid results"), std::string::npos);
  EXPECT_NE(one.err.find("row 7: column years 'x'"), std::string::npos);
  for (const char* jobs : {"2", "7", "16"}) {
    const auto many = batch(csv, {"--jobs", jobs, "--format", format});
    EXPECT_EQ(many.status, one.status) << jobs;
    EXPECT_EQ(many.err, one.err) << jobs;
    // Compared with == inside EXPECT_TRUE, so a failure does not print two outputs of thousands of
    // tables.
    EXPECT_TRUE(many.out == one.out) << jobs;
  }
}

TEST(BatchCommand, ReadsAFile) {
  const auto path = std::filesystem::temp_directory_path() / "quorvane-batch-test.csv";
  {
    // The inner block closes the file, and so writes it out, before the command opens it.
    std::ofstream file(path, std::ios::binary);
    file << "loan\n150000\n";
  }
  const auto result =
      TableCommand::run({"--format", "csv", "--batch", path.string()}, RegionalSettings::unitedStates());
  // Removing the file also sets up the next check, which needs a path that names nothing.
  std::filesystem::remove(path);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, prefixed(single({"--loan", "150000", "--format", "csv"}).out, "1,"));

  const auto missing = TableCommand::run({"--batch", path.string()}, RegionalSettings::unitedStates());
  EXPECT_EQ(missing.status, TableCommand::kUsage);
  EXPECT_EQ(missing.err,
            "quorvane-table: --batch '" + path.string() + "': cannot be opened: No such file or directory\n");
  // A folder gets past opening and fails on the first read, hence the other wording of the
  // message.
  const auto folder = TableCommand::run({"--batch", path.parent_path().string()}, RegionalSettings::unitedStates());
  EXPECT_EQ(folder.status, TableCommand::kUsage);
  EXPECT_EQ(folder.err,
            "quorvane-table: --batch '" + path.parent_path().string() + "': cannot be read: Is a directory\n");
}

}  // namespace
