// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "matherror.h"
#include "yearsconversion.h"

using quorvane::RegionalSettings;
using quorvane::YearsConversion;

namespace {

// Checks the conversion of a count of years into whole months from both sides: values that must
// give an exact count, and values that must raise EConvertError. Both tests pass regional
// settings, since the decimal separator takes part in the conversion.
TEST(YearsConversion, WholeYearsBecomeMonths) {
  const std::pair<double, int> cases[] = {
      {30, 360},
      {1, 12},
      {0, 0},
      {-5, -60},
      {-0.0, 0},
      {999, 11988},
      {178956970, 2147483640},    // the largest count of months that fits
      {30.000000000000001, 360},  // 15 digits cannot tell it from 30
  };
  for (const auto& [years, months] : cases) {
    EXPECT_EQ(YearsConversion::toPeriods(years, RegionalSettings()), months) << years;
  }
}

TEST(YearsConversion, OtherTextsAreConversionErrors) {
  // The whole number 178956971 fails on range alone: times 12 it is 2147483652, five more than a
  // 32-bit int holds.
  const double cases[] = {30.5, 0.25, 1e15, -1e20, 2147483648.0, 178956971, 1e-5};
  for (double years : cases) {
    EXPECT_THROW(YearsConversion::toPeriods(years, RegionalSettings()), quorvane::EConvertError) << years;
  }
  RegionalSettings comma;
  comma.decimalSeparator = ",";
  EXPECT_THROW(YearsConversion::toPeriods(30.5, comma), quorvane::EConvertError);
  EXPECT_EQ(YearsConversion::toPeriods(30, comma), 360);
}

}  // namespace
