// SPDX-License-Identifier: MIT
#pragma once
// A calendar month without a day or a time zone: the month of a payment.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

struct YearMonth {
  int year = 2000;
  int month = 1;  // 1 to 12

  // The month `months` later (earlier when negative).
  YearMonth plusMonths(int months) const;
  // "YYYY-MM", the year padded to four digits.
  std::string text() const;
  // Reads exactly "YYYY-MM" with a month from 01 to 12.
  static std::optional<YearMonth> parse(std::string_view text);

  friend auto operator<=>(const YearMonth&, const YearMonth&) = default;
};

}  // namespace quorvane
