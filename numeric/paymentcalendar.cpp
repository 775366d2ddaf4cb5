// SPDX-License-Identifier: MIT
#include "paymentcalendar.h"

namespace quorvane {

PaymentCalendar::PaymentCalendar(const ScheduleTerms& terms)
    : frequency_(terms.frequency),
      firstMonth_(terms.firstMonth),
      firstDate_(terms.firstDate),
      firstDay_(terms.firstDate.dayNumber()),
      step_(PaymentPeriods::perYear(terms.frequency) == 26 ? 14 : 7) {}

void PaymentCalendar::place(ScheduleRow& row) const {
  const int k = row.number;
  switch (frequency_) {
    case PaymentFrequency::Monthly: row.month = firstMonth_.plusMonths(k - 1); return;
    case PaymentFrequency::Semimonthly: {
      const int halves = k - 1 + (firstDate_.day == 15 ? 1 : 0);
      row.month = firstDate_.yearMonth().plusMonths(halves / 2);
      row.day = static_cast<std::uint8_t>(halves % 2 ? 15 : 1);
      return;
    }
    default: {
      const CalendarDate date = CalendarDate::ofDayNumber(firstDay_ + static_cast<long long>(step_) * (k - 1));
      row.month = date.yearMonth();
      row.day = static_cast<std::uint8_t>(date.day);
      return;
    }
  }
}

}  // namespace quorvane
