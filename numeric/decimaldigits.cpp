#include "decimaldigits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

namespace {

constexpr int kMaxDigits = 18;
using u128 = unsigned __int128;

// Digits of m x 2^shift (m < 2^64) generated exactly with 128-bit integers;
// false where the value lies outside what 128 bits can hold.
bool ExactDigits(std::uint64_t m, int shift, std::string& out, int& exponent) {
  u128 integer = 0;
  u128 fraction = 0;  // numerator over 2^fracBits
  int fracBits = 0;
  if (shift >= 0) {
    if (shift > 63) return false;
    integer = static_cast<u128>(m) << shift;
  } else {
    fracBits = -shift;
    if (fracBits > 123) return false;  // fraction x 10 must stay below 2^127
    if (fracBits < 64) {
      integer = m >> fracBits;
      fraction = m & ((std::uint64_t{1} << fracBits) - 1);
    } else {
      fraction = m;
    }
  }
  const u128 fracMask = fracBits == 0 ? 0 : ((static_cast<u128>(1) << fracBits) - 1);

  char intText[48];
  int intLen = 0;
  while (integer != 0) {
    intText[intLen++] = static_cast<char>('0' + static_cast<int>(integer % 10));
    integer /= 10;
  }
  out.clear();
  for (int i = intLen - 1; i >= 0; --i) out.push_back(intText[i]);
  exponent = intLen;
  // Leading zeros of a pure fraction move into the exponent.
  const int wanted = kMaxDigits + 1;  // one more for the rounding
  while (fraction != 0 && static_cast<int>(out.size()) < wanted) {
    fraction *= 10;
    const int digit = static_cast<int>(fraction >> fracBits);
    fraction &= fracMask;
    if (out.empty() && digit == 0) {
      --exponent;
      continue;
    }
    out.push_back(static_cast<char>('0' + digit));
  }
  return true;
}

// Outside the 128-bit window: glibc's correctly rounded conversion, read back
// without depending on the decimal point of the current locale.
void PrintfDigits(Extended magnitude, std::string& out, int& exponent) {
  char text[80];
  std::snprintf(text, sizeof text, "%.*Le", kMaxDigits + 2, magnitude);
  out.clear();
  const char* p = text;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') out.push_back(*p);
  }
  exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
}

}  // namespace

DecimalDigits DecimalDigits::Of(Extended value) {
  DecimalDigits result;
  if (value == 0 || !std::isfinite(value)) return result;
  result.negative = std::signbit(value);
  const Extended magnitude = std::fabs(value);
  int binaryExponent = 0;
  const Extended fraction = std::frexp(magnitude, &binaryExponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  if (!ExactDigits(m, binaryExponent - 64, result.digits, result.exponent)) {
    PrintfDigits(magnitude, result.digits, result.exponent);
  }
  result.RoundTo(kMaxDigits);
  return result;
}

void DecimalDigits::RoundTo(int count) {
  if (count < 0) {
    digits.clear();
  } else if (static_cast<int>(digits.size()) > count) {
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
      int i = count - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) {
    negative = false;
    exponent = 0;
  }
}

}  // namespace quorvane
