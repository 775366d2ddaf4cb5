// SPDX-License-Identifier: MIT
#include "scenariocomparison.h"

#include <algorithm>

namespace quorvane {

void ScenarioComparison::add(const ScheduleTerms& terms) { schedules_.emplace_back(terms); }

void ScenarioComparison::remove(int index) {
  if (index < 0 || index >= count()) return;
  schedules_.erase(schedules_.begin() + index);
}

void ScenarioComparison::move(int from, int to) {
  if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) return;
  const auto first = schedules_.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

ScenarioFigures ScenarioComparison::figures(int index) const {
  const PaymentSchedule& own = schedule(index);
  const ScheduleTotals& base = schedule(0).totals();
  ScenarioFigures figures{own.terms(), own.totals()};
  figures.monthsDifference = figures.totals.payments - base.payments;
  figures.paidDifferenceCents = figures.totals.paidCents - base.paidCents;
  figures.interestDifferenceCents = figures.totals.interestCents - base.interestCents;
  return figures;
}

// A reduced fraction whose denominator has no prime factor but 2 and 5 has
// a finite decimal text; a denominator of 10^n needs n decimals.
std::string ScenarioComparison::rateText(DecimalText::Fraction rate) {
  using I128 = __int128;
  int decimals = 0;
  I128 power = 1;
  for (; power % rate.denominator != 0 && decimals < 36; power *= 10) ++decimals;
  I128 scaled = 0;
  if (power % rate.denominator != 0 ||
      __builtin_mul_overflow(static_cast<I128>(rate.numerator), power / rate.denominator, &scaled)) {
    return std::to_string(rate.numerator) + "/" + std::to_string(rate.denominator);
  }
  std::string digits;
  for (I128 rest = scaled < 0 ? -scaled : scaled; rest != 0 || digits.size() <= static_cast<std::size_t>(decimals);
       rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  return scaled < 0 ? "-" + digits : digits;
}

}  // namespace quorvane
