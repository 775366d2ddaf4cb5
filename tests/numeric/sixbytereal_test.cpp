// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "matherror.h"
#include "sixbytereal.h"

using quorvane::Extended;
using quorvane::SixByteReal;

namespace {

// Pairs a number with its six bytes: the exponent with 129 added, then 39 fraction bits from the
// low end up, and the sign in the top bit of the last byte. So -0.75, which is -1.5 x 2^-1, gives
// 128 and 0xC0: 0x80 for the sign, 0x40 for the half.
struct LayoutCase {
  Extended value;
  SixByteReal::Bytes bytes;
};

TEST(SixByteReal, ByteLayout) {
  const LayoutCase cases[] = {
      {1.0L, {129, 0, 0, 0, 0, 0x00}},   {-1.0L, {129, 0, 0, 0, 0, 0x80}},
      {0.5L, {128, 0, 0, 0, 0, 0}},      {3.0L, {130, 0, 0, 0, 0, 0x40}},
      {-0.75L, {128, 0, 0, 0, 0, 0xC0}}, {1.0L + 0x1p-39L, {129, 1, 0, 0, 0, 0}},  // the lowest fraction bit
      {0.0L, {0, 0, 0, 0, 0, 0}},        {-0.0L, {0, 0, 0, 0, 0, 0}},              // zero has no sign
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SixByteReal(c.value).toBytes(), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(SixByteReal::fromBytes(c.bytes).value(), c.value == 0 ? 0 : c.value);
  }
}

TEST(SixByteReal, ZeroExponentMeansZeroWhateverTheOtherBytes) {
  // The last byte has its sign bit set, and the value still reads as zero.
  EXPECT_EQ(SixByteReal::fromBytes({0, 0xFF, 0x12, 0x34, 0x56, 0xFF}).value(), 0);
}

struct NarrowCase {
  const char* what;
  Extended value;
  Extended stored;
};

// With 39 fraction bits, 1 + 2^-40 lies halfway between 1 and 1 + 2^-39. The below-half case is
// 2^-63 short of that, so Extended needs at least 63 fraction bits; a double would round it back
// onto the half.
TEST(SixByteReal, NarrowingRoundsHalfUpByMagnitude) {
  const NarrowCase cases[] = {
      {"0.1 keeps 40 bits", 0.1L, 0.10000000000002274L},
      {"exact half rounds up", 1.0L + 0x1p-40L, 1.0L + 0x1p-39L},
      {"negative half rounds away from zero", -(1.0L + 0x1p-40L), -(1.0L + 0x1p-39L)},
      {"below half rounds down", 1.0L + 0x1p-40L - 0x1p-63L, 1.0L},
      {"carry raises the exponent", 2.0L - 0x1p-41L, 2.0L},
      {"one third", 1.0L / 3.0L, 0.3333333333334849L},
      {"below the range becomes +0", 1e-40L, 0.0L},
      {"negative below the range becomes +0", -1e-40L, 0.0L},
      {"smallest normal", 0x1p-128L, 0x1p-128L},
  };
  for (const auto& c : cases) {
    const Extended stored = SixByteReal::store(c.value);
    // The tolerance is relative, hence nil for the cases stored as 0: those must come out exactly
    // zero.
    EXPECT_NEAR(static_cast<double>(stored), static_cast<double>(c.stored),
                std::fabs(static_cast<double>(c.stored)) * 1e-15)
        << c.what;
    // Store has its own path; it must leave what the bytes would.
    EXPECT_EQ(stored, SixByteReal(c.value).value()) << c.what;
    EXPECT_EQ(SixByteReal::storeInRange(c.value), stored) << c.what;
  }
  // -0.0 equals 0.0 in a comparison, so the sign bit has to be looked at by itself.
  EXPECT_FALSE(std::signbit(SixByteReal::store(-1e-40L)));
  EXPECT_EQ(SixByteReal::store(1.0L + 0x1p-40L), 1.0L + 0x1p-39L);  // exact, not just near
}

TEST(SixByteReal, OverflowAndSpecialValuesRaise) {
  EXPECT_THROW(SixByteReal(1.7e38L * 2), quorvane::EOverflow);
  // Braces, because with parentheses this statement would parse as the declaration of a function
  // and not as a conversion.
  EXPECT_THROW(SixByteReal{std::numeric_limits<Extended>::infinity()}, quorvane::EOverflow);
  EXPECT_THROW(SixByteReal(-std::numeric_limits<Extended>::infinity()), quorvane::EOverflow);
  EXPECT_THROW(SixByteReal{std::numeric_limits<Extended>::quiet_NaN()}, quorvane::EInvalidOp);
  EXPECT_THROW(SixByteReal::store(1.7e38L * 2), quorvane::EOverflow);
  EXPECT_THROW(SixByteReal::store(std::numeric_limits<Extended>::quiet_NaN()), quorvane::EInvalidOp);
  // The largest value the type holds, and the rounding that tips past it.
  const Extended largest = std::ldexp(2.0L - 0x1p-39L, 126);
  EXPECT_EQ(SixByteReal::store(largest), largest);
  // 2 - 2^-41 rounds up to 2, which gives 2^127. Its exponent byte would be 127 + 129 = 256, one
  // more than a byte holds.
  EXPECT_THROW(SixByteReal(std::ldexp(2.0L - 0x1p-41L, 126)), quorvane::EOverflow);
}

// Whatever store() raises for, storeInRange() answers nothing, quietly.
TEST(SixByteReal, StoreInRangeAnswersNothingWhereStoreRaises) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  for (const Extended x : {1.7e38L * 2, inf, -inf, std::numeric_limits<Extended>::quiet_NaN(),
                           std::ldexp(2.0L - 0x1p-41L, 126), -std::ldexp(2.0L - 0x1p-41L, 126)}) {
    EXPECT_EQ(SixByteReal::storeInRange(x), std::nullopt) << static_cast<double>(x);
  }
  const Extended largest = std::ldexp(2.0L - 0x1p-39L, 126);
  EXPECT_EQ(SixByteReal::storeInRange(-largest), -largest);
}

}  // namespace
