// SPDX-License-Identifier: MIT
// The built table as one document: when it builds, what a failed build
// leaves, and that a cell's schedule terms come from the table it holds.
#include <gtest/gtest.h>

#include "cellterms.h"
#include "matherror.h"
#include "tabledocument.h"

using quorvane::CalcMode;
using quorvane::CellPos;
using quorvane::SpreadInputs;
using quorvane::TableDocument;
using Outcome = TableDocument::Outcome;

namespace {

SpreadInputs payment(double years = 30) {
  SpreadInputs in;
  in.years = years;
  return in;
}

}  // namespace

TEST(TableDocument, BuildsOnlyWhenTheInputsChanged) {
  TableDocument table;
  table.writeSample(CalcMode::Payment, " Loan / Rate");
  EXPECT_EQ(table.outcome(), Outcome::Sample);
  EXPECT_TRUE(table.build(payment()));
  EXPECT_FALSE(table.build(payment()));
  EXPECT_EQ(table.buildCount(), 1);
  EXPECT_TRUE(table.build(payment(15)));
  EXPECT_EQ(table.buildCount(), 2);
  ASSERT_TRUE(table.builtInputs());
  EXPECT_EQ(*table.builtInputs()->years, 15);
  EXPECT_EQ(table.cell(0, 0), " Loan / Rate");
  EXPECT_EQ(table.cell(4, 6), " $999.45");
  // A sample layout is no build of anything: the same inputs build again.
  table.writeSample(CalcMode::Payment, " Loan / Rate");
  EXPECT_FALSE(table.builtInputs());
  EXPECT_TRUE(table.build(payment(15)));
}

// The cells written before the failure stay, and the same inputs are tried
// again rather than taken for built.
TEST(TableDocument, FailedBuildKeepsWhatItWrote) {
  TableDocument table;
  table.writeSample(CalcMode::Payment, " Loan / Rate");
  SpreadInputs bad = payment();
  bad.rate = -1300;
  EXPECT_THROW(table.build(bad), quorvane::EMathError);
  EXPECT_EQ(table.outcome(), Outcome::Failed);
  EXPECT_FALSE(table.builtInputs());
  EXPECT_EQ(table.cell(1, 0), "  -1300.8%");
  EXPECT_EQ(table.cell(1, 1), "");
  EXPECT_THROW(table.build(bad), quorvane::EMathError);
  EXPECT_EQ(table.buildCount(), 2);
  EXPECT_EQ(quorvane::cellTerms(table, {4, 6}).refusal, quorvane::CellTerms::Refusal::NotBodyCell);
}
