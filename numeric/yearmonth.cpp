#include "yearmonth.h"

#include <cstdio>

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
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d", year, month);
  return buffer;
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
