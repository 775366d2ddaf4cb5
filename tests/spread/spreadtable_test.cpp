// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "goldentable.h"
#include "spreadtable.h"

using quorvane::CalcMode;
using quorvane::SpreadGrid;
using quorvane::SpreadInputs;
using quorvane::SpreadTable;

namespace {

// Writes the grid row by row, with tabs between the cells and a line break after every row, the
// last included. The golden texts are compared as whole strings, so they have to follow the same
// form.
std::string asTsv(const SpreadGrid& grid) {
  std::string out;
  for (int r = 0; r < SpreadGrid::kRows; ++r) {
    for (int c = 0; c < SpreadGrid::kCols; ++c) out += (c ? "\t" : "") + grid.cell(c, r);
    out += '\n';
  }
  return out;
}

// The sample layout has to come first: it writes the corner text, which build() does not touch,
// and build() then replaces the sample headers.
SpreadGrid built(const SpreadInputs& inputs) {
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(inputs.mode, grid);
  SpreadTable::build(inputs, grid);
  return grid;
}

TEST(SpreadTable, StartUpInputsMatchTheGoldenTables) {
  for (CalcMode mode : quorvane::kCalcModes) {
    // Only the mode is set; the other values are the defaults a SpreadInputs starts with, and the
    // golden tables hold what these give.
    SpreadInputs inputs;
    inputs.mode = mode;
    const SpreadGrid grid = built(inputs);
    // The name of the mode is also the key of its golden table, so renaming a mode means renaming
    // its table.
    const char* name = quorvane::describe(mode).name;
    EXPECT_EQ(asTsv(grid), GoldenTable::text(name)) << name;
    EXPECT_EQ(grid.selection, SpreadGrid::kCentre);
    // Column 4 and row 6 are the centre of the 7 x 11 body, where the inputs themselves stand,
    // with three columns and five rows on either side.
    EXPECT_EQ(grid.yellowColumn, 4);
    EXPECT_EQ(grid.yellowRow, 6);
    EXPECT_TRUE(grid.printEnabled);
  }
}

struct CellCase {
  const char* what;
  SpreadInputs inputs;
  // Only the cells listed are compared, so a case can pin a single text.
  std::vector<std::tuple<int, int, std::string>> cells;  // (column, row, text)
};

// The items are positions in the lists of steps. Item 3 stands for 1,000 in loans, 0.25 in rates
// and 75 in payments, so a loan of 100,000 begins at 95,000 in row 1 and a rate of 8.75 at 8% in
// column 1. The term is in years.
SpreadInputs in(CalcMode mode, double loan, double term, double rate, double payment, int loanItem = 3,
                int rateItem = 3, int paymentItem = 3) {
  SpreadInputs in;
  in.mode = mode;
  in.loan = loan;
  in.years = term;
  in.rate = rate;
  in.payment = payment;
  in.loanItem = loanItem;
  in.rateItem = rateItem;
  in.paymentItem = paymentItem;
  return in;
}

// A header is the input plus its distance from the centre times the step: a payment of 40 in steps
// of 25 gives 40 - 3 * 25 = -35 in column 1. At a rate of 0 there is no interest to work out: the
// payment is 100,000 / 360 = 277.78, the loan 786.70 * 360 = 283,212 and the term 100,000 / 500 =
// 200 months.
TEST(SpreadTable, CellsOfTheFourModes) {
  // 0.1 has no exact binary form, so three steps of it below 0.3 can leave a tiny remainder. That
  // has to count as 0, in the header and in the formula, which otherwise would divide by almost
  // nothing. Where there is no answer the cell shows zero instead of failing: a rate for a
  // negative loan, or a term for a payment of 0 at interest.
  const CellCase cases[] = {
      {"payment: 15 years, steps 2500 and .125",
       in(CalcMode::Payment, 100000, 15, 8.75, 786.7, 5, 1),
       {{4, 6, " $999.45"}, {1, 1, " $855.25"}}},
      {"payment: .333 steps by one third",
       in(CalcMode::Payment, 100000, 30, 8.75, 786.7, 3, 4),
       {{1, 0, "  7.75%"},
        {2, 0, "  8.0833%"},
        {3, 0, "  8.4167%"},
        {4, 0, "  8.75%"},
        {5, 0, "  9.0833%"},
        {6, 0, "  9.4167%"},
        {7, 0, "  9.75%"}}},
      {"payment: a rate of exactly 0",
       in(CalcMode::Payment, 100000, 30, 0.75, 786.7, 3, 3),
       {{1, 0, "  0%"}, {1, 6, " $277.78"}}},
      {"payment: a rounding leftover of the steps is 0",
       in(CalcMode::Payment, 100000, 30, 0.3, 786.7, 3, 0),
       {{1, 0, "  0%"}, {1, 6, " $277.78"}}},
      {"payment: one third steps to 0", in(CalcMode::Payment, 100000, 30, 1.0, 786.7, 3, 4), {{1, 0, "  0%"}}},
      {"payment: negative and zero loans",
       in(CalcMode::Payment, 3000, 30, 8.75, 786.7),
       {{0, 1, " ($2,000)"}, {0, 3, " $0"}, {1, 3, " $0.00"}, {7, 3, " $0.00"}}},
      {"payment: negative rates",
       in(CalcMode::Payment, 100000, 30, 0.5, 786.7, 3, 8),
       {{1, 0, "  -2.5%"}, {3, 0, "  -0.5%"}, {1, 1, " $176.92"}}},
      {"payment: 999 years at 20%", in(CalcMode::Payment, 100000, 999, 20, 786.7), {{4, 6, " $1,666.67"}}},
      {"loans: start-up corners",
       in(CalcMode::Loans, 100000, 30, 8.75, 786.7),
       {{1, 1, " $56,108"}, {7, 11, " $138,157"}, {4, 6, " $100,000"}, {0, 1, " $411.70"}, {0, 11, " $1,161.70"}}},
      {"loans: a rate of exactly 0",
       in(CalcMode::Loans, 100000, 30, 0.5, 786.7),
       {{2, 0, "  0%"}, {2, 6, " $283,212"}}},
      {"loans: years 0", in(CalcMode::Loans, 100000, 0, 8.75, 786.7), {{1, 1, " $0"}, {7, 11, " $0"}, {4, 6, " $0"}}},
      {"loans: payments at or below 0",
       in(CalcMode::Loans, 100000, 30, 8.75, 300, 3, 3, 4),
       {{0, 1, " ($200.00)"}, {1, 1, " ($27,257)"}, {0, 3, " $0.00"}, {1, 3, " $0"}, {7, 3, " $0"}}},
      {"loans: a rounding leftover of the steps is 0",
       in(CalcMode::Loans, 100000, 30, 0.3, 786.7, 3, 0),
       {{1, 0, "  0%"}, {1, 6, " $283,212"}}},
      {"loans: 999 years at 8.75%, about payment x 1200 / rate",
       in(CalcMode::Loans, 100000, 999, 8.75, 786.7),
       {{4, 6, " $107,890"}, {1, 1, " $61,755"}, {7, 11, " $146,741"}}},
      {"loans: 300 years at 30%", in(CalcMode::Loans, 100000, 300, 30, 786.7), {{4, 6, " $31,468"}}},
      {"rates: start-up corners",
       in(CalcMode::Rates, 100000, 30, 8.75, 786.7),
       {{4, 6, " 8.750%"}, {1, 1, " 5.871%"}, {7, 11, " 11.148%"}, {1, 0, "  $561.70"}, {7, 0, "  $1,011.70"}}},
      {"rates: one year, found exactly", in(CalcMode::Rates, 100000, 1, 8.75, 8745), {{4, 6, " 8.997%"}}},
      {"rates: payments short of the loan", in(CalcMode::Rates, 100000, 30, 8.75, 200), {{4, 6, " -2.075%"}}},
      {"rates: years 0", in(CalcMode::Rates, 100000, 0, 8.75, 786.7), {{1, 1, " 0.000%"}, {7, 11, " 0.000%"}}},
      {"rates: a zero loan", in(CalcMode::Rates, 0, 30, 8.75, 786.7), {{1, 6, " 0.000%"}, {7, 6, " 0.000%"}}},
      {"rates: five significant digits", in(CalcMode::Rates, 1000, 30, 8.75, 561.70), {{4, 6, " 674.040%"}}},
      {"rates: negative loans have no rate",
       in(CalcMode::Rates, 2000, 30, 8.75, 786.7),
       {{1, 1, " 0.000%"}, {1, 2, " 0.000%"}}},
      {"rates: short payment headers", in(CalcMode::Rates, 100000, 30, 8.75, 1234.56), {{4, 0, "  $1,234.60"}}},
      {"rates: payment headers in scientific notation",
       in(CalcMode::Rates, 100000, 30, 8.75, 123456.78),
       {{4, 0, "  1.2346E5"}}},
      {"term: start-up",
       in(CalcMode::Term, 100000, 30, 8.75, 786.7),
       {{4, 6, " 360.00"}, {1, 1, " 0.00"}, {2, 11, " 0.00"}, {3, 1, " 498.77"}, {7, 11, " 194.59"}}},
      {"term: rate 0", in(CalcMode::Term, 100000, 30, 0, 500), {{4, 6, " 200.00"}}},
      {"term: 2E5 months", in(CalcMode::Term, 1000000, 30, 0, 5), {{4, 6, " 2E5"}}},
      {"term: negative payments",
       in(CalcMode::Term, 100000, 30, 8.75, 40, 3, 3, 1),
       {{1, 0, "  ($35.00)"}, {1, 1, " -417.68"}, {2, 1, " -585.30"}}},
      {"term: a zero payment never repays",
       in(CalcMode::Term, 100000, 30, 8.75, 150),
       {{2, 0, "  $0.00"}, {2, 1, " 0.00"}, {2, 11, " 0.00"}}},
      {"term: headers keep five digits, the formula all",
       in(CalcMode::Term, 1000000, 30, 0, 1234.56),
       {{4, 0, "  $1,234.60"}, {4, 6, " 810.01"}}},  // 1e6 / 1234.60 would read 809.98
  };
  for (const auto& c : cases) {
    // Every case gets a new grid, so no text can be left over from the one before.
    const SpreadGrid grid = built(c.inputs);
    for (const auto& [col, row, text] : c.cells) {
      EXPECT_EQ(grid.cell(col, row), text) << c.what << " at (" << col << ", " << row << ")";
    }
  }
}

TEST(SpreadTable, RegionalSettingsReachEveryText) {
  SpreadInputs in;
  // The decimal sign, the thousands separator and the currency, which here goes after the amount.
  // They have to reach the headers down and across as well as the body: 95.000 €, 8,25% and 786,70
  // €.
  in.regional = {",", ".", "€", 3, 8};
  const SpreadGrid payment = built(in);
  EXPECT_EQ(payment.cell(0, 1), " 95.000 €");
  EXPECT_EQ(payment.cell(2, 0), "  8,25%");
  EXPECT_EQ(payment.cell(4, 6), " 786,70 €");
  // The same inputs in another mode, to show that a rate in the body follows the notation too.
  in.mode = CalcMode::Rates;
  EXPECT_EQ(built(in).cell(4, 6), " 8,750%");
}

TEST(SpreadTable, SampleLayouts) {
  // One grid for all the layouts, so each one has to overwrite the corner and headers of the
  // layout before it.
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(CalcMode::Payment, grid);
  EXPECT_EQ(grid.cell(0, 0), " Loan / Rate");
  EXPECT_EQ(grid.cell(0, 1), " $95,000");
  EXPECT_EQ(grid.cell(0, 11), " $105,000");
  EXPECT_EQ(grid.cell(1, 0), "8.00%");
  EXPECT_EQ(grid.cell(7, 0), "9.50%");
  // A sample layout fills the corner and the headers only; the body stays empty until build()
  // runs.
  EXPECT_EQ(grid.cell(4, 6), "");
  SpreadTable::writeSampleLayout(CalcMode::Loans, grid);
  EXPECT_EQ(grid.cell(0, 0), " Pmt / Rate");
  EXPECT_EQ(grid.cell(0, 1), " 7.50%");
  EXPECT_EQ(grid.cell(0, 11), "10.00%");
  EXPECT_EQ(grid.cell(1, 0), "$650.00");
  // Both modes have loans down and payments across, so they share one layout.
  for (CalcMode mode : {CalcMode::Rates, CalcMode::Term}) {
    SpreadTable::writeSampleLayout(mode, grid);
    EXPECT_EQ(grid.cell(0, 0), " Loan / Pmt");
    EXPECT_EQ(grid.cell(0, 6), " $100,000");
    EXPECT_EQ(grid.cell(7, 0), "$950.00");
  }
}

TEST(SpreadTable, BuildKeepsTheCorner) {
  SpreadInputs in;
  in.mode = CalcMode::Loans;
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(CalcMode::Loans, grid);
  // build() leaves the corner as it finds it. Whoever changes the mode has to write that mode's
  // sample layout first, or the corner still names the quantities of the old one.
  SpreadTable::build(in, grid);
  EXPECT_EQ(grid.cell(0, 0), " Pmt / Rate");
}

// What the window and the command line read from the mode table.
TEST(ModeDescription, NamesHintsAndInputs) {
  using quorvane::Quantity;
  struct Case {
    CalcMode mode;
    const char* name;
    const char* hint;
    // The quantity the mode calculates, which therefore must not be among its inputs.
    Quantity hidden;
  };
  const Case cases[] = {
      {CalcMode::Payment, "payment", "Grid is displaying Payment Amounts", Quantity::Payment},
      {CalcMode::Loans, "loans", "Grid is displaying Loan Amounts", Quantity::Loan},
      {CalcMode::Rates, "rates", "Grid is displaying Interest Rates", Quantity::Rate},
      {CalcMode::Term, "term", "Grid is displaying Term in Months", Quantity::Years},
  };
  for (const Case& c : cases) {
    const quorvane::ModeDescription& mode = quorvane::describe(c.mode);
    EXPECT_STREQ(mode.gridHint, c.hint);
    EXPECT_EQ(mode.result, c.hidden) << c.name;
    // Compares addresses: the search by name has to return the very entry describe() refers to,
    // not an equal copy.
    ASSERT_EQ(quorvane::findMode(c.name), &mode);
    for (Quantity input : mode.inputs) EXPECT_NE(input, mode.result) << c.name;
  }
  // Names are matched with their case, and one that is not found gives a null pointer, which
  // callers have to check for.
  EXPECT_EQ(quorvane::findMode("Payment"), nullptr);
}

}  // namespace
