// SPDX-License-Identifier: MIT
#pragma once
// One line of a payment schedule: a payment, or the subtotal of a loan year.

#include <cstdint>

#include "yearmonth.h"

namespace quorvane {

// The columns of a schedule in display order.
enum class ScheduleColumn { Number, Month, Payment, Interest, Principal, Extra, Balance };
inline constexpr int kScheduleColumns = 7;

// Laid out widest first, with a narrow kind and day: a 999-year weekly
// schedule holds some 53,000 of these, 56 bytes each.
struct ScheduleRow {
  enum class Kind : std::uint8_t { Payment, YearTotal };

  std::int64_t paymentCents = 0;  // the regular part of what is paid
  std::int64_t interestCents = 0;
  std::int64_t principalCents = 0;
  std::int64_t extraCents = 0;    // the extra part of what is paid
  std::int64_t balanceCents = 0;  // after the payment, or at the end of the year
  YearMonth month;                // the payment's month; for a year, its last payment's
  int number = 0;                 // the payment's number from 1, or the loan year from 1
  Kind kind = Kind::Payment;
  std::uint8_t day = 0;  // the day of the month, or 0 where payments are monthly

  friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};
static_assert(sizeof(ScheduleRow) <= 56, "a row grew: long schedules hold tens of thousands");

}  // namespace quorvane
