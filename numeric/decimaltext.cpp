// SPDX-License-Identifier: MIT
#include "decimaltext.h"

#include <algorithm>
#include <limits>

#include "int128.h"

namespace quorvane {

namespace {

// Magnitudes are compared with this before the sign is applied, so negating the result cannot
// overflow; -2^63 itself is therefore refused too.
constexpr UInt128 kInt64Max = static_cast<UInt128>(std::numeric_limits<std::int64_t>::max());
// Exponents beyond this only ever give 0 cents or a value too large for
// 64 bits; clamping keeps the scale arithmetic far from overflow.
constexpr long long kExponentLimit = 1'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of `digits` as an integer, followed by `zeros` zeros; empty when
// the result does not fit below 2^127.
std::optional<UInt128> integerOf(std::string_view digits, long long zeros) {
  // 38 digits stay below 10^38, which is under 2^127. Testing the length first also keeps an
  // exponent near the clamp from running the loop below a million times.
  if (static_cast<long long>(digits.size()) + zeros > 38) return std::nullopt;
  UInt128 value = 0;
  for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
  for (long long i = 0; i < zeros; ++i) value *= 10;
  return value;
}

// Euclid's algorithm. toFraction() passes a denominator of at least 1, so the divisor it gets back
// is never zero.
UInt128 greatestCommonDivisor(UInt128 a, UInt128 b) {
  while (b != 0) {
    const UInt128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

}  // namespace

std::optional<DecimalText> DecimalText::parse(std::string_view text) {
  DecimalText number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative_ = text[i++] == '-';
  std::string digits;
  long long fractionDigits = 0;
  bool point = false;
  // A second point ends this loop, and the check for leftover text after the exponent then refuses
  // input such as "1.2.3".
  for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    digits += text[i];
    if (point) ++fractionDigits;
  }
  // Refuses an empty text, a lone sign or point, and an exponent without a number, as in "e5".
  if (digits.empty()) return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      // Clamping at each digit, not after the loop, keeps an exponent of any length from
      // overflowing.
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  const auto first = digits.find_first_not_of('0');
  // Zero keeps the default empty digits_ and scale_ 0 whatever its exponent, which is what
  // isZero() relies on.
  if (first == std::string::npos) {
    number.negative_ = false;  // -0 is 0
    return number;
  }
  const auto last = digits.find_last_not_of('0');
  number.digits_ = digits.substr(first, last - first + 1);
  // Each fraction digit lowers the power of ten and each trailing zero cut off raises it.
  // "12.500e1" has digits 12500, so the scale is 1 - 3 + 2 = 0 and the value is 125.
  number.scale_ = exponent - fractionDigits + static_cast<long long>(digits.size() - 1 - last);
  return number;
}

std::optional<std::int64_t> DecimalText::toCents() const {
  if (isZero()) return 0;
  const long long shift = scale_ + 2;  // value in cents = digits_ x 10^shift
  UInt128 magnitude = 0;
  if (shift >= 0) {
    const auto whole = integerOf(digits_, shift);
    if (!whole) return std::nullopt;
    magnitude = *whole;
  } else {
    // Cut the digits after the cent; the first one cut decides, since a half
    // is away from zero and digits_ ends in a non-zero digit.
    const long long kept = static_cast<long long>(digits_.size()) + shift;
    // A negative count means that the value is below a tenth of a cent. At exactly 0 the first
    // digit still decides: 0.005 has no digits kept and becomes 1 cent.
    if (kept < 0) return 0;
    const auto whole = integerOf(std::string_view(digits_).substr(0, kept), 0);
    if (!whole) return std::nullopt;
    // For -2.345 the shift is -1 and three digits are kept: 234, raised to 235 by the 5, and -235
    // once the sign is back.
    magnitude = *whole + (digits_[kept] >= '5' ? 1 : 0);
  }
  if (magnitude > kInt64Max) return std::nullopt;
  const auto cents = static_cast<std::int64_t>(magnitude);
  return negative_ ? -cents : cents;
}

std::optional<DecimalText::Fraction> DecimalText::toFraction() const {
  if (isZero()) return Fraction{};
  // At most one of the two gets zeros appended, by the sign of the scale: 8.75 starts as 875/100
  // and is reduced by 25 to 35/4.
  const auto numerator = integerOf(digits_, scale_ > 0 ? scale_ : 0);
  const auto denominator = integerOf("1", scale_ < 0 ? -scale_ : 0);
  if (!numerator || !denominator) return std::nullopt;
  const UInt128 divisor = greatestCommonDivisor(*numerator, *denominator);
  const UInt128 n = *numerator / divisor;
  const UInt128 d = *denominator / divisor;
  // Tested after the reduction, so a fraction whose unreduced parts are too large can still fit.
  if (n > kInt64Max || d > kInt64Max) return std::nullopt;
  const auto signedNumerator = static_cast<std::int64_t>(n);
  return Fraction{negative_ ? -signedNumerator : signedNumerator, static_cast<std::int64_t>(d)};
}

std::string DecimalText::plainText() const {
  if (isZero()) return "0";
  std::string text = negative_ ? "-" : "";
  const long long length = static_cast<long long>(digits_.size());
  if (scale_ >= 0) {
    text += digits_;
    text.append(static_cast<std::size_t>(scale_), '0');
  } else if (-scale_ >= length) {
    text += "0.";
    text.append(static_cast<std::size_t>(-scale_ - length), '0');
    text += digits_;
  } else {
    text += digits_.substr(0, length + scale_);
    text += '.';
    text += digits_.substr(length + scale_);
  }
  return text;
}

// A reduced fraction whose denominator has no prime factor but 2 and 5 has a
// finite decimal text; a denominator dividing 10^n needs n decimals.
std::optional<std::string> DecimalText::decimal(Fraction fraction, std::string_view separator) {
  int decimals = 0;
  Int128 power = 1;
  // Finds the smallest power of ten the denominator divides, 100 for 35/4. The limit of 36 keeps
  // the power within Int128, so a denominator such as 2^40, which needs 40 decimals, also gives no
  // decimal text. The denominator must not be zero.
  for (; power % fraction.denominator != 0 && decimals < 36; power *= 10) ++decimals;
  Int128 scaled = 0;
  if (power % fraction.denominator != 0 ||
      __builtin_mul_overflow(static_cast<Int128>(fraction.numerator), power / fraction.denominator, &scaled)) {
    return std::nullopt;
  }
  std::string digits;
  // Writes at least one digit more than the decimals, so that something stands before the
  // separator: 1/20 scales to 5 with two decimals, is written as "005" and becomes "0.05".
  for (Int128 rest = scaled < 0 ? -scaled : scaled; rest != 0 || digits.size() <= static_cast<std::size_t>(decimals);
       rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), separator);
  return scaled < 0 ? "-" + digits : digits;
}

std::string DecimalText::text(Fraction fraction, std::string_view separator) {
  if (auto shown = decimal(fraction, separator)) return *shown;
  return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

}  // namespace quorvane
