// SPDX-License-Identifier: MIT
#pragma once
// The two ways a rate appears: as the nominal annual percentage the user
// enters and sees (8.75), and as the fraction per month that the formulas
// compound (0.0072916...). Distinct types, so that one cannot be passed
// where the other is meant.

#include "sixbytereal.h"

namespace quorvane {

// The annual-percent to monthly-fraction factor, in extended precision.
inline constexpr Extended kRateFactor = 1.0L / 1200.0L;

struct AnnualPercent {
  Extended percent = 0;
};

struct MonthlyRate {
  Extended fraction = 0;
};

// The monthly fraction of an annual percentage, stored as a six-byte value.
inline MonthlyRate monthlyRateOf(AnnualPercent rate) { return {SixByteReal::store(rate.percent * kRateFactor)}; }

}  // namespace quorvane
