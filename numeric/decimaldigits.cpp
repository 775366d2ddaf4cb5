// SPDX-License-Identifier: MIT
#include "decimaldigits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extendedbits.h"
#include "int128.h"

namespace quorvane {

namespace {

struct Parts {
  std::uint64_t significand;  // 64 bits, top bit set
  int shift;                  // value = significand x 2^shift
};

Parts decompose(Extended magnitude) {
  const ExtendedBits bits = ExtendedBits::of(magnitude);
  return {bits.significand, bits.exponent - 63};
}

constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000,
                                          10000000000000000000U};

// "00".."99": two digits per division.
constexpr auto kPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The last `count` digits of a value below 10^8, leading zeros included.
void writeSmall(char* out, std::uint32_t value, int count) {
  for (; count >= 2; count -= 2) {
    std::memcpy(out + count - 2, &kPairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (count == 1) out[0] = static_cast<char>('0' + value % 10);
}

// The last `count` digits of value, leading zeros included; the digits
// below 10^8 and those above are independent halves.
void writeDigits(char* out, std::uint64_t value, int count) {
  if (count > 16) {
    writeSmall(out, static_cast<std::uint32_t>(value / kPowersOfTen[16]), count - 16);
    value %= kPowersOfTen[16];
    out += count - 16;
    count = 16;
  }
  if (count > 8) {
    writeSmall(out, static_cast<std::uint32_t>(value / kPowersOfTen[8]), count - 8);
    writeSmall(out + count - 8, static_cast<std::uint32_t>(value % kPowersOfTen[8]), 8);
  } else {
    writeSmall(out, static_cast<std::uint32_t>(value), count);
  }
}

// Appends the digits of an integer below 2^64, most significant first.
void appendInteger(DecimalDigits& d, std::uint64_t integer) {
  int length = 0;
  while (length < 20 && integer >= kPowersOfTen[length]) ++length;
  writeDigits(d.digits + d.count, integer, length);
  d.count += length;
  d.exponent = d.count;
}

// Appends fraction digits (fraction / 2^bits) until 19 significant digits
// stand; leading zeros of a pure fraction lower the exponent instead.
template <typename Word>
void appendFraction(DecimalDigits& d, Word fraction, int bits) {
  const Word mask = (Word{1} << bits) - 1;
  while (fraction != 0 && d.count <= DecimalDigits::kMaxDigits) {
    fraction *= 10;
    const int digit = static_cast<int>(fraction >> bits);
    fraction &= mask;
    if (d.count == 0 && digit == 0) {
      --d.exponent;
    } else {
      d.digits[d.count++] = static_cast<char>('0' + digit);
    }
  }
}

// The first `count` digits of fraction / 2^bits (fraction below 2^64, bits
// at most 64), leading zeros included, in one multiplication by 10^count.
void appendFractionDigits(DecimalDigits& d, std::uint64_t fraction, int bits, int count) {
  // fraction x 10^19 stays below 2^128.
  const auto chunk = static_cast<std::uint64_t>((UInt128{fraction} * kPowersOfTen[count]) >> bits);
  writeDigits(d.digits + d.count, chunk, count);
  d.count += count;
}

// Exact digits with machine integers; false outside what they can hold
// (below about 4e-19 or from 2^64 on).
bool exactDigits(const Parts& p, DecimalDigits& d) {
  if (p.shift >= 0) return false;
  const int bits = -p.shift;
  if (bits > 123) return false;  // fraction x 10 must stay below 2^127
  if (bits < 64) appendInteger(d, p.significand >> bits);
  const std::uint64_t low = bits < 64 ? p.significand & ((std::uint64_t{1} << bits) - 1) : p.significand;
  if (bits <= 64) {
    // From 0.5 on the first digit is not a zero, so the 19 significant
    // digits are the first 19 - count of the fraction.
    if (low != 0 && d.count <= DecimalDigits::kMaxDigits) {
      appendFractionDigits(d, low, bits, DecimalDigits::kMaxDigits + 1 - d.count);
    }
  } else {
    appendFraction<UInt128>(d, low, bits);
  }
  return true;
}

// Elsewhere glibc's correctly rounded conversion, read back without
// depending on the decimal point of the current locale.
void printfDigits(Extended magnitude, DecimalDigits& d) {
  char text[80];
  std::snprintf(text, sizeof text, "%.*Le", DecimalDigits::kMaxDigits + 2, magnitude);
  const char* p = text;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
  }
  d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
}

}  // namespace

DecimalDigits DecimalDigits::of(Extended value) {
  DecimalDigits d;
  if (value == 0 || !std::isfinite(value)) return d;
  d.negative = std::signbit(value);
  const Extended magnitude = std::fabs(value);
  if (!exactDigits(decompose(magnitude), d)) {
    d = DecimalDigits();
    d.negative = std::signbit(value);
    printfDigits(magnitude, d);
  }
  d.roundTo(kMaxDigits);
  return d;
}

void DecimalDigits::roundTo(int keep) {
  if (keep < 0) {
    count = 0;
  } else if (count > keep) {
    const bool up = digits[keep] >= '5';
    count = keep;
    if (up) {
      int i = count - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        std::memmove(digits + 1, digits, count);
        digits[0] = '1';
        ++count;
        ++exponent;
      }
    }
  }
  while (count > 0 && digits[count - 1] == '0') --count;
  if (count == 0) {
    negative = false;
    exponent = 0;
  }
}

}  // namespace quorvane
