#include "formatnumber.h"

#include <algorithm>
#include <array>

#include "decimaldigits.h"

namespace quorvane {

namespace {

// Placement of symbol ($) and number (*) by the regional pattern numbers.
constexpr std::array<const char*, 4> kPositivePatterns = {"$*", "*$", "$ *", "* $"};
constexpr std::array<const char*, 16> kNegativePatterns = {
    "($*)", "-$*", "$-*", "$*-", "(*$)", "-*$", "*-$", "*$-",
    "-* $", "-$ *", "* $-", "$ *-", "$ -*", "*- $", "($ *)", "(* $)"};

std::string Scientific(const DecimalDigits& d, const RegionalSettings& rs) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += rs.decimalSeparator + d.digits.substr(1);
  text += 'E';
  text += std::to_string(d.exponent - 1);  // a minus sign only, never a plus
  return text;
}

std::string General(const DecimalDigits& d, int precision, const RegionalSettings& rs) {
  if (d.IsZero()) return "0";
  std::string text = d.negative ? "-" : "";
  if (d.exponent < -3 || d.exponent > precision) return text + Scientific(d, rs);
  const int length = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    text += '0' + rs.decimalSeparator + std::string(-d.exponent, '0') + d.digits;
    return text;
  }
  if (length <= d.exponent) return text + d.digits + std::string(d.exponent - length, '0');
  return text + d.digits.substr(0, d.exponent) + rs.decimalSeparator + d.digits.substr(d.exponent);
}

std::string IntegerPart(const DecimalDigits& d) {
  if (d.exponent <= 0) return "0";
  std::string integer = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.exponent));
  integer.append(d.exponent - integer.size(), '0');
  return integer;
}

std::string FractionPart(const DecimalDigits& d, int decimals) {
  std::string fraction;
  for (int position = 1; position <= decimals; ++position) {
    const int index = d.exponent + position - 1;  // digit index of 10^-position
    fraction += (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[index] : '0';
  }
  return fraction;
}

std::string Grouped(const std::string& integer, const std::string& separator) {
  std::string text;
  const int length = static_cast<int>(integer.size());
  for (int i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) text += separator;
    text += integer[i];
  }
  return text;
}

std::string Fixed(const DecimalDigits& d, int decimals, const RegionalSettings& rs) {
  std::string text = d.negative ? "-" : "";
  text += IntegerPart(d);
  if (decimals > 0) text += rs.decimalSeparator + FractionPart(d, decimals);
  return text;
}

std::string Currency(const DecimalDigits& d, int decimals, const RegionalSettings& rs) {
  std::string number = Grouped(IntegerPart(d), rs.thousandsSeparator);
  if (decimals > 0) number += rs.decimalSeparator + FractionPart(d, decimals);
  const char* pattern =
      d.negative ? kNegativePatterns[std::clamp(rs.negativeCurrencyPattern, 0, 15)]
                 : kPositivePatterns[std::clamp(rs.positiveCurrencyPattern, 0, 3)];
  std::string text;
  for (const char* p = pattern; *p; ++p) {
    if (*p == '$') {
      text += rs.currencySymbol;
    } else if (*p == '*') {
      text += number;
    } else {
      text += *p;
    }
  }
  return text;
}

}  // namespace

std::string FormatNumber(Extended value, FloatFormat format, int precision, int decimals,
                         const RegionalSettings& regional) {
  precision = std::clamp(precision, 2, 18);
  decimals = std::clamp(decimals, 0, 18);
  DecimalDigits d = DecimalDigits::Of(value);
  if (format == FloatFormat::General) {
    d.RoundTo(precision);
    return General(d, precision, regional);
  }
  if (!d.IsZero()) d.RoundTo(std::min(d.exponent + decimals, precision));
  if (d.exponent > precision) return General(d, precision, regional);
  return format == FloatFormat::Fixed ? Fixed(d, decimals, regional)
                                      : Currency(d, decimals, regional);
}

}  // namespace quorvane
