// SPDX-License-Identifier: MIT
#pragma once
// A number read exactly from its decimal text: sign, significant digits and a
// power of ten. Amounts and rates of a payment schedule are taken from here so
// that no binary fraction ever stands between the text and the cents.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class DecimalText {
 public:
  // The exact value numerator / denominator, reduced, the denominator > 0.
  struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
  };

  // Reads [+|-]digits[.digits][e|E[+|-]digits] with at least one digit before
  // the exponent ("8.333", ".5", "1e6"); nothing else, no spaces, no grouping.
  static std::optional<DecimalText> parse(std::string_view text);

  // Rounded to whole cents, halves away from zero; empty beyond 64 bits.
  std::optional<std::int64_t> toCents() const;
  // Empty when the reduced numerator or denominator needs more than 64 bits.
  std::optional<Fraction> toFraction() const;
  // Shortest plain notation with "." before the decimals: "8.333", "-0.5".
  std::string plainText() const;

  // The decimal text of a fraction, with `separator` before the decimals
  // ("8.75", "-0.5"); empty when it has none, as 1/3.
  static std::optional<std::string> decimal(Fraction fraction, std::string_view separator = ".");
  // That text, or "numerator/denominator" where there is none.
  static std::string text(Fraction fraction, std::string_view separator = ".");

  bool isZero() const { return digits_.empty(); }
  // From the first digit that is not zero to the last: 3 for 0.0125e3.
  long long significantDigits() const { return static_cast<long long>(digits_.size()); }
  // Digits after the point when written out without an exponent: 4 for 0.0125.
  long long decimals() const { return scale_ < 0 ? -scale_ : 0; }
  // Digits before the point when written out: 2 for 12.5, 0 below 1.
  long long wholeDigits() const { return std::max(0LL, static_cast<long long>(digits_.size()) + scale_); }
  bool isNegative() const { return negative_; }

 private:
  bool negative_ = false;
  std::string digits_;   // no leading or trailing zeros; empty for zero
  long long scale_ = 0;  // value = digits_ x 10^scale_
};

}  // namespace quorvane
