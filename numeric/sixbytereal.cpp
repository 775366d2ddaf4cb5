#include "sixbytereal.h"


#include "extendedbits.h"
#include "matherror.h"

namespace quorvane {

namespace {

constexpr int kBias = 129;
constexpr int kKeptBits = 40;  // implicit leading 1 plus 39 fraction bits
constexpr int kCutBits = 64 - kKeptBits;

}  // namespace

SixByteReal::SixByteReal(Extended value) {
  ExtendedBits bits = ExtendedBits::Of(value);
  if (bits.special) {
    if (bits.significand << 1) throw EInvalidOp();  // NaN
    throw EOverflow();
  }
  if (bits.significand == 0) return;  // +0, whatever the sign
  // Denormal extended values lie far below the six-byte range.
  if (!(bits.significand >> 63)) return;

  std::uint64_t kept = bits.significand >> kCutBits;
  kept += (bits.significand >> (kCutBits - 1)) & 1U;  // half up by magnitude
  int biased = bits.exponent + kBias;
  if (kept >> kKeptBits) {  // carry out of the top
    kept >>= 1;
    ++biased;
  }
  if (biased <= 0) return;  // below the range: +0
  if (biased > 255) throw EOverflow();

  bytes_[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) bytes_[i] = static_cast<std::uint8_t>(kept >> (8 * (i - 1)));
  bytes_[5] &= 0x7F;  // the implicit bit makes room for the sign
  if (bits.negative) bytes_[5] |= 0x80;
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
  const std::uint64_t significand = (fraction | (std::uint64_t{1} << 39)) << kCutBits;
  return ExtendedBits::Make(significand, bytes_[0] - kBias, (bytes_[5] & 0x80) != 0);
}

}  // namespace quorvane
