// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "regionalsettings.h"

using quorvane::RegionalSettings;

namespace {

// Feeds lconv-style values to RegionalSettings::fromLocaleConv and compares the whole
// RegionalSettings that comes back. The cases are rows of one table, so a new convention needs
// just one more row. A row's first text only labels a failure and no locale is looked up by it,
// which is why some rows carry a description there.
struct Case {
  const char* locale;
  RegionalSettings::LocaleConv conv;
  RegionalSettings expected;
};

// The last two expected numbers are the layouts for positive and negative amounts. The positive
// one is 0 for a symbol before and 1 for a symbol after, plus 2 with a space: de_DE has 0 and 1
// and gives 3. A space value of 2 counts as a space too, as the Kč row shows. CHAR_MAX, which
// means unspecified in lconv, leads to the defaults.
TEST(RegionalSettings, MapsLocaleConvToPatterns) {
  // lconv fields: decimal_point, thousands_sep, currency_symbol, p_cs_precedes,
  // p_sep_by_space, n_cs_precedes, n_sep_by_space, n_sign_posn.
  const Case cases[] = {
      {"C", {".", "", "", CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX, CHAR_MAX}, {".", ",", "$", 0, 0}},
      {"en_US", {".", ",", "$", 1, 0, 1, 0, 1}, {".", ",", "$", 0, 1}},
      {"en_US parentheses", {".", ",", "$", 1, 0, 1, 0, 0}, {".", ",", "$", 0, 0}},
      {"de_DE", {",", ".", "€", 0, 1, 0, 1, 1}, {",", ".", "€", 3, 8}},
      {"fr_FR", {",", "\u202f", "€", 0, 1, 0, 1, 1}, {",", "\u202f", "€", 3, 8}},
      {"nl_NL", {",", "", "€", 1, 1, 1, 1, 4}, {",", "", "€", 2, 12}},
      {"de_CH", {".", "'", "CHF", 1, 1, 1, 1, 4}, {".", "'", "CHF", 2, 12}},
      {"sign after", {".", ",", "kr", 0, 1, 0, 1, 2}, {".", ",", "kr", 3, 10}},
      {"sign before symbol, symbol after", {".", ",", "kr", 0, 0, 0, 0, 3}, {".", ",", "kr", 1, 6}},
      {"sign after symbol, symbol before", {".", ",", "R", 1, 0, 1, 0, 4}, {".", ",", "R", 0, 2}},
      {"sign after all, symbol before", {".", ",", "R", 1, 0, 1, 0, 2}, {".", ",", "R", 0, 3}},
      {"parentheses after, spaced", {".", ",", "zł", 0, 1, 0, 1, 0}, {".", ",", "zł", 3, 15}},
      {"parentheses before, spaced", {".", ",", "R$", 1, 1, 1, 1, 0}, {".", ",", "R$", 2, 14}},
      {"sign before all, symbol after, unspaced", {".", ",", "Ft", 0, 0, 0, 0, 1}, {".", ",", "Ft", 1, 5}},
      {"sign before symbol, spaced after", {".", ",", "Kč", 0, 2, 0, 2, 3}, {".", ",", "Kč", 3, 13}},
      {"sign before all, spaced before", {".", ",", "Rs", 1, 1, 1, 1, 1}, {".", ",", "Rs", 2, 9}},
      {"sign after all, spaced before", {".", ",", "Rs", 1, 1, 1, 1, 2}, {".", ",", "Rs", 2, 11}},
      {"sign after symbol, symbol after", {".", ",", "kr", 0, 0, 0, 0, 4}, {".", ",", "kr", 1, 7}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RegionalSettings::fromLocaleConv(c.conv), c.expected) << c.locale;
  }
}

}  // namespace
