// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "formatnumber.h"

using quorvane::Extended;
using quorvane::FloatFormat;
using quorvane::formatNumber;
using quorvane::RegionalSettings;

namespace {

// Checks formatNumber against exact strings, for ordinary values, rounding at the limits of long
// double, and regional patterns. A row gives the value, the format, the number of significant
// digits and the number of decimals, followed by the text expected. The first three tests use
// default settings, which are those of the United States; the last two change symbols, separators
// and patterns. The L suffix matters in the literals, since without it they would be rounded to
// double before the function sees them.
struct Case {
  Extended value;
  FloatFormat format;
  int precision;
  int decimals;
  const char* text;
};

constexpr auto G = FloatFormat::General;
constexpr auto F = FloatFormat::Fixed;
constexpr auto C = FloatFormat::Currency;

TEST(formatNumber, UnitedStatesTable) {
  // Significant digits are rounded first and decimals filled up afterwards: 1234.56 with precision
  // 5 becomes 1234.6, then $1,234.60. When the integer part needs more digits than the precision,
  // the result is scientific: 123456 with precision 5 gives 1.2346E5. General drops trailing zeros
  // and also turns scientific for small values, between 0.0001 and 0.00001.
  const Case cases[] = {
      {786.7L, C, 10, 2, "$786.70"},
      {-213.3L, C, 10, 2, "($213.30)"},
      {100000, C, 10, 0, "$100,000"},
      {1234567.891L, C, 10, 2, "$1,234,567.89"},
      {12345678901.0L, C, 10, 0, "1.23456789E10"},  // more than 10 integer digits
      {1234.56L, C, 5, 2, "$1,234.60"},
      {12345.67L, C, 5, 2, "$12,346.00"},
      {123456, C, 5, 2, "1.2346E5"},
      {99999.996L, C, 5, 2, "1E5"},  // the carry itself tips into the fallback
      {360.0009L, F, 5, 2, "360.00"},
      {1234.567L, F, 5, 2, "1234.60"},
      {200000, F, 5, 2, "2E5"},
      {-5.5L, F, 5, 3, "-5.500"},
      {0.005L, F, 5, 2, "0.01"},  // rounds up into the first decimal
      {0.05L, G, 15, 0, "0.05"},
      {0.0001L, G, 15, 0, "0.0001"},
      {0.00001L, G, 15, 0, "1E-5"},
      {8.75L, G, 5, 0, "8.75"},
      {8, G, 5, 0, "8"},
      {8.75L - 2.0L / 3.0L, G, 5, 0, "8.0833"},
      {0.00000000000011369L, G, 5, 0, "1.1369E-13"},
      {-0.00000000000011369L, G, 5, 0, "-1.1369E-13"},
      {9.99996L, G, 5, 0, "10"},
      {1234.5L, G, 15, 0, "1234.5"},
      {123456789012345.0L, G, 15, 0, "123456789012345"},
      {1e15L, G, 15, 0, "1E15"},
      {0, G, 15, 0, "0"},
      {0, C, 10, 2, "$0.00"},
      {0, F, 5, 3, "0.000"},
      {1e38L, C, 10, 0, "1E38"},
      {1e-30L, G, 5, 0, "1E-30"},
      {2.5e-19L, G, 5, 0, "2.5E-19"},  // below the integer fast path
      {3e20L, C, 10, 0, "3E20"},       // above it
      // All 18 digits: the 19th decides, whatever the bits beyond it.
      {1 + 46 * 0x1p-63L, G, 18, 0, "1"},  // 1.0000000000000000049873...
      {1 + 47 * 0x1p-63L, G, 18, 0, "1.00000000000000001"},
      {2.0L / 3.0L, G, 18, 0, "0.666666666666666667"},
      {0.5L + 0x1p-64L, G, 18, 0, "0.5"},
      {1 - 0x1p-64L, G, 18, 0, "1"},  // 0.99999999999999999994...
      {12345.678L, G, 18, 0, "12345.678"},
      {0x1p63L + 1024, G, 18, 0, "9.22337203685477683E18"},
  };
  const RegionalSettings us;
  for (const auto& c : cases) {
    // The value only labels a failure. As a double it loses its last bits, so the rows close to 1
    // look alike and are told apart by their expected text.
    EXPECT_EQ(formatNumber(c.value, c.format, c.precision, c.decimals, us), c.text) << static_cast<double>(c.value);
  }
}

TEST(formatNumber, ValuesThatRoundToZeroHaveNoSign) {
  // The sign depends on the rounded value: -0.004 with two decimals is 0.00, and must not appear
  // as ($0.00). Negative zero itself is covered as well.
  const Case cases[] = {
      {-0.004L, C, 10, 2, "$0.00"}, {-0.0004L, F, 5, 3, "0.000"}, {-0.0000001L, C, 10, 0, "$0"},
      {-0.0L, G, 5, 0, "0"},        {-0.0L, C, 10, 2, "$0.00"},
  };
  const RegionalSettings us;
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.format, c.precision, c.decimals, us), c.text) << static_cast<double>(c.value);
  }
}

