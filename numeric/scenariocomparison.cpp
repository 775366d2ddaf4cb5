// SPDX-License-Identifier: MIT
#include "scenariocomparison.h"

#include <algorithm>

namespace quorvane {

// Keeps the schedules and their costs in two parallel lists, where one index means the same
// scenario in both, so adding, removing and moving must change both alike. Figures are put
// together on request by subtracting the totals of whichever schedule is first at that moment.
void ScenarioComparison::add(const ScheduleTerms& terms) {
  PaymentSchedule schedule(terms);
  const LoanCost cost = schedule.cost();
  costs_.reserve(costs_.size() + 1);
  schedules_.push_back(std::move(schedule));
  costs_.push_back(cost);  // cannot throw: the room is reserved
}

void ScenarioComparison::remove(int index) {
  if (index < 0 || index >= count()) return;
  // Removing index 0 makes the next scenario the base of all differences.
  schedules_.erase(schedules_.begin() + index);
  costs_.erase(costs_.begin() + index);
}

void ScenarioComparison::move(int from, int to) {
  if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) return;
  const auto moved = [from, to](auto& list) {
    const auto first = list.begin();
    if (from < to) {
      // Moving 0 to 2 turns A B C into B C A; the other branch, 2 to 0, gives C A B.
      std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
      std::rotate(first + to, first + from, first + from + 1);
    }
  };
  moved(schedules_);
  moved(costs_);
}

ScenarioFigures ScenarioComparison::figures(int index) const {
  return figuresOf(schedule(index), costs_.at(static_cast<std::size_t>(index)), schedule(0).totals());
}

// Works the cost out on each call, unlike figures(), which passes the stored one.
ScenarioFigures ScenarioComparison::figuresOf(const PaymentSchedule& own, const ScheduleTotals& base) {
  return figuresOf(own, own.cost(), base);
}

ScenarioFigures ScenarioComparison::figuresOf(const PaymentSchedule& own, const LoanCost& cost,
                                              const ScheduleTotals& base) {
  ScenarioFigures figures;
  figures.terms = own.terms();
  figures.totals = own.totals();
  figures.periodPaymentCents = own.periodPaymentCents();
  figures.cost = cost;
  figures.monthsDifference = figures.totals.payments - base.payments;
  figures.paidDifferenceCents = figures.totals.paidCents - base.paidCents;
  figures.interestDifferenceCents = figures.totals.interestCents - base.interestCents;
  return figures;
}

}  // namespace quorvane
