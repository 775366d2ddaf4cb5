// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "decimaltext.h"
#include "scheduleerror.h"
#include "scheduleterms.h"
#include "yearmonth.h"

using quorvane::DecimalText;
using quorvane::ScheduleError;
using quorvane::ScheduleTerms;
using quorvane::YearMonth;

namespace {

// Checks how typed texts become exact schedule inputs: decimal numbers, months, and the terms
// built from them. DecimalText is tested for what it reads and refuses, YearMonth for month
// arithmetic and its text form, and ScheduleTerms::fromTexts for errors that say which value was
// at fault. Amounts end as 64-bit cents and rates as fractions, so no result is compared as
// floating point.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct TextCase {
  const char* text;
  // No value means that the text was read as a number but does not fit 64-bit cents.
  std::optional<std::int64_t> cents;
  // Expected in lowest terms: 8.75 is 875/100 and reduces to 35/4. No value means that even the
  // reduced fraction does not fit.
  std::optional<DecimalText::Fraction> fraction;
  const char* plain;
};

TEST(DecimalText, ReadsExactlyWhatIsWritten) {
  using F = DecimalText::Fraction;
  // The row one cent above kMax separates the two conversions: 2^63 cents overflow, yet 2^63/100
  // reduces to 2^61/25 and fits.
  const TextCase cases[] = {
      {"8.333", 833, F{8333, 1000}, "8.333"},
      {"8.75", 875, F{35, 4}, "8.75"},
      {"150000", 15000000, F{150000, 1}, "150000"},
      {"+1180.05", 118005, F{23601, 20}, "1180.05"},
      {"-12", -1200, F{-12, 1}, "-12"},
      {".5", 50, F{1, 2}, "0.5"},
      {"5.", 500, F{5, 1}, "5"},
      {"007.2500", 725, F{29, 4}, "7.25"},
      {"-0.000", 0, F{0, 1}, "0"},
      {"1e6", 100000000, F{1000000, 1}, "1000000"},
      {"1.5E-3", 0, F{3, 2000}, "0.0015"},
      // Cents are taken half away from zero, judged by the first digit cut.
      {"0.005", 1, F{1, 200}, "0.005"},
      {"0.00499999", 0, F{499999, 100000000}, "0.00499999"},
      {"-0.005", -1, F{-1, 200}, "-0.005"},
      {"2.675", 268, F{107, 40}, "2.675"},  // 2.67499... as a binary double
      {"92233720368547758.07", kMax, F{kMax, 100}, "92233720368547758.07"},
      {"92233720368547758.08", std::nullopt, F{2305843009213693952, 25}, "92233720368547758.08"},
      {"1e-30", 0, std::nullopt, "0.000000000000000000000000000001"},
      {"0.1234567890123456789", 12, std::nullopt, "0.1234567890123456789"},
      {"1e999999999999", std::nullopt, std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    const auto number = DecimalText::parse(c.text);
    // Has to stop the test here, because the lines below dereference the result.
    ASSERT_TRUE(number) << c.text;
    EXPECT_EQ(number->toCents(), c.cents) << c.text;
    EXPECT_EQ(number->toFraction(), c.fraction) << c.text;
    // Null skips the check, since the plain text of 1e999999999999 would run to about 10^12
    // digits.
    if (c.plain) {
      EXPECT_EQ(number->plainText(), c.plain) << c.text;
    }
  }
}

TEST(DecimalText, RefusesWhatIsNotADecimalNumber) {
  for (const char* text : {"", "+", "-", ".", "1.2.3", "1,5", " 1", "1 ", "1e", "1e+", "e5", "+-5", "--5", "0x10",
                           "inf", "nan", "1_000"}) {
    EXPECT_FALSE(DecimalText::parse(text)) << text;
  }
}

TEST(YearMonth, CountsAndReadsMonths) {
  struct Case {
    YearMonth from;
    int months;
    YearMonth to;
  };
  // 11987 months are 998 years and 11 months, so May 2026 leads to April 3025. One month before
  // January of year 0 is December of year -1, so the years run through zero without a gap.
  const Case cases[] = {
      {{2026, 1}, 0, {2026, 1}},     {{2026, 1}, 11, {2026, 12}}, {{2026, 12}, 1, {2027, 1}},
      {{2026, 5}, 11987, {3025, 4}}, {{2026, 1}, -1, {2025, 12}}, {{0, 1}, -1, {-1, 12}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.from.plusMonths(c.months), c.to) << c.from.text() << " + " << c.months;
  }
  EXPECT_EQ((YearMonth{2026, 3}).text(), "2026-03");
  EXPECT_EQ((YearMonth{12025, 11}).text(), "12025-11");
  EXPECT_EQ(YearMonth::parse("2026-03"), (YearMonth{2026, 3}));
  EXPECT_EQ(YearMonth::parse("1999-12"), (YearMonth{1999, 12}));
  for (const char* bad : {"2026-13", "2026-00", "2026-3", "26-03", "2026/03", "2026-03-01", "", "+026-03", "2026-1a"}) {
    EXPECT_FALSE(YearMonth::parse(bad)) << bad;
  }
}

TEST(ScheduleTerms, TextsNameTheValueThatCannotBeRead) {
  using Value = ScheduleError::Value;
  struct Case {
    const char* loan;
    const char* rate;
    const char* payment;
    const char* extra;
    Value value;
    const char* message;
  };
  const Case cases[] = {
      {"1e5x", "8", "10", "", Value::Loan, "the loan is not a decimal number"},
      {"1e20", "8", "10", "", Value::Loan, "the loan is too large"},
      {"1000", "8,5", "10", "", Value::Rate, "the rate is not a decimal number"},
      {"1000", "1e-30", "10", "", Value::Rate, "the rate has too many digits or is too large"},
      {"1000", "8", "", "", Value::Payment, "the payment is not a decimal number"},
      {"1000", "8", "10", "ten", Value::Extra, "the extra payment is not a decimal number"},
  };
  for (const auto& c : cases) {
    try {
      ScheduleTerms::fromTexts(c.loan, c.rate, 12, c.payment, c.extra, {2026, 1});
      // Reached only when fromTexts returns normally; without it a missing error would go
      // unnoticed.
      ADD_FAILURE() << c.message << ": no error";
    } catch (const ScheduleError& error) {
      EXPECT_EQ(error.value(), c.value) << c.message;
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // Amounts are rounded to cents, 1000.005 to 100001 and 88.849 to 8885, while the rate stays an
  // exact fraction. An empty extra payment counts as zero, unlike an empty payment, which the
  // table above expects to be refused.
  const auto terms = ScheduleTerms::fromTexts("1000.005", "8.333", 12, "88.849", "", {2026, 1});
  EXPECT_EQ(terms.loanCents, 100001);
  EXPECT_EQ(terms.annualRatePercent, (DecimalText::Fraction{8333, 1000}));
  EXPECT_EQ(terms.paymentCents, 8885);
  EXPECT_EQ(terms.extraCents, 0);
}

}  // namespace
