// SPDX-License-Identifier: MIT
#include "scheduleterms.h"

#include <string>

#include "scheduleerror.h"

namespace quorvane {

namespace {

using Value = ScheduleError::Value;

// Turns the user's texts into loan terms in exact units, works out payment counts and numbers from
// those terms, and checks that they are consistent. fromTexts reads each text through the two
// parsing helpers and stops at the first bad one with a ScheduleError that says which value it
// was. It checks no ranges; that is left to validate, which a caller runs once the remaining
// fields are set. scheduledPayments is the shared base: paymentFrom uses it as its upper limit,
// and validate uses it to bound payment numbers and the last date.
DecimalText parsed(Value value, const char* name, std::string_view text) {
  const auto number = DecimalText::parse(text);
  if (!number) throw ScheduleError(value, std::string("the ") + name + " is not a decimal number");
  return *number;
}

// An unreadable text fails inside parsed, so an empty result from toCents is reported as an amount
// that is too large.
std::int64_t parsedCents(Value value, const char* name, std::string_view text) {
  const auto cents = parsed(value, name, text).toCents();
  if (!cents) throw ScheduleError(value, std::string("the ") + name + " is too large");
  return *cents;
}

}  // namespace

ScheduleTerms ScheduleTerms::fromTexts(std::string_view loan, std::string_view rate, int months,
                                       std::string_view payment, std::string_view extra, YearMonth firstMonth) {
  // Frequency, compounding, lump sums, rate changes, fees and firstDate keep their defaults here,
  // so the result describes a plain monthly schedule until the caller sets them.
  ScheduleTerms terms;
  terms.loanCents = parsedCents(Value::Loan, "loan", loan);
  const auto fraction = parsed(Value::Rate, "rate", rate).toFraction();
  if (!fraction) throw ScheduleError(Value::Rate, "the rate has too many digits or is too large");
  terms.annualRatePercent = *fraction;
  terms.months = months;
  terms.paymentCents = parsedCents(Value::Payment, "payment", payment);
  // Only the extra payment may be left blank, which means none; the other texts go to the parser
  // even when empty.
  terms.extraCents = extra.empty() ? 0 : parsedCents(Value::Extra, "extra payment", extra);
  terms.firstMonth = firstMonth;
  return terms;
}

int ScheduleTerms::scheduledPayments() const {
  // Widened before multiplying so that the product cannot overflow int. Adding 11 rounds up: 7
  // months at 26 payments a year give 182, and (182 + 11) / 12 is 16 payments.
  const long long periods = static_cast<long long>(months) * PaymentPeriods::perYear(frequency);
  return static_cast<int>((periods + 11) / 12);
}

bool ScheduleTerms::hasTerms() const {
  // An extra payment or a given payment amount does not count by itself.
  return frequency != PaymentFrequency::Monthly || compounding != Compounding::Monthly || !lumpSums.empty() ||
         !rateChanges.empty() || feesCents != 0;
}

CalendarDate ScheduleTerms::firstPaymentDate() const {
  return PaymentPeriods::datedByDay(frequency) ? firstDate : CalendarDate{firstMonth.year, firstMonth.month, 1};
}

int ScheduleTerms::paymentFrom(const CalendarDate& date) const {
  // Subtracting 1 makes January 0, so neighbouring months differ by 1 across a year's end: 2024-12
  // is 24299 and 2025-01 is 24300.
  const auto monthIndex = [](int year, int month) { return static_cast<long long>(year) * 12 + month - 1; };
  // Needed before the divisions below, which truncate toward zero: 3 days early with 14 days
  // between payments would give (-3 + 13) / 14 + 1 = 1, the first payment.
  if (PaymentPeriods::datedByDay(frequency) && date < firstDate) return 0;
  long long number = 0;
  switch (frequency) {
    case PaymentFrequency::Monthly:
      number = monthIndex(date.year, date.month) - monthIndex(firstMonth.year, firstMonth.month) + 1;
      break;
    case PaymentFrequency::Semimonthly: {
      // Halves of months: a month's 1st is half 2m, its 15th half 2m + 1.
      const auto half = [&](const CalendarDate& d) {
        // Days 2 to 15 count as the 15th, and later days as the next month's 1st. With a first
        // payment on January 15, January 16 is one half later and gives payment 2, on February 1.
        return monthIndex(d.year, d.month) * 2 + (d.day > 1) + (d.day > 15);
      };
      number = half(date) - half(firstDate) + 1;
      break;
    }
    default: {
      const long long step = PaymentPeriods::daysApart(frequency);
      const long long days = date.dayNumber() - firstDate.dayNumber();
      // Rounds up to the next payment day: with 14 days between payments, day 14 gives payment 2
      // and day 15 gives payment 3.
      number = (days + step - 1) / step + 1;
      break;
    }
  }
  // The range is tested while the number is still a long long, so the narrowing cannot change it.
  return number >= 1 && number <= scheduledPayments() ? static_cast<int>(number) : 0;
}

namespace {

std::string paymentRange(int first, int last) {
  return "must be from " + std::to_string(first) + " to " + std::to_string(last);
}

// The last payment's day, past which no calendar here goes.
void validateDates(const ScheduleTerms& terms) {
  const int payments = terms.scheduledPayments();
  const CalendarDate first = terms.firstDate;
  bool past = false;
  switch (terms.frequency) {
    case PaymentFrequency::Monthly: return;
    case PaymentFrequency::Semimonthly: {
      if (first.day != 1 && first.day != 15) {
        throw ScheduleError(Value::FirstMonth, "semimonthly payments fall on the 1st and the 15th of a month");
      }
      // Starting on the 15th counts one half more, so that halving gives the months moved: 4
      // payments from January 15 make 4 halves, 2 months, and the last falls on March 1.
      const int halves = payments - 1 + (first.day == 15 ? 1 : 0);
      past = first.yearMonth().plusMonths(halves / 2).year > CalendarDate::kLastYear;
      break;
    }
    default: {
      const int days = PaymentPeriods::daysApart(terms.frequency);
      // Comparing the year is enough because the limit is the last day of a year. The first
      // payment takes no step, hence one less than the count.
      past = first.plusDays(static_cast<long long>(days) * (payments - 1)).year > CalendarDate::kLastYear;
      break;
    }
  }
  if (past) {
    throw ScheduleError(Value::FirstMonth, std::to_string(payments) + " payments from " + first.text() + " run past " +
                                               std::to_string(CalendarDate::kLastYear) + "-12-31");
  }
}

}  // namespace

// The first rule broken is the one reported, so the order of the checks decides which message the
// user sees.
void ScheduleTerms::validate() const {
  if (loanCents <= 0) throw ScheduleError(Value::Loan, "the loan must be greater than 0");
  if (paymentCents <= 0) throw ScheduleError(Value::Payment, "the payment must be greater than 0");
  if (months < 1 || months > kMaxMonths) {
    throw ScheduleError(Value::Months, "the number of months must be from 1 to " + std::to_string(kMaxMonths));
  }
  if (extraCents < 0) throw ScheduleError(Value::Extra, "the extra payment must not be below 0");
  if (annualRatePercent.denominator <= 0) {
    throw ScheduleError(Value::Rate, "the rate's denominator must be greater than 0");
  }
  if (feesCents < 0 || feesCents >= loanCents) {
    throw ScheduleError(Value::Fees, "the fees must be at least 0 and less than the loan");
  }
  // Counted only after the months are known to be in range, since the checks below and the date
  // check rely on a count of at least 1.
  const int payments = scheduledPayments();
  for (const LumpSum& lump : lumpSums) {
    if (lump.payment < 1 || lump.payment > payments) {
      throw ScheduleError(Value::LumpSum, "a lump sum's payment number " + paymentRange(1, payments));
    }
    if (lump.cents <= 0) throw ScheduleError(Value::LumpSum, "a lump sum must be greater than 0");
  }
  for (const RateChange& change : rateChanges) {
    // The first payment already has annualRatePercent, so a change starts at 2 at the earliest,
    // and a schedule of one payment accepts none.
    if (change.payment < 2 || change.payment > payments) {
      throw ScheduleError(Value::RateChange, "a rate change's payment number " + paymentRange(2, payments));
    }
    if (change.annualRatePercent.denominator <= 0) {
      throw ScheduleError(Value::RateChange, "the rate's denominator must be greater than 0");
    }
  }
  validateDates(*this);
}

}  // namespace quorvane
