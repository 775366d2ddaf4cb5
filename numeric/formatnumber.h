// SPDX-License-Identifier: MIT
#pragma once
// The one conversion of numbers to display text.

#include <string>

#include "regionalsettings.h"
#include "sixbytereal.h"

namespace quorvane {

enum class FloatFormat { General, Fixed, Currency };

// precision: significant digits (clamped to 2..18); decimals: digits after the
// separator for Fixed and Currency (clamped to 0..18).
std::string formatNumber(Extended value, FloatFormat format, int precision, int decimals,
                         const RegionalSettings& regional);
// The same text at the end of `out`, for a caller that builds a longer text.
void appendNumber(std::string& out, Extended value, FloatFormat format, int precision, int decimals,
                  const RegionalSettings& regional);

}  // namespace quorvane
