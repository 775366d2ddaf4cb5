#include <gtest/gtest.h>

#include "matherror.h"
#include "spreadtable.h"

using quorvane::CellPos;
using quorvane::EConvertError;
using quorvane::EMathError;
using quorvane::SpreadGrid;
using quorvane::SpreadInputs;
using quorvane::SpreadTable;

namespace {

class RecordingHost : public quorvane::YearsResetHost {
 public:
  void yearsWereZero() override { ++calls; }
  int calls = 0;
};

// A grid whose every cell says where it is, so overwritten cells show.
SpreadGrid marked() {
  SpreadGrid grid;
  for (int c = 0; c < SpreadGrid::kCols; ++c) {
    for (int r = 0; r < SpreadGrid::kRows; ++r) grid.setCell(c, r, "old");
  }
  grid.printEnabled = false;
  return grid;
}

struct FailureCase {
  const char* what;
  SpreadInputs inputs;
  const char* error;
  CellPos cell;
};

SpreadInputs with(int mode, double rate, int rateItem = 3, double payment = 786.7, int paymentItem = 3) {
  SpreadInputs in;
  in.mode = mode;
  in.interest = rate;
  in.interestItem = rateItem;
  in.payment = payment;
  in.paymentItem = paymentItem;
  return in;
}

// A math error leaves the cells before the failing one written and the rest
// as they were, and does not finish the grid.
TEST(SpreadFailure, MathErrorStopsAtTheFailingCell) {
  const FailureCase cases[] = {
      {"payment at -1300%", with(0, -1300), "EInvalidOp", {1, 1}},
      {"loan amounts overflow mid-table", with(1, 305, 8), "EOverflow", {2, 10}},
      {"loan amounts at -1200%", with(1, -1199.5, 8), "EInvalidOp", {1, 1}},
      {"terms at -1300%", with(3, -1300), "EInvalidOp", {1, 1}},
  };
  for (const auto& c : cases) {
    SpreadGrid grid = marked();
    try {
      SpreadTable::build(c.inputs, grid, nullptr);
      ADD_FAILURE() << c.what << ": no error";
      continue;
    } catch (const EMathError& error) {
      EXPECT_STREQ(error.className(), c.error) << c.what;
      ASSERT_TRUE(error.cell().has_value()) << c.what;
      EXPECT_EQ(*error.cell(), c.cell) << c.what;
    }
    EXPECT_EQ(grid.cell(0, 0), "old") << c.what;
    for (int col = 1; col <= 7; ++col) EXPECT_NE(grid.cell(col, 0), "old") << c.what;
    for (int row = 1; row <= 11; ++row) EXPECT_NE(grid.cell(0, row), "old") << c.what;
    for (int col = 1; col <= 7; ++col) {
      for (int row = 1; row <= 11; ++row) {
        const bool before = col < c.cell.col || (col == c.cell.col && row < c.cell.row);
        EXPECT_EQ(grid.cell(col, row) != "old", before) << c.what << " at (" << col << ", " << row << ")";
      }
    }
    EXPECT_FALSE(grid.printEnabled) << c.what;
  }
}

TEST(SpreadFailure, InputStoredBeyondTheRangeFailsBeforeAnyCell) {
  SpreadInputs in;
  in.loan = 1e300;
  SpreadGrid grid = marked();
  try {
    SpreadTable::build(in, grid, nullptr);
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
    int mode;
    std::optional<double> SpreadInputs::*input;
    bool fails;
  };
  const Case cases[] = {
      {"payment reads the loan", 0, &SpreadInputs::loan, true},
      {"payment reads the years", 0, &SpreadInputs::term, true},
      {"payment reads the rate", 0, &SpreadInputs::interest, true},
      {"payment ignores the payment", 0, &SpreadInputs::payment, false},
      {"loans ignore the loan", 1, &SpreadInputs::loan, false},
      {"loans read the payment", 1, &SpreadInputs::payment, true},
      {"rates ignore the rate", 2, &SpreadInputs::interest, false},
      {"rates read the years", 2, &SpreadInputs::term, true},
      {"term ignores the years", 3, &SpreadInputs::term, false},
      {"term reads the rate", 3, &SpreadInputs::interest, true},
  };
  for (const auto& c : cases) {
    SpreadInputs in;
    in.mode = c.mode;
    in.*c.input = std::nullopt;
    SpreadGrid grid = marked();
    if (c.fails) {
      EXPECT_THROW(SpreadTable::build(in, grid, nullptr), EConvertError) << c.what;
      EXPECT_EQ(grid, marked()) << c.what;
    } else {
      EXPECT_NO_THROW(SpreadTable::build(in, grid, nullptr)) << c.what;
    }
  }
  SpreadInputs fraction;
  fraction.term = 30.5;
  SpreadGrid grid = marked();
  EXPECT_THROW(SpreadTable::build(fraction, grid, nullptr), EConvertError);
  EXPECT_EQ(grid, marked());
}

TEST(SpreadFailure, PaymentModeResetsZeroYearsToThirty) {
  SpreadInputs zero;
  zero.term = 0;
  RecordingHost host;
  SpreadGrid reset;
  SpreadTable::build(zero, reset, &host);
  EXPECT_EQ(host.calls, 1);
  SpreadGrid thirty;
  SpreadTable::build(SpreadInputs(), thirty, &host);
  EXPECT_EQ(reset, thirty);
  EXPECT_EQ(host.calls, 1);

  zero.mode = 1;  // the other modes take the years as they are
  SpreadGrid loans;
  SpreadTable::build(zero, loans, &host);
  EXPECT_EQ(host.calls, 1);
  EXPECT_EQ(loans.cell(4, 6), " $0");
}

}  // namespace
