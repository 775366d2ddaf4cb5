// SPDX-License-Identifier: MIT
#include "regionalsettings.h"

#include <clocale>

namespace quorvane {

namespace {

int positivePattern(char precedes, char sepBySpace) {
  const bool before = precedes != 0;  // CHAR_MAX (unspecified) counts as before
  // Only 1 and 2 ask for a space; 0 and the unspecified CHAR_MAX do not. A symbol after the number
  // with a value of 1 thus gives 3, "* $".
  const bool space = sepBySpace == 1 || sepBySpace == 2;
  if (before) return space ? 2 : 0;
  return space ? 3 : 1;
}

// lconv describes where the sign goes (n_sign_posn 0 parentheses, 1 before
// everything, 2 after everything, 3 right before the symbol, 4 right after
// it); the pattern numbers spell out the same placements.
int negativePattern(char precedes, char sepBySpace, char signPosn) {
  const bool before = precedes != 0;
  const bool space = sepBySpace == 1 || sepBySpace == 2;
  // An unspecified position such as CHAR_MAX falls back to 1, which also keeps the table index
  // within 0 to 4.
  const int posn = (signPosn >= 0 && signPosn <= 4) ? signPosn : 1;
  // Rows go by sign position, columns by space or none. Rows 1 and 3 agree here because a leading
  // symbol makes both positions the same; after the number, rows 2 and 4 agree likewise.
  static constexpr int kBefore[5][2] = {{0, 14}, {1, 9}, {3, 11}, {1, 9}, {2, 12}};
  static constexpr int kAfter[5][2] = {{4, 15}, {5, 8}, {7, 10}, {6, 13}, {7, 10}};
  return before ? kBefore[posn][space] : kAfter[posn][space];
}

}  // namespace

RegionalSettings RegionalSettings::fromLocaleConv(const LocaleConv& lc) {
  // Without a symbol, as in the "C" locale, the separators given are dropped too.
  if (lc.currency_symbol.empty()) return unitedStates();
  RegionalSettings rs;
  rs.decimalSeparator = lc.decimal_point.empty() ? "." : lc.decimal_point;
  rs.thousandsSeparator = lc.thousands_sep;
  rs.currencySymbol = lc.currency_symbol;
  rs.positiveCurrencyPattern = positivePattern(lc.p_cs_precedes, lc.p_sep_by_space);
  rs.negativeCurrencyPattern = negativePattern(lc.n_cs_precedes, lc.n_sep_by_space, lc.n_sign_posn);
  return rs;
}

RegionalSettings RegionalSettings::fromCurrentLocale() {
  // The C library owns this struct and later locale calls may overwrite it, so the texts are
  // copied out at once.
  const lconv* conv = std::localeconv();
  LocaleConv lc;
  lc.decimal_point = conv->decimal_point ? conv->decimal_point : "";
  lc.thousands_sep = conv->thousands_sep ? conv->thousands_sep : "";
  lc.currency_symbol = conv->currency_symbol ? conv->currency_symbol : "";
  lc.p_cs_precedes = conv->p_cs_precedes;
  lc.p_sep_by_space = conv->p_sep_by_space;
  lc.n_cs_precedes = conv->n_cs_precedes;
  lc.n_sep_by_space = conv->n_sep_by_space;
  lc.n_sign_posn = conv->n_sign_posn;
  return fromLocaleConv(lc);
}

}  // namespace quorvane
