// SPDX-License-Identifier: MIT
#include "formatnumber.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "decimaldigits.h"

namespace quorvane {

namespace {

// Placement of symbol ($) and number (*) by the regional pattern numbers.
constexpr std::array<std::string_view, 4> kPositivePatterns = {"$*", "*$", "$ *", "* $"};
// Signs and parentheses are literal characters that currency() copies, which is why number() never
// writes a sign.
constexpr std::array<std::string_view, 16> kNegativePatterns = {"($*)", "-$*",  "$-*",   "$*-",  "(*$)", "-*$",
                                                                "*-$",  "*$-",  "-* $",  "-$ *", "* $-", "$ *-",
                                                                "$ -*", "*- $", "($ *)", "(* $)"};

// Texts are assembled in place at the end of the caller's string: the table
// converts 95 numbers per build.
class text {
 public:
  // Keeps a reference, so the caller's string must outlive this object; what it already holds
  // stays in front.
  explicit text(std::string& out) : text_(out) {}
  void add(char c) { text_.push_back(c); }
  void add(std::string_view s) { text_.append(s); }
  void zeros(int n) {
    if (n > 0) text_.append(static_cast<std::size_t>(n), '0');
  }
  // Room for n more characters, to be written through the pointer.
  char* extend(std::size_t n) {
    const std::size_t size = text_.size();
    text_.resize(size + n);
    // Taken after the resize, which may move the buffer; the pointer holds only until the string
    // next changes.
    return text_.data() + size;
  }

 private:
  std::string& text_;
};

// Needs at least one digit and leaves the sign to general().
void scientific(text& out, const DecimalDigits& d, const RegionalSettings& rs) {
  const std::string_view digits = d.view();
  out.add(digits[0]);
  if (d.count > 1) {
    out.add(rs.decimalSeparator);
    out.add(digits.substr(1));
  }
  out.add('E');
  // The stored exponent puts the point before the first digit, and this notation puts it after:
  // 1250 is 0.125 x 10^4 and comes out as 1.25E3.
  out.add(std::to_string(d.exponent - 1));  // a minus sign only, never a plus
}

void general(text& out, const DecimalDigits& d, int precision, const RegionalSettings& rs) {
  if (d.isZero()) {
    out.add('0');
    return;
  }
  if (d.negative) out.add('-');
  const std::string_view digits = d.view();
  // 0.0001 has exponent -3 and is still written out, while 0.00001 has -4 and becomes 1E-5.
  if (d.exponent < -3 || d.exponent > precision) {
    scientific(out, d, rs);
  } else if (d.exponent <= 0) {
    out.add('0');
    out.add(rs.decimalSeparator);
    out.zeros(-d.exponent);
    out.add(digits);
  } else if (d.count <= d.exponent) {
    out.add(digits);
    out.zeros(d.exponent - d.count);
  } else {
    out.add(digits.substr(0, d.exponent));
    out.add(rs.decimalSeparator);
    out.add(digits.substr(d.exponent));
  }
}

// The digit of 10^(exponent - 1 - index), zero beyond the kept digits.
char digitAt(const DecimalDigits& d, int index) { return (index >= 0 && index < d.count) ? d.digits[index] : '0'; }

char* put(char* at, std::string_view s) {
  std::memcpy(at, s.data(), s.size());
  return at + s.size();
}

// Integer digits, grouped by threes from the separator when `group` is set,
// then `decimals` fraction digits; measured first and written in one piece.
void number(text& out, const DecimalDigits& d, int decimals, const RegionalSettings& rs, bool group) {
  const int integers = std::max(d.exponent, 1);
  // One separator for each full group of three after the first digit: 6 integer digits need 1 and
  // 7 need 2.
  const int separators = group && d.exponent > 0 ? (d.exponent - 1) / 3 : 0;
  const std::string_view thousands = rs.thousandsSeparator;
  const std::string_view point = rs.decimalSeparator;
  // Must match exactly what is written below, since the writes through the pointer are not checked
  // against the length.
  const std::size_t length = static_cast<std::size_t>(integers) + separators * thousands.size() +
                             (decimals > 0 ? point.size() + static_cast<std::size_t>(decimals) : 0);
  char* at = out.extend(length);
  if (d.exponent <= 0) {
    *at++ = '0';
  } else {
    for (int i = 0; i < d.exponent; ++i) {
      // Separators go where a multiple of three digits remains: with 7 digits, before indexes 1
      // and 4.
      if (separators > 0 && i > 0 && (d.exponent - i) % 3 == 0) at = put(at, thousands);
      *at++ = digitAt(d, i);
    }
  }
  if (decimals <= 0) return;
  at = put(at, point);
  // For values below 0.1 the index starts negative and digitAt() supplies the zeros: 0.05 has
  // exponent -1, so index -1 gives 0 and index 0 gives 5.
  for (int position = 1; position <= decimals; ++position) *at++ = digitAt(d, d.exponent + position - 1);
}

void fixed(text& out, const DecimalDigits& d, int decimals, const RegionalSettings& rs) {
  // Rounding to zero has already cleared the sign, so -0.001 at two decimals is written without a
  // minus.
  if (d.negative) out.add('-');
  number(out, d, decimals, rs, false);
}

void currency(text& out, const DecimalDigits& d, int decimals, const RegionalSettings& rs) {
  // The pattern follows the sign after rounding. Clamping keeps an out-of-range setting inside the
  // tables.
  const std::string_view pattern = d.negative ? kNegativePatterns[std::clamp(rs.negativeCurrencyPattern, 0, 15)]
                                              : kPositivePatterns[std::clamp(rs.positiveCurrencyPattern, 0, 3)];
  for (const char c : pattern) {
    if (c == '$') {
      out.add(rs.currencySymbol);
    } else if (c == '*') {
      number(out, d, decimals, rs, true);
    } else {
      out.add(c);
    }
  }
}

}  // namespace

void appendNumber(std::string& to, Extended value, FloatFormat format, int precision, int decimals,
                  const RegionalSettings& regional) {
  precision = std::clamp(precision, 2, 18);
  decimals = std::clamp(decimals, 0, 18);
  DecimalDigits d = DecimalDigits::of(value);
  text out(to);
  if (format == FloatFormat::General) {
    d.roundTo(precision);
    general(out, d, precision, regional);
    return;
  }
  // Keeps the digits down to the last decimal shown, but no more than the precision: 1234.567 at
  // two decimals keeps 4 + 2 = 6 digits. For small values the count can reach 0, where 0.004
  // becomes zero and 0.006 carries up to 0.01.
  if (!d.isZero()) d.roundTo(std::min(d.exponent + decimals, precision));
  // Tested after rounding, since a carry can lengthen the integer part: 99.96 at precision 2
  // becomes 100, with exponent 3, and general() writes 1E2.
  if (d.exponent > precision) {
    general(out, d, precision, regional);
  } else if (format == FloatFormat::Fixed) {
    fixed(out, d, decimals, regional);
  } else {
    currency(out, d, decimals, regional);
  }
}

std::string formatNumber(Extended value, FloatFormat format, int precision, int decimals,
                         const RegionalSettings& regional) {
  std::string out;
  appendNumber(out, value, format, precision, decimals, regional);
  return out;
}

}  // namespace quorvane
