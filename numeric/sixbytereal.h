// SPDX-License-Identifier: MIT
#pragma once
// The six-byte real of every amount, rate and term. Values are held in this
// layout only; arithmetic is done on the exact widening to long double, and a
// result is narrowed (rounded to 40 significant bits) each time it is stored.

#include <array>
#include <cstdint>
#include <optional>

#include "extended.h"
#include "extendedbits.h"

namespace quorvane {

class SixByteReal {
 public:
  // Byte 0: exponent biased by 129 (0 means zero). Bytes 1..5: 39 fraction
  // bits, least significant byte first; the top bit of byte 5 is the sign.
  using Bytes = std::array<std::uint8_t, 6>;

  constexpr SixByteReal() = default;
  // Narrows: rounds half up by magnitude to 40 bits, flushes values below the
  // range to +0 and raises EOverflow above it (also for infinities; NaN
  // raises EInvalidOp).
  explicit SixByteReal(Extended value);

  static SixByteReal fromBytes(const Bytes& bytes) noexcept;
  const Bytes& toBytes() const noexcept { return bytes_; }

  // Exact widening.
  Extended value() const noexcept;
  bool isZero() const noexcept { return bytes_[0] == 0; }

  // Narrow and widen in one step: the value a store leaves behind. The same
  // rounding as the constructor, without packing the bytes: every formula
  // stores several times per table cell.
  static Extended store(Extended value);
  // The same store, or nothing where store() would raise (values beyond the
  // range, infinities, NaN): for formulas that choose another way of
  // computing a value that does not fit, without an exception per cell.
  static std::optional<Extended> storeInRange(Extended value) noexcept;
  // Whether every value within `relativeError` of `value` (a normal value
  // or zero) stores as `value` does: where a cheap approximation of a
  // result is known to be that close, its store is the result's.
  static bool storesAlike(Extended value, double relativeError) noexcept {
    return storesAlike(ExtendedBits::of(value), relativeError);
  }
  static bool storesAlike(const ExtendedBits& bits, double relativeError) noexcept;

 private:
  struct Narrowed {
    std::uint64_t kept = 0;  // 40 bits, the top one set; 0 for +0
    int exponent = 0;        // unbiased, as in ExtendedBits
    bool negative = false;
  };
  static Narrowed narrow(Extended value);
  // Nothing for NaN, infinities and values above the range.
  static std::optional<Narrowed> narrowInRange(Extended value) noexcept;

  Bytes bytes_{};
};

inline bool SixByteReal::storesAlike(const ExtendedBits& bits, double relativeError) noexcept {
  if (bits.special) return false;
  if (!(bits.significand >> 63)) return bits.significand == 0;  // zero, or a denormal
  // The cut bits' distance from half of the last kept bit, in units of the
  // last of the 64, against the error in the same units (below 2^64 of them
  // for a significand below 2^64), twice over for a value on the other side
  // of a power of two, where the units halve.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 23;
  const std::uint64_t cut = bits.significand & (2 * kHalf - 1);
  const double distance = static_cast<double>(cut > kHalf ? cut - kHalf : kHalf - cut);
  return relativeError * 0x1p65 < distance;
}

}  // namespace quorvane
