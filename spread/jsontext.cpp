// SPDX-License-Identifier: MIT
#include "jsontext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quorvane {

namespace {

// A number JSON cannot hold (the calculation raises before one is written).
constexpr std::string_view kNotFinite = "null";

// A whole number of hundredths as digits with a point before the last two.
std::string hundredths(std::string digits) {
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.end() - 2, '.');
  if (negative && digits.find_first_not_of("0.") != std::string::npos) digits.insert(digits.begin(), '-');
  return digits;
}

}  // namespace

std::string JsonText::quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

std::string JsonText::cents(std::int64_t cents) { return hundredths(std::to_string(cents)); }

std::string JsonText::money(Extended value) {
  if (!std::isfinite(value)) return std::string(kNotFinite);
  // A double times 100 is exact in the 64 bits of an extended mantissa, so
  // the rounding sees the value itself.
  const Extended scaled = std::roundl(value * 100);
  if (std::fabs(scaled) < 0x1p62L) return cents(static_cast<std::int64_t>(scaled));
  char digits[5000];
  const auto written = std::to_chars(digits, digits + sizeof digits, scaled, std::chars_format::fixed, 0);
  return hundredths(std::string(digits, written.ptr));
}

std::string JsonText::number(Extended value) {
  if (!std::isfinite(value)) return std::string(kNotFinite);
  // to_chars writes as printf's %.12Lg does in the C locale, whatever locale
  // the process runs in: a reader of JSON always gets a point.
  char text[64];
  const auto written =
      std::to_chars(text, text + sizeof text, value == 0 ? 0.0L : value, std::chars_format::general, 12);
  return std::string(text, written.ptr);
}

std::string JsonText::number(double value) {
  if (!std::isfinite(value)) return std::string(kNotFinite);
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value == 0 ? 0.0 : value);
  return std::string(text, error == std::errc() ? end : text);
}

}  // namespace quorvane
