// SPDX-License-Identifier: MIT
#include "sixbytereal.h"

#include "extendedbits.h"
#include "matherror.h"

namespace quorvane {

namespace {

constexpr int kBias = 129;
constexpr int kKeptBits = 40;  // implicit leading 1 plus 39 fraction bits
constexpr int kCutBits = 64 - kKeptBits;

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

Extended SixByteReal::widen(const Narrowed& n) noexcept {
  if (n.kept == 0) return 0;
  return ExtendedBits::make(n.kept << kCutBits, n.exponent, n.negative);
}

Extended SixByteReal::store(Extended value) { return widen(narrow(value)); }

std::optional<Extended> SixByteReal::storeInRange(Extended value) noexcept {
  const std::optional<Narrowed> n = narrowInRange(value);
  if (!n) return std::nullopt;
  return widen(*n);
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
