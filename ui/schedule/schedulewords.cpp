// SPDX-License-Identifier: MIT
#include "schedulewords.h"

#include "schedulemodel.h"
#include "termspanel.h"

using quorvane::PaymentFrequency;
using quorvane::PaymentPeriods;
using quorvane::PaymentSchedule;
using quorvane::ScheduleTerms;

// The terms, rate text and regional settings are copied into const members, so an object keeps the
// loan it was made for, and other terms need a new object. The model is held by reference: it must
// outlive this object, since the amounts, months and dates are formatted through it.
ScheduleWords::ScheduleWords(const ScheduleTerms& terms, const QString& rateText,
                             const quorvane::RegionalSettings& regional, const ScheduleModel& model)
    : terms_(terms), rateText_(rateText), regional_(regional), model_(model) {}

// The rate is edited as text, not parsed, so it keeps the digits the table wrote. The text must
// use a point: with a comma as the separator, "8.75" becomes "8,75%".
QString ScheduleWords::rateShown() const {
  QString rate = rateText_;
  rate.replace(u'.', QString::fromStdString(regional_.decimalSeparator));
  return rate + u'%';
}

QString ScheduleWords::termShown() const {
  return terms_.months == 1 ? tr("1 month") : tr("%1 months").arg(terms_.months);
}

// 360 months gives "30 years" and 12 gives "1 year", while 18 is no whole number of years and
// stays "18 months".
QString ScheduleWords::termInWords() const {
  if (terms_.months % 12 != 0) return termShown();
  const int years = terms_.months / 12;
  return years == 1 ? tr("1 year") : tr("%1 years").arg(years);
}

QString ScheduleWords::wholeAmount(std::int64_t cents) const {
  QString text = model_.amount(cents);
  const QString noCents = QString::fromStdString(regional_.decimalSeparator) + QStringLiteral("00");
  // The search runs from the end to find the cents, and only the separator and two zeros are cut,
  // so a currency sign written after them stays. Text without that ending is returned unchanged.
  const qsizetype at = text.lastIndexOf(noCents);
  if (cents % 100 == 0 && at >= 0) text.remove(at, noCents.size());
  return text;
}

QString ScheduleWords::percent(long double value) const {
  // QString::number writes a point whatever the locale, which is why the regional separator can be
  // put in afterwards. Three decimals are kept even when zero: 8.75 gives "8.750%".
  return QString::number(double(value), 'f', 3).replace(u'.', QString::fromStdString(regional_.decimalSeparator)) +
         u'%';
}

QString ScheduleWords::dayOrMonth(const quorvane::YearMonth& month, int day) const {
  // Day 0 marks a date known only to the month.
  return day == 0 ? model_.month(month) : model_.date({month.year, month.month, day});
}

// What the loan costs as rates, beside the payment of each period.
QString ScheduleWords::costLine(const PaymentSchedule* schedule, const quorvane::LoanCost& cost) const {
  if (!schedule) return {};
  const QString apr = cost.aprPercent ? percent(*cost.aprPercent) : tr("none");
  // One arg call fills all the places in a single pass, so a percent sign in an inserted rate
  // cannot be taken for a place marker.
  return tr("Payment per period: %1; APR: %2; effective annual rate: %3")
      .arg(model_.amount(schedule->periodPaymentCents()), apr, percent(cost.effectiveRatePercent));
}

// How often the loan is paid and compounded, its fees and APR, for the
// printout of a schedule with terms.
QString ScheduleWords::termsLine(const PaymentSchedule* schedule, const quorvane::LoanCost& cost) const {
  // The schedule is not checked here, so it must not be null; headingLines() returns before this
  // call when there is none.
  const ScheduleTerms& terms = schedule->terms();
  return tr("Payments: %1    Compounding: %2    Fees: %3    APR: %4")
      .arg(TermsPanel::frequencyCaption(terms.frequency), TermsPanel::compoundingCaption(terms.compounding),
           model_.amount(terms.feesCents), cost.aprPercent ? percent(*cost.aprPercent) : tr("none"));
}

QStringList ScheduleWords::closingLines(const PaymentSchedule* schedule) const {
  if (!schedule) return {};
  const quorvane::ScheduleTotals& totals = schedule->totals();
  const QString payments = totals.payments == 1 ? tr("1 payment") : tr("%1 payments").arg(totals.payments);
  QStringList lines{tr("%1, %2 paid in all, %3 of it interest; paid off %4")
                        .arg(payments, model_.amount(totals.paidCents), model_.amount(totals.interestCents),
                             dayOrMonth(totals.payoffMonth, totals.payoffDay))};
  // Without a schedule to compare with, there is no saving to tell and the totals stand alone.
  if (!schedule->withoutExtra()) return lines;
  const QString saving = model_.amount(schedule->interestSavedCents());
  // monthsSaved() counts payments, which are months only where payments are.
  const int saved = schedule->monthsSaved();
  // A count of 14 reads "14 payments early" where payments are dated by day, and "14 months early"
  // otherwise.
  if (PaymentPeriods::datedByDay(schedule->terms().frequency)) {
    // Zero has its own wording because interest can be saved without dropping a whole payment.
    if (saved == 0) {
      lines << tr("Paid off with as many payments, saving %1 in interest").arg(saving);
    } else if (saved == 1) {
      lines << tr("Paid off 1 payment early, saving %1 in interest").arg(saving);
    } else {
      lines << tr("Paid off %1 payments early, saving %2 in interest").arg(saved).arg(saving);
    }
    return lines;
  }
  if (saved == 0) {
    lines << tr("Paid off in the same month, saving %1 in interest").arg(saving);
  } else if (saved == 1) {
    lines << tr("Paid off 1 month early, saving %1 in interest").arg(saving);
  } else {
    lines << tr("Paid off %1 months early, saving %2 in interest").arg(saved).arg(saving);
  }
  return lines;
}

QStringList ScheduleWords::headingLines(const PaymentSchedule* schedule, const quorvane::LoanCost& cost) const {
  // This line uses the terms given to the constructor, so it can be shown even without a schedule.
  // The lines after it read the schedule's own terms, which carry the inputs it was worked out
  // from.
  QStringList lines{
      tr("Loan: %1    Rate: %2    Term: %3    Payment: %4")
          .arg(model_.amount(terms_.loanCents), rateShown(), termShown(), model_.amount(terms_.paymentCents))};
  if (!schedule) return lines;
  const ScheduleTerms& terms = schedule->terms();
  if (terms.hasTerms()) lines << termsLine(schedule, cost);
  if (terms.extraCents > 0) {
    const QString extra = model_.amount(terms.extraCents);
    // "Monthly" is said only for monthly payments; with any other frequency the extra goes by the
    // neutral caption.
    lines << (terms.frequency == PaymentFrequency::Monthly ? tr("Extra monthly payment: %1").arg(extra)
                                                           : tr("Extra payment: %1").arg(extra));
  }
  const quorvane::CalendarDate first = terms.firstPaymentDate();
  // The day is shown only where the frequency dates payments by day; otherwise the month alone is
  // given.
  lines << tr("First payment: %1")
               .arg(PaymentPeriods::datedByDay(terms.frequency) ? model_.date(first) : model_.month(terms.firstMonth));
  return lines;
}
