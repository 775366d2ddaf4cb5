// SPDX-License-Identifier: MIT
#include "yearmonth.h"

namespace quorvane {

YearMonth YearMonth::plusMonths(int months) const {
  // Counting months from year 0 keeps the carry into the year in one division.
  const long long index = static_cast<long long>(year) * 12 + (month - 1) + months;
  long long newYear = index / 12;
  long long newMonth = index % 12;
  if (newMonth < 0) {
    newMonth += 12;
    --newYear;
  }
  return {static_cast<int>(newYear), static_cast<int>(newMonth) + 1};
}

std::string YearMonth::text() const {
  if (year < 0 || year > 9999) {
    return std::to_string(year) + (month < 10 ? "-0" : "-") + std::to_string(month);
  }
  // Digit by digit, not through printf: a schedule writes one of these a row.
  std::string text = "0000-00";
  for (int i = 3, rest = year; i >= 0; --i, rest /= 10) text[i] = static_cast<char>('0' + rest % 10);
  text[5] = static_cast<char>('0' + month / 10);
  text[6] = static_cast<char>('0' + month % 10);
  return text;
}

std::optional<YearMonth> YearMonth::parse(std::string_view text) {
  if (text.size() != 7 || text[4] != '-') return std::nullopt;
  int fields[2] = {0, 0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 4) continue;
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int& field = fields[i < 4 ? 0 : 1];
    field = field * 10 + (text[i] - '0');
  }
  if (fields[1] < 1 || fields[1] > 12) return std::nullopt;
  return YearMonth{fields[0], fields[1]};
}

}  // namespace quorvane
