// SPDX-License-Identifier: MIT
#include "calendardate.h"

namespace quorvane {

namespace {

// Days since 1970-01-01 and back, by the usual era arithmetic over 400-year
// cycles, exact for every year an int holds.
long long daysFromCivil(long long y, int m, int d) {
  // January and February count as the end of the year before, so a leap day falls last in a year
  // that starts in March.
  y -= m <= 2 ? 1 : 0;
  // Division truncates toward zero, so a negative year is first shifted to round down: -1 gives
  // era -1, where plain division would give 0 and a negative yearOfEra.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  // Counts from 1 March as day 0; 1 April gives (153 + 2) / 5 = 31, the length of March.
  const long long dayOfYear = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate civilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  // The corrections take out the leap days before dividing by 365. The last day of an era, 146096,
  // becomes 145999 and stays in year 399.
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula of daysFromCivil: day 30 gives 152 / 153 = 0, March, and day 31
  // gives 157 / 153 = 1, April.
  const long long mp = (5 * dayOfYear + 2) / 153;
  const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

}  // namespace

int CalendarDate::daysInMonth(int year, int month) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month indexes the table unchecked, so it must be 1 to 12.
  return month == 2 && leap ? 29 : kLengths[month - 1];
}

CalendarDate CalendarDate::plusDays(long long days) const { return civilFromDays(dayNumber() + days); }

CalendarDate CalendarDate::ofDayNumber(long long days) { return civilFromDays(days); }

long long CalendarDate::dayNumber() const { return daysFromCivil(year, month, day); }

std::string CalendarDate::text() const {
  std::string text = yearMonth().text();
  text += day < 10 ? "-0" : "-";
  text += std::to_string(day);
  return text;
}

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
  if (text.size() != 10 || text[7] != '-') return std::nullopt;
  const auto month = YearMonth::parse(text.substr(0, 7));
  const char tens = text[8];
  const char ones = text[9];
  if (!month || tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
  const int day = (tens - '0') * 10 + (ones - '0');
  // The limit depends on the year: 2024-02-29 passes and 2023-02-29 does not.
  if (month->year < 1 || day < 1 || day > daysInMonth(month->year, month->month)) return std::nullopt;
  return CalendarDate{month->year, month->month, day};
}

}  // namespace quorvane
