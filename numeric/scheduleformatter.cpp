// SPDX-License-Identifier: MIT
#include "scheduleformatter.h"

#include <algorithm>

#include "decimaltext.h"
#include "formatnumber.h"
#include "scheduleterms.h"

namespace quorvane {

namespace {

// Digits of a magnitude, least significant first.
int reversedDigits(std::uint64_t value, char (&digits)[20]) {
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return count;
}

std::uint64_t magnitude(std::int64_t cents) {
  // Negating in unsigned arithmetic also holds the most negative value.
  return cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
}

}  // namespace

ScheduleFormatter::ScheduleFormatter(const RegionalSettings& regional)
    : regional_(regional), positive_(frameOf(1.0L, 2.0L, regional)), negative_(frameOf(-1.0L, -2.0L, regional)) {}

// FormatNumber lays out the symbol, signs and brackets; where the texts of 1
// and 2 first differ its number starts, whatever the currency symbol holds.
ScheduleFormatter::Frame ScheduleFormatter::frameOf(long double one, long double two,
                                                    const RegionalSettings& regional) {
  const std::string first = formatNumber(one, FloatFormat::Currency, 18, 2, regional);
  const std::string second = formatNumber(two, FloatFormat::Currency, 18, 2, regional);
  std::size_t start = 0;
  while (start < first.size() && start < second.size() && first[start] == second[start]) ++start;
  const std::size_t length = 1 + regional.decimalSeparator.size() + 2;  // "1.00"
  return {first.substr(0, start), first.substr(std::min(first.size(), start + length))};
}

// Sized once and filled through a pointer: a schedule window converts some
// two thousand amounts at a time, so appending piece by piece shows.
std::string ScheduleFormatter::amount(std::int64_t cents) const {
  const Frame& frame = cents < 0 ? negative_ : positive_;
  const std::string& group = regional_.thousandsSeparator;
  const std::string& point = regional_.decimalSeparator;
  char digits[20];
  const int count = reversedDigits(magnitude(cents), digits);
  const int integerDigits = count > 2 ? count - 2 : 1;
  const int groups = (integerDigits - 1) / 3;
  std::string text(frame.prefix.size() + integerDigits + groups * group.size() + point.size() + 2 + frame.suffix.size(),
                   '\0');
  char* out = text.data();
  const auto put = [&out](const std::string& piece) { out = std::copy(piece.begin(), piece.end(), out); };
  put(frame.prefix);
  for (int i = integerDigits - 1; i >= 0; --i) {
    *out++ = i + 2 < count ? digits[i + 2] : '0';
    if (i > 0 && i % 3 == 0) put(group);
  }
  put(point);
  *out++ = count > 1 ? digits[1] : '0';
  *out++ = digits[0];
  put(frame.suffix);
  return text;
}

std::string ScheduleFormatter::plainAmount(std::int64_t cents) {
  char digits[20];
  const int count = reversedDigits(magnitude(cents), digits);
  std::string text = cents < 0 ? "-" : "";
  if (count <= 2) text += '0';
  for (int i = count - 1; i >= 2; --i) text += digits[i];
  text += '.';
  text += count > 1 ? digits[1] : '0';
  text += digits[0];
  return text;
}

std::string ScheduleFormatter::lumpSums(const ScheduleTerms& terms) const {
  std::string text;
  for (const LumpSum& lump : terms.lumpSums) {
    text += (text.empty() ? "" : "; ") + std::to_string(lump.payment) + ": " + amount(lump.cents);
  }
  return text;
}

std::string ScheduleFormatter::rateChanges(const ScheduleTerms& terms) const {
  std::string text;
  for (const RateChange& change : terms.rateChanges) {
    text += (text.empty() ? "" : "; ") + std::to_string(change.payment) + ": " +
            DecimalText::text(change.annualRatePercent, regional_.decimalSeparator) + "%";
  }
  return text;
}

}  // namespace quorvane
