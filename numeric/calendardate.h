// SPDX-License-Identifier: MIT
#pragma once
// A day of the proleptic Gregorian calendar, without a time or a time zone:
// the day of a payment that is not monthly.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "yearmonth.h"

namespace quorvane {

struct CalendarDate {
  static constexpr int kLastYear = 9999;

  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length

  YearMonth yearMonth() const { return {year, month}; }
  CalendarDate plusDays(long long days) const;
  // Days since 1970-01-01, negative before, and back.
  long long dayNumber() const;
  static CalendarDate ofDayNumber(long long days);
  // "YYYY-MM-DD".
  std::string text() const;
  // Reads exactly "YYYY-MM-DD", a day that exists in years 0001 to 9999.
  static std::optional<CalendarDate> parse(std::string_view text);
  static int daysInMonth(int year, int month);

  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace quorvane
