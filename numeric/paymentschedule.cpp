// SPDX-License-Identifier: MIT
#include "paymentschedule.h"

#include <algorithm>

#include "aprsolver.h"
#include "paymentcalendar.h"
#include "periodicrate.h"
#include "scheduleerror.h"

namespace quorvane {

namespace {

// Builds a loan's rows in integer cents and derives its totals, savings and cost from them. walk()
// does the arithmetic: it moves balance, rate and date forward together and hands each row to a
// sink, so the full schedule and the one without prepayments follow the same rules. The
// constructor validates the terms, fills rows, year subtotals and totals in one pass, and walks
// again for the comparison if there are prepayments. The checked add() and subtract() raise
// through tooLarge() rather than let a sum wrap.
[[noreturn]] void tooLarge() {
  throw ScheduleError(ScheduleError::Value::Figures, "the amounts grow too large to be calculated");
}

// The builtin reports the overflow, where a plain signed addition would already be undefined
// behaviour.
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

// The payment of the first period: the given one, the table's monthly
// payment, a fraction of a monthly payment for the accelerated
// frequencies, or the level payment of the loan over its payments.
std::int64_t firstPayment(const ScheduleTerms& terms, const PeriodicRate& rate) {
  // Under this rule terms.paymentCents already holds the monthly payment; with other compounding
  // it has to be worked out from the loan, unless a payment was given.
  const bool tableRule = terms.compounding == Compounding::Monthly || terms.compounding == Compounding::Period;
  if (terms.paymentGiven || (terms.frequency == PaymentFrequency::Monthly && tableRule)) return terms.paymentCents;
  if (const int divisor = PaymentPeriods::monthlyDivisor(terms.frequency)) {
    const std::int64_t monthly =
        tableRule ? terms.paymentCents
                  : PeriodicRate(terms.annualRatePercent, terms.compounding, PaymentFrequency::Monthly)
                        .levelPayment(terms.loanCents, terms.months);
    // Division truncates toward zero, so half the divisor is added first, with the sign of the
    // amount: 100002 by 4 becomes 100004 / 4 = 25001.
    return (monthly + (monthly < 0 ? -(divisor / 2) : divisor / 2)) / divisor;  // halves away from zero
  }
  return rate.levelPayment(terms.loanCents, terms.scheduledPayments());
}

// Works the rows one at a time and hands each payment to `sink`, so that the
// comparison without the prepayments needs no rows of its own.
template <typename Sink>
void walk(const ScheduleTerms& terms, bool withPrepayments, Sink sink) {
  const int payments = terms.scheduledPayments();
  const PaymentCalendar calendar(terms);
  PaymentCalendar::Cursor date(calendar);
  PeriodicRate rate(terms.annualRatePercent, terms.compounding, terms.frequency);
  std::int64_t payment = firstPayment(terms, rate);

  std::vector<RateChange> changes = terms.rateChanges;
  // Sorted so that one iterator can follow k through the list. Stable, so that of two changes at
  // the same payment the later in the list wins.
  std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.payment < b.payment; });
  // Only the prepayments drop out; rate changes apply to both walks, so the difference between
  // them is the prepayments' effect alone.
  std::vector<LumpSum> lumps = withPrepayments ? terms.lumpSums : std::vector<LumpSum>{};
  std::stable_sort(lumps.begin(), lumps.end(), [](const auto& a, const auto& b) { return a.payment < b.payment; });
  auto change = changes.begin();
  auto lump = lumps.begin();
  const std::int64_t extraEach = withPrepayments ? terms.extraCents : 0;

  std::int64_t balance = terms.loanCents;
  for (int k = 1;; ++k) {
    for (; change != changes.end() && change->payment == k; ++change) {
      // Recast to the original last payment at the new rate.
      rate = PeriodicRate(change->annualRatePercent, terms.compounding, terms.frequency);
      // The count includes payment k itself: a change at payment 61 of 360 spreads the balance
      // over 300.
      payment = rate.levelPayment(balance, payments - k + 1);
    }
    std::int64_t extra = extraEach;
    // Lump sums at the same payment add up, on top of the regular extra.
    for (; lump != lumps.end() && lump->payment == k; ++lump) extra = add(extra, lump->cents);
    const std::int64_t instalment = add(payment, extra);

    ScheduleRow row;
    row.number = k;
    date.place(row);
    row.interestCents = rate.interest(balance);
    const std::int64_t due = add(balance, row.interestCents);
    // The loan ends early once an instalment covers what is due, and in any case at the last
    // scheduled payment, whatever is still owed.
    const bool last = due <= instalment || k == payments;
    if (last) {
      // The regular payment is used first and the extra is cut to what remains: due 1000 with
      // payment 800 and extra 500 gives extra 200. If more than the instalment is due at the final
      // payment, the extra stays whole and paymentCents takes the excess.
      row.extraCents = std::min(extra, std::max<std::int64_t>(0, subtract(due, payment)));
      row.paymentCents = due - row.extraCents;
      row.principalCents = balance;
      row.balanceCents = 0;
    } else {
      row.paymentCents = payment;
      row.extraCents = extra;
      // Negative when the interest exceeds the instalment; the balance then grows.
      row.principalCents = subtract(instalment, row.interestCents);
      row.balanceCents = due - instalment;  // due > instalment, so no overflow
    }
    sink(row);
    if (last) return;
    balance = row.balanceCents;
    date.advance();
  }
}

