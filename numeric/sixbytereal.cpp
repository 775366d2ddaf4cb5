#include "sixbytereal.h"

#include <cmath>

#include "matherror.h"

namespace quorvane {

namespace {

constexpr int kBias = 129;
constexpr int kKeptBits = 40;  // implicit leading 1 plus 39 fraction bits
constexpr int kCutBits = 64 - kKeptBits;

}  // namespace

SixByteReal::SixByteReal(Extended value) {
  if (std::isnan(value)) throw EInvalidOp();
  if (std::isinf(value)) throw EOverflow();
  if (value == 0) return;  // +0, whatever the sign

  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  // The full 64-bit significand, exact: fraction has at most 64 bits.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  std::uint64_t kept = significand >> kCutBits;
  kept += (significand >> (kCutBits - 1)) & 1U;  // half up by magnitude
  int biased = exponent - 1 + kBias;
  if (kept >> kKeptBits) {  // carry out of the top
    kept >>= 1;
    ++biased;
  }
  if (biased <= 0) return;  // below the range: +0
  if (biased > 255) throw EOverflow();

  bytes_[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) {
    bytes_[i] = static_cast<std::uint8_t>(kept >> (8 * (i - 1)));
  }
  bytes_[5] &= 0x7F;  // drop the implicit bit, make room for the sign
  if (std::signbit(value)) bytes_[5] |= 0x80;
}

SixByteReal SixByteReal::FromBytes(const Bytes& bytes) noexcept {
  SixByteReal result;
  result.bytes_ = bytes;
  return result;
}

Extended SixByteReal::Value() const noexcept {
  if (bytes_[0] == 0) return 0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  fraction &= (std::uint64_t{1} << 39) - 1;
  const std::uint64_t significand = fraction | (std::uint64_t{1} << 39);
  const Extended magnitude =
      std::ldexp(static_cast<Extended>(significand), bytes_[0] - kBias - 39);
  return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace quorvane
