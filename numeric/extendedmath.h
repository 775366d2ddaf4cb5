// SPDX-License-Identifier: MIT
#pragma once
// Extended-precision operations that raise the math errors by explicit
// checks, where the floating-point unit would otherwise return an infinity
// or a NaN quietly.

#include <cmath>

#include "matherror.h"
#include "sixbytereal.h"

namespace quorvane::ext {

inline Extended checkedFinite(Extended x) {
  if (std::isnan(x)) throw EInvalidOp();
  if (std::isinf(x)) throw EOverflow();
  return x;
}

inline Extended divide(Extended a, Extended b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return checkedFinite(a / b);
}

inline Extended checkedLog(Extended x) {
  if (!(x > 0)) throw EInvalidOp();
  return std::log(x);
}

inline Extended checkedExp(Extended x) { return checkedFinite(std::exp(x)); }

// (1 + r)^k evaluated as e^(k ln(1 + r)): the logarithm first, so a base at
// or below zero fails even for k = 0.
inline Extended powerOfOnePlus(Extended r, Extended k) { return checkedExp(k * checkedLog(1 + r)); }

inline Extended store(Extended x) { return SixByteReal::store(x); }

}  // namespace quorvane::ext
