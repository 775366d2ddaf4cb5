// SPDX-License-Identifier: MIT
#pragma once
// The sums over all payments of a schedule.

#include <cstdint>

#include "yearmonth.h"

namespace quorvane {

struct ScheduleTotals {
  int payments = 0;
  std::int64_t paymentCents = 0;  // the regular parts
  std::int64_t extraCents = 0;    // the extra parts
  std::int64_t paidCents = 0;     // both parts together
  std::int64_t interestCents = 0;
  YearMonth payoffMonth;  // the month of the last payment
  int payoffDay = 0;      // and its day, or 0 where payments are monthly

  friend bool operator==(const ScheduleTotals&, const ScheduleTotals&) = default;
};

}  // namespace quorvane
