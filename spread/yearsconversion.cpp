// SPDX-License-Identifier: MIT
#include "yearsconversion.h"

#include <charconv>
#include <limits>
#include <string>

#include "formatnumber.h"
#include "matherror.h"

namespace quorvane {

std::int32_t YearsConversion::toPeriods(double years, const RegionalSettings& regional) {
  // Rounding to 15 digits lets a value such as 30.000000000000004 pass as 30.
  const std::string text = formatNumber(years, FloatFormat::General, 15, 0, regional);
  std::int64_t whole = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, whole);
  // A text with a valid start is not enough: 12.5 parses as 12 and stops early, which ptr != end
  // catches.
  if (ec != std::errc() || ptr != end || whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max()) {
    throw EConvertError("'" + text + "' is not a valid integer value");
  }
  // 64 bits hold the product of any 32-bit count: 178956970 years give 2147483640 months and pass,
  // one year more gives 2147483652 and is refused.
  const std::int64_t months = whole * 12;
  if (months < std::numeric_limits<std::int32_t>::min() || months > std::numeric_limits<std::int32_t>::max()) {
    throw EConvertError("'" + text + "' years is too many months");
  }
  return static_cast<std::int32_t>(months);
}

}  // namespace quorvane
