// SPDX-License-Identifier: MIT
// The increment captions as the window shows them in each notation.
#include <gtest/gtest.h>

#include <string>

#include "steptables.h"

namespace {

using quorvane::Quantity;
using quorvane::StepTables;

// Compares StepTables::caption with the text expected for a quantity, an item index and a
// separator. The listed cases run as parameterised tests, and plain tests cover bad indexes and
// the raw caption table.
struct CaptionCase {
  Quantity quantity;
  int item;
  const char* separator;
  const char* shown;
};

class StepCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(StepCaptionTest, WritesTheLocalesSeparator) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(StepTables::caption(c.quantity, c.item, c.separator), c.shown);
}

// Rate captions get the separator at the front or inside ("1,0"), and it may be a multi-byte
// string. Loan and Payment captions hold none, so "1000" stays the same.
INSTANTIATE_TEST_SUITE_P(
    Captions, StepCaptionTest,
    ::testing::Values(CaptionCase{Quantity::Rate, 1, ".", ".125"}, CaptionCase{Quantity::Rate, 1, ",", ",125"},
                      CaptionCase{Quantity::Rate, 4, ",", ",333"}, CaptionCase{Quantity::Rate, 8, ",", "1,0"},
                      CaptionCase{Quantity::Rate, 6, "\u066B", "\u066B5"}, CaptionCase{Quantity::Loan, 3, ",", "1000"},
                      CaptionCase{Quantity::Payment, 8, ",", "200"}));

TEST(StepCaptionTest, RefusesAnItemOutsideTheTable) {
  // Item 8 is still valid above, so 9 is just past the end.
  EXPECT_THROW(StepTables::caption(Quantity::Rate, 9, "."), std::out_of_range);
  EXPECT_THROW(StepTables::caption(Quantity::Loan, -1, "."), std::out_of_range);
}

// The command line keeps the table's own captions.
TEST(StepCaptionTest, CommandLineCaptionsStayAsTheyAre) {
  EXPECT_STREQ(StepTables::captions(Quantity::Rate)[1], ".125");
}

}  // namespace
