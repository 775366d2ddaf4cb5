// SPDX-License-Identifier: MIT
#pragma once
// Where each payment of a schedule falls: a month, or for the frequencies
// whose payments fall on days, the day.

#include "schedulerow.h"
#include "scheduleterms.h"

namespace quorvane {

class PaymentCalendar {
 public:
  explicit PaymentCalendar(const ScheduleTerms& terms);

  // Sets the month and day of the payment numbered row.number.
  void place(ScheduleRow& row) const;

 private:
  PaymentFrequency frequency_;
  YearMonth firstMonth_;
  CalendarDate firstDate_;
  long long firstDay_;  // firstDate_'s day number, worked out once
  int step_;            // days between payments that fall every week or two
};

}  // namespace quorvane
