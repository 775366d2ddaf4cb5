// SPDX-License-Identifier: MIT
#pragma once
// A payment schedule as one line of JSON: its terms, one object a payment,
// the yearly subtotals and the totals, every amount an exact decimal of
// whole cents.

#include <cstdint>
#include <optional>
#include <string>

#include "paymentschedule.h"

namespace quorvane {

class ScheduleJsonWriter {
 public:
  // The object and a line feed.
  static std::string write(const PaymentSchedule& schedule);
  // The objects of the terms and of the totals, as write() gives them. A
  // schedule with terms beyond a monthly loan's adds them to its terms, with
  // the payment of a period beside the monthly payment they start from.
  static std::string terms(const ScheduleTerms& terms, std::int64_t periodPaymentCents);
  static std::string totals(const ScheduleTotals& totals);
  // A percentage to four decimals, or null.
  static std::string percent(std::optional<long double> value);
};

}  // namespace quorvane
