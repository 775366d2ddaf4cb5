// SPDX-License-Identifier: MIT
#pragma once
// The user's number and currency notation, read once at start-up and passed by
// value to everything that formats or parses numbers.

#include <string>

namespace quorvane {

struct RegionalSettings {
  std::string decimalSeparator = ".";
  std::string thousandsSeparator = ",";
  std::string currencySymbol = "$";
  int positiveCurrencyPattern = 0;  // 0 "$*", 1 "*$", 2 "$ *", 3 "* $"
  int negativeCurrencyPattern = 0;  // 0 "($*)" ... 15 "(* $)"

  static RegionalSettings unitedStates() { return {}; }

  // The fields of the C library's lconv that the mapping needs, as plain
  // values so that the mapping can be tested without installed locales.
  struct LocaleConv {
    std::string decimal_point;
    std::string thousands_sep;
    std::string currency_symbol;
    char p_cs_precedes = 1;
    char p_sep_by_space = 0;
    char n_cs_precedes = 1;
    char n_sep_by_space = 0;
    char n_sign_posn = 1;
  };
  static RegionalSettings fromLocaleConv(const LocaleConv& lc);
  // Reads localeconv() of the current C locale (call setlocale first).
  static RegionalSettings fromCurrentLocale();

  friend bool operator==(const RegionalSettings&, const RegionalSettings&) = default;
};

}  // namespace quorvane
