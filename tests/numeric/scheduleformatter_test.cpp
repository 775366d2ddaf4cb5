// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "formatnumber.h"
#include "scheduleformatter.h"

using quorvane::FloatFormat;
using quorvane::formatNumber;
using quorvane::RegionalSettings;
using quorvane::ScheduleFormatter;

namespace {

// Checks how ScheduleFormatter turns whole cents into text. Regional currency texts are compared
// with those of formatNumber over several layouts of symbol, separators and sign, while literal
// texts cover amounts up to the 64-bit limits and the plain form.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMax, so code that negates it as a signed 64-bit value would
// overflow.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Separators and symbol are UTF-8 strings, not single characters: the narrow no-break space alone
// takes three bytes.
RegionalSettings settingsOf(const char* decimal, const char* thousands, const char* symbol, int positive,
                            int negative) {
  return {decimal, thousands, symbol, positive, negative};
}

// Where formatNumber is exact (amounts of a few digits), the schedule's texts
// are formatNumber's texts, for every layout of symbol and sign.
TEST(ScheduleFormatter, AmountsReadAsFormatNumberWritesThem) {
  const RegionalSettings settings[] = {
      RegionalSettings::unitedStates(),
      settingsOf(",", ".", "\xE2\x82\xAC", 3, 8),    // "1.234,56 €", "-1.234,56 €"
      settingsOf(",", "\xE2\x80\xAF", "kr", 2, 12),  // narrow no-break space groups
      settingsOf(".", ",", "1.00", 1, 15),           // a symbol that looks like a number
      settingsOf(".", "'", "CHF", 2, 9),
  };
  // Includes amounts below one unit, which need a leading zero, and the step from 99999 to 100000,
  // where the first thousands separator appears.
  const std::int64_t amounts[] = {0,      1,  5,     10,     99,        100,        118005,
                                  -21330, -5, 99999, 100000, 123456789, -100000000, 98765432101234};
  for (const auto& regional : settings) {
    const ScheduleFormatter formatter(regional);
    for (std::int64_t cents : amounts) {
      // The largest amount has 14 digits, which even a 64-bit double holds closely enough to round
      // back to the right cent.
      const auto value = static_cast<long double>(cents) / 100;
      EXPECT_EQ(formatter.amount(cents), formatNumber(value, FloatFormat::Currency, 18, 2, regional))
          << regional.currencySymbol << " " << cents;
    }
  }
}

// The third amount lies above 2^53, where a double can no longer tell neighbouring cents apart, so
// its final 1 would be lost.
TEST(ScheduleFormatter, AmountsShowEveryCentAtAnyMagnitude) {
  const ScheduleFormatter us(RegionalSettings::unitedStates());
  EXPECT_EQ(us.amount(kMax), "$92,233,720,368,547,758.07");
  EXPECT_EQ(us.amount(kMin), "($92,233,720,368,547,758.08)");
  EXPECT_EQ(us.amount(100000000000000001), "$1,000,000,000,000,000.01");

  struct Case {
    std::int64_t cents;
    const char* text;
  };
  // Plain amounts have no symbol or grouping. For -5 the whole part is 0 and has no sign, so the
  // minus must come from the full amount.
  const Case plain[] = {{0, "0.00"},
                        {5, "0.05"},
                        {-5, "-0.05"},
                        {100, "1.00"},
                        {-100, "-1.00"},
                        {118005, "1180.05"},
                        {kMax, "92233720368547758.07"},
                        {kMin, "-92233720368547758.08"}};
  for (const auto& c : plain) EXPECT_EQ(ScheduleFormatter::plainAmount(c.cents), c.text);
}

}  // namespace
