// SPDX-License-Identifier: MIT
#pragma once
// What a payment schedule is built from, in exact units: whole cents for the
// amounts and the rate as the fraction its decimal text stands for.

#include <cstdint>
#include <string_view>
#include <vector>

#include "calendardate.h"
#include "decimaltext.h"
#include "paymentperiods.h"
#include "yearmonth.h"

namespace quorvane {

// An amount paid once, with the given payment, on top of the regular and
// extra payments.
struct LumpSum {
  int payment = 0;  // from 1
  std::int64_t cents = 0;
  friend bool operator==(const LumpSum&, const LumpSum&) = default;
};

// A new annual rate from the given payment on (an adjustable rate's reset).
struct RateChange {
  int payment = 0;  // from 2
  DecimalText::Fraction annualRatePercent;
  friend bool operator==(const RateChange&, const RateChange&) = default;
};

struct ScheduleTerms {
  static constexpr int kMaxMonths = 11988;  // 999 years

  std::int64_t loanCents = 0;
  DecimalText::Fraction annualRatePercent;  // "8.333" is 8333/1000
  int months = 0;                           // the term; the schedule has months x frequency / 12 payments
  // The monthly payment of the table's rule, or with paymentGiven the
  // payment of every period as the user gave it.
  std::int64_t paymentCents = 0;
  std::int64_t extraCents = 0;  // with each payment
  YearMonth firstMonth;         // of a monthly schedule

  PaymentFrequency frequency = PaymentFrequency::Monthly;
  Compounding compounding = Compounding::Monthly;
  bool paymentGiven = false;
  std::vector<LumpSum> lumpSums;
  std::vector<RateChange> rateChanges;
  std::int64_t feesCents = 0;  // points and fees paid at closing
  CalendarDate firstDate;      // of a schedule whose payments fall on days

  // The number of scheduled payments: the term in whole payments, rounded up.
  int scheduledPayments() const;
  // Anything beyond a loan paid and compounded monthly with one extra payment.
  bool hasTerms() const;
  // The date of the first payment, as monthly schedules write it on its first day.
  CalendarDate firstPaymentDate() const;
  // The number of the first scheduled payment on or after `date` (of a
  // monthly schedule: in its month), or 0 where none is or the date comes
  // before the first payment.
  int paymentFrom(const CalendarDate& date) const;

  friend bool operator==(const ScheduleTerms&, const ScheduleTerms&) = default;

  // Reads the amounts and the rate from their texts as the user sees them,
  // amounts rounded to the cent (halves away from zero). Raises ScheduleError
  // naming the value that is not a number or is too large; does not validate.
  static ScheduleTerms fromTexts(std::string_view loan, std::string_view rate, int months, std::string_view payment,
                                 std::string_view extra, YearMonth firstMonth);

  // Raises ScheduleError for a loan or payment of zero or less, months outside
  // 1 to kMaxMonths, an extra payment below zero, fees below zero or not below
  // the loan, a lump sum or rate change at a payment the schedule does not
  // have (a rate change from the second on), a lump sum of zero or less, a
  // semimonthly first date on a day other than the 1st or the 15th, or
  // payments that run past 9999-12-31.
  void validate() const;
};

}  // namespace quorvane