TEST(formatNumber, PrecisionAndDecimalsAreClamped) {
  const RegionalSettings us;
  // Precision 1 counts as 2, and three integer digits exceed that, so the result is scientific.
  EXPECT_EQ(formatNumber(123.456L, G, 1, 0, us), "1.2E2");                     // precision at least 2
  EXPECT_EQ(formatNumber(1.0L / 3.0L, G, 40, 0, us), "0.333333333333333333");  // at most 18
  // -3 decimals count as 0, and the half is rounded up to 1, not to the even 0.
  EXPECT_EQ(formatNumber(0.5L, F, 18, -3, us), "1");                           // decimals at least 0
}

TEST(formatNumber, CurrencyPatterns) {
  // The position in each array is the pattern number, so the order of the strings must not change.
  const char* positive[] = {"€1.234,50", "1.234,50€", "€ 1.234,50", "1.234,50 €"};
  const char* negative[] = {"(€1.234,50)", "-€1.234,50",  "€-1.234,50",   "€1.234,50-",  "(1.234,50€)", "-1.234,50€",
                            "1.234,50-€",  "1.234,50€-",  "-1.234,50 €",  "-€ 1.234,50", "1.234,50 €-", "€ 1.234,50-",
                            "€ -1.234,50", "1.234,50- €", "(€ 1.234,50)", "(1.234,50 €)"};
  RegionalSettings rs;
  rs.currencySymbol = "€";
  rs.decimalSeparator = ",";
  rs.thousandsSeparator = ".";
  for (int p = 0; p < 4; ++p) {
    rs.positiveCurrencyPattern = p;
    EXPECT_EQ(formatNumber(1234.5L, C, 10, 2, rs), positive[p]) << "positive " << p;
  }
  for (int n = 0; n < 16; ++n) {
    rs.negativeCurrencyPattern = n;
    EXPECT_EQ(formatNumber(-1234.5L, C, 10, 2, rs), negative[n]) << "negative " << n;
  }
}

TEST(formatNumber, MultiByteSeparators) {
  RegionalSettings rs;
  rs.currencySymbol = "€";
  rs.decimalSeparator = ",";
  // Takes three bytes in UTF-8, so grouping has to insert whole strings and not single characters.
  rs.thousandsSeparator = "\u202f";  // narrow no-break space
  rs.positiveCurrencyPattern = 3;
  EXPECT_EQ(formatNumber(1234567.5L, C, 10, 2, rs), "1\u202f234\u202f567,50 €");
  // The regional decimal separator applies to scientific notation too.
  EXPECT_EQ(formatNumber(1.1369e-13L, G, 5, 0, rs), "1,1369E-13");
  EXPECT_EQ(formatNumber(8.75L, F, 5, 3, rs), "8,750");
}

}  // namespace
