// SPDX-License-Identifier: MIT
#pragma once
// One line of a payment schedule: a payment, or the subtotal of a loan year.

#include <cstdint>

#include "yearmonth.h"

namespace quorvane {

// The columns of a schedule in display order.
enum class ScheduleColumn { Number, Month, Payment, Interest, Principal, Extra, Balance };
inline constexpr int kScheduleColumns = 7;

struct ScheduleRow {
  enum class Kind { Payment, YearTotal };

  Kind kind = Kind::Payment;
  int number = 0;                 // the payment's number from 1, or the loan year from 1
  YearMonth month;                // the payment's month; for a year, its last payment's
  std::int64_t paymentCents = 0;  // the regular part of what is paid
  std::int64_t interestCents = 0;
  std::int64_t principalCents = 0;
  std::int64_t extraCents = 0;    // the extra part of what is paid
  std::int64_t balanceCents = 0;  // after the payment, or at the end of the year
  int day = 0;                    // the day of the month, or 0 where payments are monthly

  friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

}  // namespace quorvane