void addTo(ScheduleTotals& totals, const ScheduleRow& row) {
  ++totals.payments;
  totals.paymentCents = add(totals.paymentCents, row.paymentCents);
  totals.extraCents = add(totals.extraCents, row.extraCents);
  totals.paidCents = add(totals.paidCents, add(row.paymentCents, row.extraCents));
  totals.interestCents = add(totals.interestCents, row.interestCents);
  totals.payoffMonth = row.month;
  totals.payoffDay = row.day;
}

// Amounts accumulate, but balance, month and day are overwritten, so the subtotal ends with those
// of its last payment.
void addTo(ScheduleRow& year, const ScheduleRow& row) {
  year.paymentCents = add(year.paymentCents, row.paymentCents);
  year.interestCents = add(year.interestCents, row.interestCents);
  year.principalCents = add(year.principalCents, row.principalCents);
  year.extraCents = add(year.extraCents, row.extraCents);
  year.balanceCents = row.balanceCents;
  year.month = row.month;
  year.day = row.day;
}

bool hasPrepayments(const ScheduleTerms& terms) { return terms.extraCents > 0 || !terms.lumpSums.empty(); }

}  // namespace

PaymentSchedule::PaymentSchedule(const ScheduleTerms& terms)
    : terms_(terms), rows_(PaymentCalendar(terms), PaymentPeriods::perYear(terms.frequency), terms.loanCents) {
  terms_.validate();
  const int perYear = PaymentPeriods::perYear(terms_.frequency);
  const int payments = terms_.scheduledPayments();
  // The payments and a subtotal for each loan year, the last one perhaps short.
  rows_.reserve(static_cast<std::size_t>(payments));
  ScheduleRow year;
  year.kind = ScheduleRow::Kind::YearTotal;
  walk(terms_, true, [&](const ScheduleRow& row) {
    rows_.addPayment(row);
    addTo(totals_, row);
    addTo(year, row);
    // A zero balance occurs only on the last row, as earlier rows have more due than the
    // instalment; this closes a short final year.
    const bool yearEnds = row.number % perYear == 0 || row.balanceCents == 0;
    if (yearEnds) {
      // Rounded up, so a monthly loan paid off at payment 30 gets (30 + 11) / 12 = 3.
      year.number = (row.number + perYear - 1) / perYear;
      rows_.addYearTotal(year);
      year = ScheduleRow{};
      year.kind = ScheduleRow::Kind::YearTotal;
    }
  });
  if (hasPrepayments(terms_)) {
    ScheduleTotals plain;
    walk(terms_, false, [&](const ScheduleRow& row) { addTo(plain, row); });
    withoutExtra_ = plain;
  }
}

// Counts payments of the loan's own frequency: a biweekly loan that ends 26 payments sooner gives
// 26.
int PaymentSchedule::monthsSaved() const { return withoutExtra_ ? withoutExtra_->payments - totals_.payments : 0; }

std::int64_t PaymentSchedule::interestSavedCents() const {
  return withoutExtra_ ? subtract(withoutExtra_->interestCents, totals_.interestCents) : 0;
}

std::int64_t PaymentSchedule::periodPaymentCents() const {
  // Worked out anew from the starting rate, so later rate changes do not affect it.
  return firstPayment(terms_, PeriodicRate(terms_.annualRatePercent, terms_.compounding, terms_.frequency));
}

LoanCost PaymentSchedule::cost() const {
  const int perYear = PaymentPeriods::perYear(terms_.frequency);
  const PeriodicRate first(terms_.annualRatePercent, terms_.compounding, terms_.frequency);
  LoanCost cost;
  cost.effectiveRatePercent = first.effectiveAnnual(perYear) * 100;
  // Without prepayments the schedule's own rows are the plain schedule.
  std::vector<std::int64_t> scheduled;
  if (hasPrepayments(terms_)) {
    scheduled.reserve(static_cast<std::size_t>(terms_.scheduledPayments()));
    // With prepayments off extraCents is 0, so paymentCents is the whole instalment.
    walk(terms_, false, [&](const ScheduleRow& row) { scheduled.push_back(row.paymentCents); });
  } else {
    scheduled = rows_.regularParts();
  }
  // With no fees the loan's own periodic rate is close to the root.
  cost.aprPercent = AprSolver::aprPercent(scheduled, terms_.loanCents - terms_.feesCents, perYear, first.value());
  return cost;
}

void PaymentSchedule::forEachPlainPayment(const std::function<void(const ScheduleRow&)>& visit) const {
  // Each call walks the schedule afresh, and an exception from `visit` ends it there.
  walk(terms_, false, visit);
}

std::int64_t PaymentSchedule::monthlyInterest(std::int64_t balanceCents, DecimalText::Fraction annualRate) {
  return PeriodicRate(annualRate, Compounding::Monthly, PaymentFrequency::Monthly).interest(balanceCents);
}

}  // namespace quorvane
