// SPDX-License-Identifier: MIT
#include "sixbytereal.h"

#include "extendedbits.h"
#include "matherror.h"

namespace quorvane {

namespace {

constexpr int kBias = 129;
constexpr int kKeptBits = 40;  // implicit leading 1 plus 39 fraction bits
constexpr int kCutBits = 64 - kKeptBits;

enum class Fit { InRange, Above, NotANumber };

// The store in bit operations on the significand, without the packed
// layout: adding half of the last kept bit carries into the kept bits
// exactly when the cut bits round half up, and out of the top only for
// 40 ones, which leaves the next power of two.
Fit storeBits(Extended value, Extended& stored) noexcept {
  const ExtendedBits bits = ExtendedBits::of(value);
  if (bits.special) return (bits.significand << 1) ? Fit::NotANumber : Fit::Above;
  if (!(bits.significand >> 63)) {  // zero of either sign, denormals: +0
    stored = 0;
    return Fit::InRange;
  }
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kCutBits - 1);
  constexpr std::uint64_t kKeptMask = ~((std::uint64_t{1} << kCutBits) - 1);
  std::uint64_t significand = bits.significand + kHalf;
  int exponent = bits.exponent;
  if (significand < bits.significand) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  } else {
    significand &= kKeptMask;
  }
  const int biased = exponent + kBias;
  if (biased > 255) return Fit::Above;
  stored = biased <= 0 ? 0 : ExtendedBits::make(significand, exponent, bits.negative);
  return Fit::InRange;
}

}  // namespace

std::optional<SixByteReal::Narrowed> SixByteReal::narrowInRange(Extended value) noexcept {
  const ExtendedBits bits = ExtendedBits::of(value);
  if (bits.special) return std::nullopt;
  // Zero, whatever its sign, and denormal extended values, which lie far
  // below the six-byte range, are +0.
  if (!(bits.significand >> 63)) return Narrowed{};

  Narrowed n{bits.significand >> kCutBits, bits.exponent, bits.negative};
  n.kept += (bits.significand >> (kCutBits - 1)) & 1U;  // half up by magnitude
  if (n.kept >> kKeptBits) {                            // carry out of the top
    n.kept >>= 1;
    ++n.exponent;
  }
  const int biased = n.exponent + kBias;
  if (biased <= 0) return Narrowed{};  // below the range: +0
  if (biased > 255) return std::nullopt;
  return n;
}

SixByteReal::Narrowed SixByteReal::narrow(Extended value) {
  if (const std::optional<Narrowed> n = narrowInRange(value)) return *n;
  const ExtendedBits bits = ExtendedBits::of(value);
  if (bits.special && (bits.significand << 1)) throw EInvalidOp();  // NaN
  throw EOverflow();
}

SixByteReal::SixByteReal(Extended value) {
  const Narrowed n = narrow(value);
  if (n.kept == 0) return;
  bytes_[0] = static_cast<std::uint8_t>(n.exponent + kBias);
  for (int i = 1; i <= 5; ++i) bytes_[i] = static_cast<std::uint8_t>(n.kept >> (8 * (i - 1)));
  bytes_[5] &= 0x7F;  // the implicit bit makes room for the sign
  if (n.negative) bytes_[5] |= 0x80;
}

Extended SixByteReal::store(Extended value) {
  Extended stored = 0;
  switch (storeBits(value, stored)) {
    case Fit::InRange: return stored;
    case Fit::NotANumber: throw EInvalidOp();
    case Fit::Above: break;
  }
  throw EOverflow();
}

std::optional<Extended> SixByteReal::storeInRange(Extended value) noexcept {
  Extended stored = 0;
  if (storeBits(value, stored) != Fit::InRange) return std::nullopt;
  return stored;
}

SixByteReal SixByteReal::fromBytes(const Bytes& bytes) noexcept {
  SixByteReal result;
  result.bytes_ = bytes;
  return result;
}

Extended SixByteReal::value() const noexcept {
  if (bytes_[0] == 0) return 0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  fraction &= (std::uint64_t{1} << 39) - 1;
  const std::uint64_t significand = (fraction | (std::uint64_t{1} << 39)) << kCutBits;
  return ExtendedBits::make(significand, bytes_[0] - kBias, (bytes_[5] & 0x80) != 0);
}

}  // namespace quorvane
