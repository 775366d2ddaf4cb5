// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "inputconverterror.h"
#include "matherror.h"
#include "spreadtable.h"

using quorvane::CalcMode;
using quorvane::CellPos;
using quorvane::describe;
using quorvane::EConvertError;
using quorvane::EInputConvertError;
using quorvane::EMathError;
using quorvane::Quantity;
using quorvane::SpreadGrid;
using quorvane::SpreadInputs;
using quorvane::SpreadTable;

namespace {

// A grid whose every cell says where it is, so overwritten cells show.
SpreadGrid marked() {
  SpreadGrid grid;
  for (int c = 0; c < SpreadGrid::kCols; ++c) {
    for (int r = 0; r < SpreadGrid::kRows; ++r) grid.setCell(c, r, "old");
  }
  // Starts switched off, so a failed build that switched it on would be noticed.
  grid.printEnabled = false;
  return grid;
}

struct FailureCase {
  const char* what;
  SpreadInputs inputs;
  const char* error;
  // The cell, as column and row, whose calculation fails; the error has to carry the same one.
  CellPos cell;
};

// The items pick the step between neighbouring headers and the rates and payments are those of the
// centre, so the rate in column 1 lies three steps below the one given. The loan keeps its
// start-up value.
SpreadInputs with(CalcMode mode, double rate, int rateItem = 3, double payment = 786.7, int paymentItem = 3,
                  double years = 30) {
  SpreadInputs in;
  in.mode = mode;
  in.years = years;
  in.rate = rate;
  in.rateItem = rateItem;
  in.payment = payment;
  in.paymentItem = paymentItem;
  return in;
}

// A math error leaves the cells before the failing one written and the rest
// as they were, and does not finish the grid.
TEST(SpreadFailure, MathErrorStopsAtTheFailingCell) {
  // Below -1200% a year, 1 + rate / 1200 is negative: at -1300 already in the first cell, and at
  // -1199.5 with steps of 1 as well, since column 1 stands at -1202.5. In the overflow case the
  // payments grow down the column, so rows 1 to 8 still fit and row 9 does not.
  const FailureCase cases[] = {
      {"payment at -1300%", with(CalcMode::Payment, -1300), "EInvalidOp", {1, 1}},
      {"loan amounts overflow mid-table", with(CalcMode::Loans, -7.5, 0, 100, 0, 999), "EOverflow", {1, 9}},
      {"loan amounts at -1200%", with(CalcMode::Loans, -1199.5, 8), "EInvalidOp", {1, 1}},
      {"terms at -1300%", with(CalcMode::Term, -1300), "EInvalidOp", {1, 1}},
  };
  for (const auto& c : cases) {
    SpreadGrid grid = marked();
    try {
      SpreadTable::build(c.inputs, grid);
      ADD_FAILURE() << c.what << ": no error";
      // The checks below need the error that did not come, so the next case takes over.
      continue;
    } catch (const EMathError& error) {
      EXPECT_STREQ(error.className(), c.error) << c.what;
      // Ends the test when the error has no cell, because the next line dereferences it.
      ASSERT_TRUE(error.cell().has_value()) << c.what;
      EXPECT_EQ(*error.cell(), c.cell) << c.what;
    }
    // The corner belongs to the sample layout and build() leaves it alone. The headers are written
    // before the first body cell, so they are new even when (1, 1) fails.
    EXPECT_EQ(grid.cell(0, 0), "old") << c.what;
    for (int col = 1; col <= 7; ++col) EXPECT_NE(grid.cell(col, 0), "old") << c.what;
    for (int row = 1; row <= 11; ++row) EXPECT_NE(grid.cell(0, row), "old") << c.what;
    for (int col = 1; col <= 7; ++col) {
      for (int row = 1; row <= 11; ++row) {
        // The body is filled column by column, each from the top. With a failure at (1, 9), cell
        // (1, 8) is written while (2, 1) still says old.
        const bool before = col < c.cell.col || (col == c.cell.col && row < c.cell.row);
        EXPECT_EQ(grid.cell(col, row) != "old", before) << c.what << " at (" << col << ", " << row << ")";
      }
    }
    EXPECT_FALSE(grid.printEnabled) << c.what;
  }
}

TEST(SpreadFailure, InputStoredBeyondTheRangeFailsBeforeAnyCell) {
  SpreadInputs in;
  // A double holds 1e300, but the numbers the table calculates with do not. It fails while the
  // inputs are taken over, so there is no cell to name.
  in.loan = 1e300;
  SpreadGrid grid = marked();
  try {
    SpreadTable::build(in, grid);
    FAIL() << "no error";
  } catch (const quorvane::EOverflow& error) {
    EXPECT_FALSE(error.cell().has_value());
  }
  EXPECT_EQ(grid, marked());
}

// Each mode reads its own inputs: a text that is not a number fails only
// where it is read, and before anything is written.
TEST(SpreadFailure, ConversionErrorsComeBeforeAnyCell) {
  struct Case {
    const char* what;
    CalcMode mode;
    // A pointer to member, so that each case can say which input is to be emptied.
    std::optional<double> SpreadInputs::*input;
    bool fails;
  };
  const Case cases[] = {
      {"payment reads the loan", CalcMode::Payment, &SpreadInputs::loan, true},
      {"payment reads the years", CalcMode::Payment, &SpreadInputs::years, true},
      {"payment reads the rate", CalcMode::Payment, &SpreadInputs::rate, true},
      {"payment ignores the payment", CalcMode::Payment, &SpreadInputs::payment, false},
      {"loans ignore the loan", CalcMode::Loans, &SpreadInputs::loan, false},
      {"loans read the payment", CalcMode::Loans, &SpreadInputs::payment, true},
      {"rates ignore the rate", CalcMode::Rates, &SpreadInputs::rate, false},
      {"rates read the years", CalcMode::Rates, &SpreadInputs::years, true},
      {"term ignores the years", CalcMode::Term, &SpreadInputs::years, false},
      {"term reads the rate", CalcMode::Term, &SpreadInputs::rate, true},
  };
  for (const auto& c : cases) {
    SpreadInputs in;
    in.mode = c.mode;
    // The dot in c.input binds tighter than the .* operator, so this empties the member the case
    // points to.
    in.*c.input = std::nullopt;
    SpreadGrid grid = marked();
    if (c.fails) {
      EXPECT_THROW(SpreadTable::build(in, grid), EConvertError) << c.what;
      EXPECT_EQ(grid, marked()) << c.what;
    } else {
      EXPECT_NO_THROW(SpreadTable::build(in, grid)) << c.what;
    }
  }
  SpreadInputs fraction;
  // Years have to be a whole number; 30.5 is refused with the same error as a missing value, and
  // again before any cell is written.
  fraction.years = 30.5;
  SpreadGrid grid = marked();
  EXPECT_THROW(SpreadTable::build(fraction, grid), EConvertError);
  EXPECT_EQ(grid, marked());
}

// The error names the input, the first of the mode's rows that is not a
// number, so that the window can say which and go there.
TEST(SpreadFailure, NotANumberNamesTheFirstSuchInput) {
  struct Case {
    CalcMode mode;
    // Inputs the mode reads, with the later of its rows listed first. Payment lacks both rate and
    // loan and has to name the loan, so the order of the mode's rows decides.
    std::vector<std::optional<double> SpreadInputs::*> empty;
    Quantity named;
  };
  const Case cases[] = {
      {CalcMode::Payment, {&SpreadInputs::rate, &SpreadInputs::loan}, Quantity::Loan},
      {CalcMode::Loans, {&SpreadInputs::rate, &SpreadInputs::payment}, Quantity::Payment},
      {CalcMode::Rates, {&SpreadInputs::payment, &SpreadInputs::years}, Quantity::Years},
      {CalcMode::Term, {&SpreadInputs::payment, &SpreadInputs::rate}, Quantity::Rate},
  };
  for (const auto& c : cases) {
    SpreadInputs in;
    in.mode = c.mode;
    for (auto input : c.empty) in.*input = std::nullopt;
    SpreadGrid grid;
    try {
      SpreadTable::build(in, grid);
      ADD_FAILURE() << describe(c.mode).name << " built";
    } catch (const EInputConvertError& error) {
      EXPECT_EQ(error.input(), c.named) << describe(c.mode).name;
    }
  }
}

// Zero years is no term: every mode tabulates what the formulas give for
// no payments at all.
TEST(SpreadFailure, ZeroYearsGiveZeroResults) {
  // Term is absent because it calculates the time and does not read the years. Each mode keeps its
  // own format for zero: cents for payments, whole units for loans, three decimals for rates.
  const std::pair<CalcMode, const char*> cases[] = {
      {CalcMode::Payment, " $0.00"}, {CalcMode::Loans, " $0"}, {CalcMode::Rates, " 0.000%"}};
  for (const auto& [mode, centre] : cases) {
    SpreadInputs zero;
    zero.mode = mode;
    zero.years = 0;
    SpreadGrid grid;
    SpreadTable::build(zero, grid);
    EXPECT_EQ(grid.cell(4, 6), centre);
  }
}

}  // namespace
