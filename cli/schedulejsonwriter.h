// SPDX-License-Identifier: MIT
#pragma once
// A payment schedule as one line of JSON: its terms, one object a payment,
// the yearly subtotals and the totals, every amount an exact decimal of
// whole cents.

#include <string>

#include "paymentschedule.h"

namespace quorvane {

class ScheduleJsonWriter {
 public:
  // The object and a line feed.
  static std::string write(const PaymentSchedule& schedule);
  // The objects of the terms and of the totals, as write() gives them.
  static std::string terms(const ScheduleTerms& terms);
  static std::string totals(const ScheduleTotals& totals);
};

}  // namespace quorvane
