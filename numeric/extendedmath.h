#pragma once
// Extended-precision operations that raise the math errors by explicit
// checks, where the floating-point unit would otherwise return an infinity
// or a NaN quietly.

#include <cmath>

#include "matherror.h"
#include "sixbytereal.h"

namespace quorvane::ext {

inline Extended Finite(Extended x) {
  if (std::isnan(x)) throw EInvalidOp();
  if (std::isinf(x)) throw EOverflow();
  return x;
}

inline Extended Div(Extended a, Extended b) {
  if (b == 0) {
    if (a == 0 || std::isnan(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return Finite(a / b);
}

inline Extended Ln(Extended x) {
  if (!(x > 0)) throw EInvalidOp();
  return std::log(x);
}

inline Extended Exp(Extended x) { return Finite(std::exp(x)); }

// (1 + r)^k evaluated as e^(k ln(1 + r)): the logarithm first, so a base at
// or below zero fails even for k = 0.
inline Extended PowerOfOnePlus(Extended r, Extended k) { return Exp(k * Ln(1 + r)); }

inline Extended Store(Extended x) { return SixByteReal::Store(x); }

}  // namespace quorvane::ext
