#include "formatnumber.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "decimaldigits.h"

namespace quorvane {

namespace {

// Placement of symbol ($) and number (*) by the regional pattern numbers.
constexpr std::array<std::string_view, 4> kPositivePatterns = {"$*", "*$", "$ *", "* $"};
constexpr std::array<std::string_view, 16> kNegativePatterns = {
    "($*)", "-$*", "$-*", "$*-", "(*$)", "-*$", "*-$", "*$-",
    "-* $", "-$ *", "* $-", "$ *-", "$ -*", "*- $", "($ *)", "(* $)"};

// Texts are assembled in place: the table converts 95 numbers per build.
class Text {
 public:
  void Add(char c) { text_.push_back(c); }
  void Add(std::string_view s) { text_.append(s); }
  void Zeros(int n) {
    if (n > 0) text_.append(static_cast<std::size_t>(n), '0');
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

void Scientific(Text& out, const DecimalDigits& d, const RegionalSettings& rs) {
  const std::string_view digits = d.View();
  out.Add(digits[0]);
  if (d.count > 1) {
    out.Add(rs.decimalSeparator);
    out.Add(digits.substr(1));
  }
  out.Add('E');
  out.Add(std::to_string(d.exponent - 1));  // a minus sign only, never a plus
}

std::string General(const DecimalDigits& d, int precision, const RegionalSettings& rs) {
  if (d.IsZero()) return "0";
  Text out;
  if (d.negative) out.Add('-');
  const std::string_view digits = d.View();
  if (d.exponent < -3 || d.exponent > precision) {
    Scientific(out, d, rs);
  } else if (d.exponent <= 0) {
    out.Add('0');
    out.Add(rs.decimalSeparator);
    out.Zeros(-d.exponent);
    out.Add(digits);
  } else if (d.count <= d.exponent) {
    out.Add(digits);
    out.Zeros(d.exponent - d.count);
  } else {
    out.Add(digits.substr(0, d.exponent));
    out.Add(rs.decimalSeparator);
    out.Add(digits.substr(d.exponent));
  }
  return out.Take();
}

// The digit of 10^(exponent - 1 - index), zero beyond the kept digits.
char DigitAt(const DecimalDigits& d, int index) {
  return (index >= 0 && index < d.count) ? d.digits[index] : '0';
}

// Integer digits, grouped by threes from the separator when `group` is set,
// then `decimals` fraction digits.
void Number(Text& out, const DecimalDigits& d, int decimals, const RegionalSettings& rs,
            bool group) {
  if (d.exponent <= 0) {
    out.Add('0');
  } else {
    for (int i = 0; i < d.exponent; ++i) {
      if (group && i > 0 && (d.exponent - i) % 3 == 0) out.Add(rs.thousandsSeparator);
      out.Add(DigitAt(d, i));
    }
  }
  if (decimals <= 0) return;
  out.Add(rs.decimalSeparator);
  for (int position = 1; position <= decimals; ++position) {
    out.Add(DigitAt(d, d.exponent + position - 1));
  }
}

std::string Fixed(const DecimalDigits& d, int decimals, const RegionalSettings& rs) {
  Text out;
  if (d.negative) out.Add('-');
  Number(out, d, decimals, rs, false);
  return out.Take();
}

std::string Currency(const DecimalDigits& d, int decimals, const RegionalSettings& rs) {
  const std::string_view pattern =
      d.negative ? kNegativePatterns[std::clamp(rs.negativeCurrencyPattern, 0, 15)]
                 : kPositivePatterns[std::clamp(rs.positiveCurrencyPattern, 0, 3)];
  Text out;
  for (const char c : pattern) {
    if (c == '$') {
      out.Add(rs.currencySymbol);
    } else if (c == '*') {
      Number(out, d, decimals, rs, true);
    } else {
      out.Add(c);
    }
  }
  return out.Take();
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
