// SPDX-License-Identifier: MIT
#include "paymentschedule.h"

#include <algorithm>
#include <limits>

#include "int128.h"
#include "scheduleerror.h"

namespace quorvane {

namespace {

[[noreturn]] void tooLarge() {
  throw ScheduleError(ScheduleError::Value::Figures, "the amounts grow too large to be calculated");
}

std::int64_t add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) tooLarge();
  return sum;
}

std::int64_t subtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) tooLarge();
  return difference;
}

// numerator / denominator (> 0) rounded to a whole number, halves away from zero.
template <typename Integer>
Integer roundedQuotient(Integer numerator, Integer denominator) {
  Integer quotient = numerator / denominator;  // truncated towards zero
  const Integer remainder = numerator % denominator;
  // |remainder| >= denominator - |remainder| says the same as 2|r| >= d without doubling.
  const Integer rest = remainder < 0 ? -remainder : remainder;
  if (rest >= denominator - rest) quotient += numerator < 0 ? -1 : 1;
  return quotient;
}

// Works the rows one at a time and hands each payment to `sink`, so that the
// comparison without the extra payment needs no rows of its own.
template <typename Sink>
void walk(const ScheduleTerms& terms, std::int64_t extra, Sink sink) {
  const std::int64_t instalment = add(terms.paymentCents, extra);
  std::int64_t balance = terms.loanCents;
  for (int k = 1;; ++k) {
    ScheduleRow row;
    row.number = k;
    row.month = terms.firstMonth.plusMonths(k - 1);
    row.interestCents = PaymentSchedule::monthlyInterest(balance, terms.annualRatePercent);
    const std::int64_t due = add(balance, row.interestCents);
    const bool last = due <= instalment || k == terms.months;
    if (last) {
      row.extraCents = std::min(extra, std::max<std::int64_t>(0, subtract(due, terms.paymentCents)));
      row.paymentCents = due - row.extraCents;
      row.principalCents = balance;
      row.balanceCents = 0;
    } else {
      row.paymentCents = terms.paymentCents;
      row.extraCents = extra;
      row.principalCents = subtract(instalment, row.interestCents);
      row.balanceCents = due - instalment;  // due > instalment, so no overflow
    }
    sink(row);
    if (last) return;
    balance = row.balanceCents;
  }
}

void addTo(ScheduleTotals& totals, const ScheduleRow& row) {
  ++totals.payments;
  totals.paymentCents = add(totals.paymentCents, row.paymentCents);
  totals.extraCents = add(totals.extraCents, row.extraCents);
  totals.paidCents = add(totals.paidCents, add(row.paymentCents, row.extraCents));
  totals.interestCents = add(totals.interestCents, row.interestCents);
  totals.payoffMonth = row.month;
}

void addTo(ScheduleRow& year, const ScheduleRow& row) {
  year.paymentCents = add(year.paymentCents, row.paymentCents);
  year.interestCents = add(year.interestCents, row.interestCents);
  year.principalCents = add(year.principalCents, row.principalCents);
  year.extraCents = add(year.extraCents, row.extraCents);
  year.balanceCents = row.balanceCents;
  year.month = row.month;
}

}  // namespace

PaymentSchedule::PaymentSchedule(const ScheduleTerms& terms) : terms_(terms) {
  terms_.validate();
  // A year of rows and its subtotal for each loan year, the last one perhaps short.
  rows_.reserve(static_cast<std::size_t>(terms_.months + (terms_.months + 11) / 12));
  ScheduleRow year;
  year.kind = ScheduleRow::Kind::YearTotal;
  walk(terms_, terms_.extraCents, [&](const ScheduleRow& row) {
    rows_.push_back(row);
    addTo(totals_, row);
    addTo(year, row);
    const bool yearEnds = row.number % 12 == 0 || row.balanceCents == 0;
    if (yearEnds) {
      year.number = (row.number + 11) / 12;
      rows_.push_back(year);
      year = ScheduleRow{};
      year.kind = ScheduleRow::Kind::YearTotal;
    }
  });
  if (terms_.extraCents > 0) {
    ScheduleTotals plain;
    walk(terms_, 0, [&](const ScheduleRow& row) { addTo(plain, row); });
    withoutExtra_ = plain;
  }
}

int PaymentSchedule::monthsSaved() const { return withoutExtra_ ? withoutExtra_->payments - totals_.payments : 0; }

std::int64_t PaymentSchedule::interestSavedCents() const {
  return withoutExtra_ ? subtract(withoutExtra_->interestCents, totals_.interestCents) : 0;
}

std::int64_t PaymentSchedule::monthlyInterest(std::int64_t balanceCents, DecimalText::Fraction annualRate) {
  // Ordinary loans and rates fit in 64 bits, where division is much cheaper.
  std::int64_t narrowNumerator = 0;
  std::int64_t narrowDenominator = 0;
  if (!__builtin_mul_overflow(balanceCents, annualRate.numerator, &narrowNumerator) &&
      !__builtin_mul_overflow(annualRate.denominator, std::int64_t{1200}, &narrowDenominator)) {
    return roundedQuotient(narrowNumerator, narrowDenominator);
  }
  // Both factors are below 2^63, so the product stays below 2^126.
  const Int128 quotient = roundedQuotient(static_cast<Int128>(balanceCents) * annualRate.numerator,
                                          static_cast<Int128>(annualRate.denominator) * 1200);
  if (quotient > std::numeric_limits<std::int64_t>::max() || quotient < std::numeric_limits<std::int64_t>::min()) {
    tooLarge();
  }
  return static_cast<std::int64_t>(quotient);
}

}  // namespace quorvane
