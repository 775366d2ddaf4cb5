// SPDX-License-Identifier: MIT
#include "paymentcalendar.h"

namespace quorvane {

// Turns a payment's number into its month and, where payments fall on days, its day. place() works
// from the first date for whatever number it is given, while a Cursor takes its start from one
// place() call and then steps forward on its own copy of the state. The two must agree number for
// number, so a change to a frequency's case in one needs the same in the other.
PaymentCalendar::PaymentCalendar(const ScheduleTerms& terms)
    : frequency_(terms.frequency),
      firstMonth_(terms.firstMonth),
      firstDate_(terms.firstDate),
      firstDay_(terms.firstDate.dayNumber()),
      step_(PaymentPeriods::daysApart(terms.frequency)) {}

void PaymentCalendar::place(ScheduleRow& row) const {
  const int k = row.number;
  switch (frequency_) {
    case PaymentFrequency::Monthly: row.month = firstMonth_.plusMonths(k - 1); return;
    case PaymentFrequency::Semimonthly: {
      // Half months counted from the 1st of the first month; a first date on the 15th starts one
      // half in, so its payment 2 has halves = 2, the 1st of the next month.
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

PaymentCalendar::Cursor::Cursor(const PaymentCalendar& calendar, int number)
    : frequency_(calendar.frequency_), step_(calendar.step_) {
  ScheduleRow first;
  first.number = number;
  calendar.place(first);
  month_ = first.month;
  day_ = first.day;
  monthLength_ = CalendarDate::daysInMonth(month_.year, month_.month);
}

void PaymentCalendar::Cursor::advanceFar() {
  const auto nextMonth = [this] {
    if (++month_.month > 12) {
      month_.month = 1;
      ++month_.year;
    }
  };
  switch (frequency_) {
    case PaymentFrequency::Monthly: nextMonth(); return;
    case PaymentFrequency::Semimonthly:
      if (day_ == 15) nextMonth();
      day_ = day_ == 15 ? 1 : 15;
      return;
    default: {
      int day = day_ + step_;
      // A step is shorter than any month, so it crosses one month end at most.
      if (day > monthLength_) {
        // Takes off the old month's length before it is replaced: the 25th plus 14 is 39, less 31
        // gives the 8th.
        day -= monthLength_;
        nextMonth();
        monthLength_ = CalendarDate::daysInMonth(month_.year, month_.month);
      }
      day_ = static_cast<std::uint8_t>(day);
      return;
    }
  }
}

}  // namespace quorvane
