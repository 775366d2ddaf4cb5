// SPDX-License-Identifier: MIT
#pragma once
// Years become months through their text: the value is written in the general
// style with 15 digits and that text must read as a signed 32-bit whole number.

#include <cstdint>

#include "regionalsettings.h"

namespace quorvane {

class YearsConversion {
 public:
  // Raises EConvertError for a fraction, an exponent, a number outside the
  // 32-bit range, or a month count (12 x years) that does not fit either.
  static std::int32_t toPeriods(double years, const RegionalSettings& regional);
};

}  // namespace quorvane
