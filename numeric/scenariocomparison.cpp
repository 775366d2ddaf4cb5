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
  return figuresOf(schedule(index), schedule(0).totals());
}

ScenarioFigures ScenarioComparison::figuresOf(const PaymentSchedule& own, const ScheduleTotals& base) {
  ScenarioFigures figures{own.terms(), own.totals()};
  figures.monthsDifference = figures.totals.payments - base.payments;
  figures.paidDifferenceCents = figures.totals.paidCents - base.paidCents;
  figures.interestDifferenceCents = figures.totals.interestCents - base.interestCents;
  return figures;
}

}  // namespace quorvane
