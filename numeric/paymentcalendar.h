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

  // The payments' dates in order, one step at a time: a pass over a long
  // schedule then does no day-number conversion per payment. It gives
  // exactly what place() gives for each number.
  class Cursor {
   public:
    Cursor() = default;
    // At the payment numbered `number`, from 1.
    explicit Cursor(const PaymentCalendar& calendar, int number = 1);
    void place(ScheduleRow& row) const {
      row.month = month_;
      row.day = day_;
    }
    const YearMonth& month() const { return month_; }
    // On to the next payment. A step of a week or two within the month,
    // most of them, is made here without a call.
    void advance() {
      if (step_ > 0 && day_ + step_ <= monthLength_) {
        day_ = static_cast<std::uint8_t>(day_ + step_);
        return;
      }
      advanceFar();
    }

   private:
    void advanceFar();

    PaymentFrequency frequency_ = PaymentFrequency::Monthly;
    YearMonth month_;
    std::uint8_t day_ = 0;
    int step_ = 0;          // days from payment to payment; 0 where they fall by the month
    int monthLength_ = 31;  // month_'s, where payments fall on days
  };

 private:
  PaymentFrequency frequency_;
  YearMonth firstMonth_;
  CalendarDate firstDate_;
  long long firstDay_;  // firstDate_'s day number, worked out once
  int step_;            // days between payments that fall every week or two, else 0
};

}  // namespace quorvane
