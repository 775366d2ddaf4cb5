// SPDX-License-Identifier: MIT
#pragma once
// Several payment schedules side by side: each scenario is the terms of one
// schedule (with its extra payment and first month), worked out in full so
// that its totals are those of the schedule itself, and set against the
// first scenario.

#include <cstdint>
#include <string>
#include <vector>

#include "paymentschedule.h"

namespace quorvane {

// What one scenario comes to, and how far it lies from the first: this
// scenario's figure less the first one's (0 for the first itself).
struct ScenarioFigures {
  ScheduleTerms terms;
  ScheduleTotals totals;
  int monthsDifference = 0;
  std::int64_t paidDifferenceCents = 0;
  std::int64_t interestDifferenceCents = 0;
  // The regular payment of the first period (the terms' payment where they
  // are monthly), and what the scenario costs as a rate.
  std::int64_t periodPaymentCents = 0;
  LoanCost cost;
};

class ScenarioComparison {
 public:
  // Works the schedule out and appends it. Raises ScheduleError as
  // PaymentSchedule does, and then leaves the comparison as it was.
  void add(const ScheduleTerms& terms);
  // index from 0 to count() - 1; an index outside does nothing.
  void remove(int index);
  // The scenario at `from` goes to place `to`, the others close up.
  void move(int from, int to);
  void clear() {
    schedules_.clear();
    costs_.clear();
  }

  int count() const { return static_cast<int>(schedules_.size()); }
  bool empty() const { return schedules_.empty(); }
  const PaymentSchedule& schedule(int index) const { return schedules_.at(static_cast<std::size_t>(index)); }
  ScenarioFigures figures(int index) const;
  // One schedule's figures against the totals of the first scenario, for a
  // comparison that keeps no schedules.
  static ScenarioFigures figuresOf(const PaymentSchedule& schedule, const ScheduleTotals& first);

 private:
  static ScenarioFigures figuresOf(const PaymentSchedule& schedule, const LoanCost& cost, const ScheduleTotals& first);

  std::vector<PaymentSchedule> schedules_;
  // Each schedule's cost, worked out once: the window asks for the figures
  // at every paint.
  std::vector<LoanCost> costs_;
};

}  // namespace quorvane
