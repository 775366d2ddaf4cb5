// SPDX-License-Identifier: MIT
#pragma once
// Direct access to the fields of an x87 extended value: the 64-bit significand
// (explicit integer bit) and the 15-bit exponent, cheaper than frexp/ldexp on
// the hot paths of storing and formatting.

#include <cstdint>
#include <cstring>

#include "extended.h"

namespace quorvane {

struct ExtendedBits {
  std::uint64_t significand = 0;
  int exponent = 0;  // unbiased: value = significand x 2^(exponent - 63)
  bool negative = false;
  bool special = false;  // infinity or NaN

  static constexpr int kBias = 16383;

  static ExtendedBits of(Extended value) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &value, 10);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, 8);
    std::uint16_t signExponent = 0;
    std::memcpy(&signExponent, raw + 8, 2);
    bits.negative = (signExponent & 0x8000) != 0;
    const int biased = signExponent & 0x7FFF;
    bits.special = biased == 0x7FFF;
    bits.exponent = biased - kBias;
    if (biased == 0) bits.exponent = 1 - kBias;  // denormal: no implicit scaling
    return bits;
  }

  // A normal value from a significand with its top bit set.
  static Extended make(std::uint64_t significand, int exponent, bool negative) {
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &significand, 8);
    const std::uint16_t signExponent = static_cast<std::uint16_t>((exponent + kBias) | (negative ? 0x8000 : 0));
    std::memcpy(raw + 8, &signExponent, 2);
    Extended value = 0;
    std::memcpy(&value, raw, sizeof(Extended));
    return value;
  }
};

}  // namespace quorvane
