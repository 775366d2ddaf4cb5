// SPDX-License-Identifier: MIT
// Schedules with the terms lenders write: payment frequency, compounding,
// lump sums, rate changes and fees. The figures were worked independently
// with 50-digit decimal arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "aprsolver.h"
#include "paymentschedule.h"
#include "scheduleerror.h"
#include "termstext.h"

using quorvane::AprSolver;
using quorvane::CalendarDate;
using quorvane::Compounding;
using quorvane::DecimalText;
using quorvane::LumpSum;
using quorvane::PaymentFrequency;
using quorvane::PaymentPeriods;
using quorvane::PaymentSchedule;
using quorvane::RateChange;
using quorvane::ScheduleError;
using quorvane::ScheduleRow;
using quorvane::ScheduleTerms;
using quorvane::TermsText;
using quorvane::YearMonth;

namespace {

// Amounts, rate and payment are given as text. The default payment of 1 is a filler for cases
// whose regular payment follows from the other terms, such as 639.81 for 100000 at 6% over 300
// months. The first payment falls on 15 January 2027 in both firstMonth and firstDate, and a test
// that moves one of them has to consider the other.
ScheduleTerms loan(const char* amount, const char* rate, int months, PaymentFrequency frequency,
                   Compounding compounding, const char* payment = "1") {
  ScheduleTerms terms = ScheduleTerms::fromTexts(amount, rate, months, payment, "", YearMonth{2027, 1});
  terms.frequency = frequency;
  terms.compounding = compounding;
  terms.firstDate = CalendarDate{2027, 1, 15};
  return terms;
}

// The results are dereferenced without a check, so the text must be a valid decimal number. That
// holds for the literals passed here.
DecimalText::Fraction rate(const char* text) { return *DecimalText::parse(text)->toFraction(); }

// Leaves out the yearly subtotals, so that element k is payment k + 1. The rows are copied, which
// lets a caller pass a temporary schedule and keep the result after it is gone.
std::vector<ScheduleRow> paymentsOf(const PaymentSchedule& schedule) {
  std::vector<ScheduleRow> payments;
  for (const auto& row : schedule.rows())
    if (row.kind == ScheduleRow::Kind::Payment) payments.push_back(row);
  return payments;
}

// The expected figures of one schedule, with all amounts in cents. The last row is listed
// separately because it settles what rounding has left over and so differs from the regular
// payment.
struct TermsCase {
  const char* name;
  ScheduleTerms terms;
  int payments;
  std::int64_t firstPayment, firstInterest;
  // lastPayment includes the extra part of that row, so it equals lastInterest plus lastPrincipal:
  // 313 + 63453 = 63766 in the first case.
  std::int64_t lastPayment, lastInterest, lastPrincipal;
  std::int64_t totalInterest;
};

// Works on its own copy and returns it, so a table entry can vary some terms in place while the
// terms it started from stay as they were.
ScheduleTerms with(ScheduleTerms terms, const std::function<void(ScheduleTerms&)>& change) {
  change(terms);
  return terms;
}

}  // namespace

TEST(LoanTerms, SchedulesFollowFrequencyCompoundingAndPrepayments) {
  const auto monthly = PaymentFrequency::Monthly;
  // 1180.05 is the table's monthly payment for 150,000 at 8.75 % over 30 years.
  const TermsCase cases[] = {
      {"Canadian mortgage, semi-annual compounding", loan("100000", "6", 300, monthly, Compounding::Semiannual), 300,
       63981, 49386, 63766, 313, 63453, 9194085},
      {"biweekly, compounded each period", loan("150000", "8.75", 360, PaymentFrequency::Biweekly, Compounding::Period),
       780, 54442, 50481, 54256, 182, 54074, 27464574},
      {"accelerated biweekly: half the monthly payment",
       loan("150000", "8.75", 360, PaymentFrequency::AcceleratedBiweekly, Compounding::Monthly, "1180.05"), 574, 59003,
       50382, 35583, 119, 35464, 18844302},
      {"weekly with an extra payment and a lump sum",
       with(loan("150000", "8.75", 360, PaymentFrequency::Weekly, Compounding::Monthly),
            [](ScheduleTerms& t) {
              t.extraCents = 2000;
              // Both lump sums belong to payment 10 and must add up to 5000.00; neither replaces
              // the other.
              t.lumpSums = {{10, 300000}, {10, 200000}};
            }),
       1075, 27156, 25170, 18639, 31, 18608, 16832183},
      {"adjustable rate, recast after five years",
       with(loan("200000", "5", 360, monthly, Compounding::Monthly, "1073.64"),
            [](ScheduleTerms& t) {
              // Payment 61 is the first after five years of twelve payments. The regular payment
              // is worked out anew from there, which is why the last one is 1301.94 and not
              // 1073.64.
              t.rateChanges = {{61, rate("7")}};
            }),
       360, 107364, 83333, 130194, 755, 129439, 25383729},
      {"semimonthly, compounded each period",
       loan("100000", "6", 60, PaymentFrequency::Semimonthly, Compounding::Period), 120, 96561, 25000, 96532, 241,
       96291, 1587291},
  };
  for (const TermsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PaymentSchedule schedule(c.terms);
    const auto rows = paymentsOf(schedule);
    // This must stop the test on failure, since front and back below are undefined for an empty
    // list.
    ASSERT_EQ(rows.size(), std::size_t(c.payments));
    EXPECT_EQ(rows.front().paymentCents, c.firstPayment);
    // The first interest shows the compounding most directly. Biweekly with compounding each
    // period gives 150000 x 0.0875 / 26 = 504.81. With monthly compounding the period rate is
    // 1.0072917^(12/26) - 1, which gives 503.82. Semi-annual compounding at 6% gives 1.03^(1/6) -
    // 1 a month, or 493.86 on 100000.
    EXPECT_EQ(rows.front().interestCents, c.firstInterest);
    // The final amount may be split between the regular and the extra part, so only their sum is
    // compared.
    EXPECT_EQ(rows.back().paymentCents + rows.back().extraCents, c.lastPayment);
    EXPECT_EQ(rows.back().interestCents, c.lastInterest);
    EXPECT_EQ(rows.back().principalCents, c.lastPrincipal);
    EXPECT_EQ(rows.back().balanceCents, 0);
    EXPECT_EQ(schedule.totals().interestCents, c.totalInterest);
    // The schedule reports the regular payment it starts with, even where a rate change later
    // replaces it.
    EXPECT_EQ(schedule.periodPaymentCents(), c.firstPayment);
  }
}

TEST(LoanTerms, PaymentsFallOnTheirDaysAndYearsCountPayments) {
  struct Case {
    PaymentFrequency frequency;
    CalendarDate first;
    int number;
    CalendarDate expected;
  };
  // Semimonthly payments alternate between the 1st and the 15th: from 15 January the second is 1
  // February, the third 15 February and the fourth 1 March. The other cases step by 7 or 14 days
  // across the end of a year and onto a leap day.
  const Case cases[] = {
      {PaymentFrequency::Weekly, {2027, 1, 15}, 3, {2027, 1, 29}},
      {PaymentFrequency::Biweekly, {2027, 12, 24}, 2, {2028, 1, 7}},
      {PaymentFrequency::AcceleratedBiweekly, {2028, 2, 15}, 2, {2028, 2, 29}},
      {PaymentFrequency::Semimonthly, {2027, 1, 15}, 2, {2027, 2, 1}},
      {PaymentFrequency::Semimonthly, {2027, 1, 15}, 4, {2027, 3, 1}},
      {PaymentFrequency::Semimonthly, {2027, 12, 1}, 3, {2028, 1, 1}},
  };
  for (const Case& c : cases) {
    ScheduleTerms terms = loan("10000", "5", 24, c.frequency, Compounding::Monthly, "100");
    // Only firstDate moves; firstMonth stays at January 2027. The dates of these frequencies must
    // therefore come from firstDate alone.
    terms.firstDate = c.first;
    const auto rows = paymentsOf(PaymentSchedule(terms));
    // Payment numbers start at 1 and the list at 0. If the schedule turned out too short, at would
    // throw instead of reading past the end.
    const ScheduleRow& row = rows.at(std::size_t(c.number - 1));
    EXPECT_EQ((CalendarDate{row.month.year, row.month.month, row.day}), c.expected) << c.expected.text();
  }
  // A loan year is a year's payments: 26 biweekly payments, then the subtotal.
  const PaymentSchedule biweekly(loan("10000", "5", 24, PaymentFrequency::Biweekly, Compounding::Period));
  // Rows 0 to 25 are the payments of the first loan year, so its subtotal is row 26, and the
  // number of that row is the loan year, not a payment. Over 24 months this makes 52 payments and
  // 2 subtotals.
  EXPECT_EQ(biweekly.rows().at(26).kind, ScheduleRow::Kind::YearTotal);
  EXPECT_EQ(biweekly.rows().at(26).number, 1);
  EXPECT_EQ(biweekly.rows().size(), std::size_t(52 + 2));
}

// A pass over the rows steps the calendar and the runs from row to row; a
// row read by its index works its date from a day number and searches the
// runs. Both must give every row alike, over leap days, month and year ends,
// short last years and the payments where a rate or a lump sum changes the
// regular or the extra part.
TEST(LoanTerms, RowsReadInOrderAreTheRowsReadByIndex) {
  struct Case {
    const char* name;
    PaymentFrequency frequency;
    CalendarDate first;
    int months;
  };
  // The lengths are not whole years: 61 months are five years and one month. The last case starts
  // on the final day of 2099 and so steps through February 2100, which has 28 days because 2100 is
  // no leap year.
  const Case cases[] = {
      {"monthly", PaymentFrequency::Monthly, {2027, 1, 15}, 61},
      {"semimonthly from the 1st", PaymentFrequency::Semimonthly, {2027, 12, 1}, 61},
      {"semimonthly from the 15th", PaymentFrequency::Semimonthly, {2027, 1, 15}, 61},
      {"biweekly", PaymentFrequency::Biweekly, {2027, 12, 24}, 61},
      {"accelerated biweekly", PaymentFrequency::AcceleratedBiweekly, {2028, 2, 15}, 61},
      {"weekly over leap days", PaymentFrequency::Weekly, {2027, 2, 28}, 12 * 401 + 5},
      {"accelerated weekly", PaymentFrequency::AcceleratedWeekly, {2099, 12, 31}, 61},
  };
  for (const Case& c : cases) {
    ScheduleTerms terms = loan("90000", "6", c.months, c.frequency, Compounding::Period, "100");
    terms.firstDate = c.first;
    // Keeps the month in line with the first date, since loan() has set both to January 2027.
    terms.firstMonth = c.first.yearMonth();
    terms.extraCents = 500;
    // The changes lie side by side on purpose. Lump sums at 3 and 4 and rate changes at 31 and 32
    // make runs that are one payment long, and the lump sum at 30 ends just before a new rate
    // begins. A step that is one row early or late shows up at such places.
    terms.lumpSums = {{3, 100000}, {4, 50000}, {30, 70000}};
    terms.rateChanges = {{2, rate("7")}, {31, rate("5.5")}, {32, rate("4")}};
    const PaymentSchedule schedule(terms);
    const auto& rows = schedule.rows();
    std::size_t index = 0;
    // The loop goes through the iterator, which steps, while rows[index] works the same row out
    // from its number alone. Stopping at the first difference avoids a long trail of failures that
    // follow from it.
    for (const ScheduleRow& row : rows) {
      ASSERT_EQ(row, rows[index]) << c.name << ", row " << index;
      ++index;
    }
    // The loop above compares only the rows it is given, so a pass that ended too soon would go
    // unnoticed without this count.
    EXPECT_EQ(index, rows.size()) << c.name;
    // A pass may start anywhere: at a subtotal, in the short last year.
    for (const std::size_t start : {std::size_t(1), std::size_t(12), rows.size() - 2}) {
      // An iterator made in the middle has no earlier row to step from and must set up its date
      // and its place in the runs from the index. In the monthly case row 12 is the first
      // subtotal.
      auto it = quorvane::ScheduleRows::Iterator(&rows, start);
      for (std::size_t k = start; k < rows.size(); ++k, ++it) ASSERT_EQ(*it, rows[k]) << c.name << ", " << k;
    }
  }
}

TEST(LoanTerms, LumpSumsNeverPayMoreThanIsDue) {
  ScheduleTerms terms = loan("1000", "0", 10, PaymentFrequency::Monthly, Compounding::Monthly, "100");
  terms.paymentGiven = true;
  // After two payments of 100 and the lump sum of 500 the balance is 1000 - 200 - 500 = 300. The
  // second lump sum of 1000 is more than that, so payment 3 must take 300 in all. The loan ends
  // after 3 of 10 payments, which saves 7 months.
  terms.lumpSums = {{2, 50000}, {3, 100000}};
  const PaymentSchedule schedule(terms);
  const auto rows = paymentsOf(schedule);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].extraCents, 50000);
  // How the last 300.00 is divided between payment and extra is left open; the test fixes only the
  // sum.
  EXPECT_EQ(rows[2].paymentCents + rows[2].extraCents, 30000);
  EXPECT_EQ(schedule.monthsSaved(), 7);
  ASSERT_TRUE(schedule.withoutExtra());
  // The comparison schedule ignores the lump sums and keeps the full ten payments.
  EXPECT_EQ(schedule.withoutExtra()->payments, 10);
}

TEST(LoanTerms, AnnualPercentageRate) {
  // 5,200 financed, 36 monthly payments of 169.00.
  const std::vector<std::int64_t> payments(36, 16900);
  const auto rate = AprSolver::periodicRate(payments, 520000);
  ASSERT_TRUE(rate);
  // The solver returns a fraction for one period, so a monthly rate is multiplied by 12 and by 100
  // to give the annual percent.
  EXPECT_NEAR(*rate * 12 * 100, 10.4948178, 1e-6);

  struct Case {
    const char* name;
    ScheduleTerms terms;
    double apr;
    double effective;
  };
  ScheduleTerms withFees = loan("150000", "8.75", 360, PaymentFrequency::Monthly, Compounding::Monthly, "1180.05");
  // Fees reduce what the borrower receives, to 147000 here, while the payments stay the same. That
  // raises the APR from 8.750 to 8.974 but leaves the effective rate at 9.10958, which depends
  // only on the nominal rate and its compounding: 1.0072917^12 - 1.
  withFees.feesCents = 300000;
  // A rate below zero for 999 years: a cent a week repays the loan, and the
  // solve must climb back from far left of its root.
  ScheduleTerms belowZero = loan("1000000", "-1", 11988, PaymentFrequency::Weekly, Compounding::Monthly, "0.01");
  belowZero.feesCents = 10000;
  const Case cases[] = {
      {"no fees: the nominal rate",
       loan("150000", "8.75", 360, PaymentFrequency::Monthly, Compounding::Monthly, "1180.05"), 8.750, 9.10958},
      {"fees of 3,000", withFees, 8.974, 9.10958},
      {"semi-annual compounding", loan("100000", "6", 300, PaymentFrequency::Monthly, Compounding::Semiannual), 5.926,
       6.09},
      {"a rate below zero for 999 years, with fees", belowZero, -0.99167, -0.99543},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cost = PaymentSchedule(c.terms).cost();
    ASSERT_TRUE(cost.aprPercent);
    // The tolerances are half a unit of the last decimal given, the third for the APR and the
    // fifth for the effective rate.
    EXPECT_NEAR(double(*cost.aprPercent), c.apr, 0.0005);
    EXPECT_NEAR(double(cost.effectiveRatePercent), c.effective, 0.000005);
  }

  // The APR is that of the schedule without its prepayments, to the bit,
  // whether the prepayments are there to be left out or not.
  ScheduleTerms adjustable = loan("150000", "8.75", 360, PaymentFrequency::Biweekly, Compounding::Period);
  adjustable.feesCents = 250000;
  // The local variable rate hides the helper of the same name in this test, so the helper is
  // called as ::rate.
  adjustable.rateChanges = {{2, ::rate("9")}, {130, ::rate("6.25")}};
  // Copied only after the fees and rate changes are set, so that the two schedules differ in their
  // prepayments and in nothing else.
  ScheduleTerms prepaid = adjustable;
  prepaid.extraCents = 2500;
  prepaid.lumpSums = {{5, 1000000}};
  const auto plain = PaymentSchedule(adjustable).cost();
  const auto withPrepayments = PaymentSchedule(prepaid).cost();
  ASSERT_TRUE(plain.aprPercent && withPrepayments.aprPercent);
  EXPECT_EQ(*plain.aprPercent, *withPrepayments.aprPercent);
  EXPECT_EQ(plain.effectiveRatePercent, withPrepayments.effectiveRatePercent);
}

// What the command line and the windows show of an APR: four decimals of the
// long double, three of the double.
std::string aprTexts(std::optional<long double> percent) {
  // The word stands for a missing rate, so that two missing rates compare as equal and a missing
  // one never matches a number.
  if (!percent) return "none";
  // The second text is rounded from the double, as a value close to a rounding boundary can fall
  // on the other side once it has been narrowed.
  return TermsText::percent(percent, 4) + " " + TermsText::percent(static_cast<long double>(double(*percent)), 3);
}

// The reference for the tests below: it solves from the payments and the financed amount alone,
// with no guess from the loan's own rate. A missing solution is passed on as no value.
std::optional<long double> bracketedApr(std::span<const std::int64_t> payments, std::int64_t financed, int perYear) {
  const auto rate = AprSolver::periodicRate(payments, financed);
  return rate ? std::optional<long double>(*rate * perYear * 100) : std::nullopt;
}

TEST(LoanTerms, AprFromTheLoansRateTellsWhatTheBracketedSolveTells) {
  const auto change = [](ScheduleTerms terms, const std::function<void(ScheduleTerms&)>& edit) {
    edit(terms);
    return terms;
  };
  const ScheduleTerms monthly = loan("150000", "8.75", 360, PaymentFrequency::Monthly, Compounding::Monthly, "1180.05");
  const ScheduleTerms weekly =
      loan("250000", "5", ScheduleTerms::kMaxMonths, PaymentFrequency::Weekly, Compounding::Period);
  const struct {
    const char* name;
    ScheduleTerms terms;
  } cases[] = {
      {"no fees", monthly},
      {"fees", change(monthly, [](auto& t) { t.feesCents = 300000; })},
      {"lump sums and fees", change(monthly,
                                    [](auto& t) {
                                      t.lumpSums = {{12, 500000}, {200, 2000000}}, t.feesCents = 90000;
                                    })},
      {"rate changes and fees", change(monthly,
                                       [](auto& t) {
                                         // A fee of one cent is the smallest there can be and
                                         // moves the APR only just away from the rate without
                                         // fees.
                                         t.rateChanges = {{13, rate("11.5")}, {61, rate("4")}}, t.feesCents = 1;
                                       })},
      {"one payment", loan("1000", "7", 1, PaymentFrequency::Monthly, Compounding::Monthly, "1005.83")},
      {"one payment, fees", change(loan("1000", "7", 1, PaymentFrequency::Monthly, Compounding::Monthly, "1005.83"),
                                   [](auto& t) { t.feesCents = 250; })},
      {"999 years weekly", weekly},
      {"999 years weekly, fees", change(weekly, [](auto& t) { t.feesCents = 310000; })},
      {"accelerated weekly, annual compounding",
       change(loan("100000", "7", 360, PaymentFrequency::AcceleratedWeekly, Compounding::Annual),
              [](auto& t) { t.feesCents = 50000; })},
      {"negative rate", loan("100000", "-1.5", 120, PaymentFrequency::Monthly, Compounding::Monthly, "792.42")},
      {"negative rate, fees", change(loan("100000", "-1.5", 120, PaymentFrequency::Biweekly, Compounding::Period),
                                     [](auto& t) { t.feesCents = 10000; })},
      {"zero rate", loan("100000", "0", 12, PaymentFrequency::Monthly, Compounding::Monthly, "8333.33")},
      {"zero rate, fees", change(loan("100000", "0", 12, PaymentFrequency::Monthly, Compounding::Monthly, "8333.33"),
                                 [](auto& t) { t.feesCents = 10000; })},
      {"a cent financed", change(loan("5000", "12", 24, PaymentFrequency::Monthly, Compounding::Monthly, "235.37"),
                                 [](auto& t) { t.feesCents = 499999; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PaymentSchedule schedule(c.terms);
    std::vector<std::int64_t> payments;
    // Collects the payments as they would be without prepayments, because the APR is defined on
    // those. Taking them from rows() would make the lump sum case compare two different loans.
    schedule.forEachPlainPayment([&](const ScheduleRow& row) { payments.push_back(row.paymentCents); });
    // The amount financed is the loan less the fees. In the last case this is 500000 - 499999 = 1
    // cent, which puts the rate far away from the loan's 12%.
    const auto bracketed =
        bracketedApr(payments, c.terms.loanCents - c.terms.feesCents, PaymentPeriods::perYear(c.terms.frequency));
    const auto apr = schedule.cost().aprPercent;
    EXPECT_EQ(aprTexts(apr), aprTexts(bracketed));
    if (apr && bracketed) {
      // The tolerance is relative for rates above 1% and absolute below, so that a rate at or near
      // zero does not ask for an impossible precision. At 8.75% it allows 8.75e-12.
      EXPECT_NEAR(double(*apr), double(*bracketed), 1e-12 * std::fmax(1, std::fabs(double(*apr))));
    }
  }
}

TEST(LoanTerms, AprOnTheEdgeOfItsTextsOrWithoutAGoodStartIsTheBracketedSolves) {
  // One payment of 10600005 for 10000000 is a rate of 6.00005%, exactly halfway between two texts
  // of four decimals; 10600050 gives 6.0005%, halfway between two of three. The slightest error
  // could change what is shown. The start of 0.9 is far from a root of about 0.0031.
  const struct {
    const char* name;
    std::vector<std::int64_t> payments;
    std::int64_t financed;
    long double guess;
  } cases[] = {
      {"between 6.0000 % and 6.0001 %", {10600005}, 10000000, 0.06L},
      {"between 6.000 % and 6.001 %", {10600050}, 10000000, 0.06L},
      {"a rate of zero", {2500, 2500, 2500, 2500}, 10000, 0},
      {"a payment below zero", {6000, -100, 6000}, 11000, 0.05L},
      {"a start far above the root", std::vector<std::int64_t>(120, 1000), 100000, 0.9L},
      {"nothing paid", {0, 0}, 1000, 0.01L},
      {"nothing financed", {1000}, 0, 0.01L},
      {"no payments", {}, 1000, 0.01L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With one period a year the annual percent is simply the periodic rate times 100, so the
    // guess and the root are on the same scale.
    const auto apr = AprSolver::aprPercent(c.payments, c.financed, 1, c.guess);
    const auto bracketed = bracketedApr(c.payments, c.financed, 1);
    ASSERT_EQ(apr.has_value(), bracketed.has_value());
    if (apr) {
      // Equality to the last bit is asked for here, not the small tolerance of the previous test,
      // because in these cases the result has to be that of the bracketed solve itself.
      EXPECT_EQ(*apr, *bracketed);
    }
  }
}

TEST(LoanTerms, BadTermsNameTheTermAndTheRule) {
  using Value = ScheduleError::Value;
  // These terms are valid as they stand, with 12 monthly payments on 100000 cents. Each case
  // breaks one rule, so the error can only come from that change.
  const ScheduleTerms base = loan("1000", "5", 12, PaymentFrequency::Monthly, Compounding::Monthly, "100");
  struct Case {
    const char* name;
    ScheduleTerms terms;
    Value value;
    std::string message;
  };
  const Case cases[] = {
      {"lump sum past the last payment",
       with(base,
            [](auto& t) {
              t.lumpSums = {{13, 100}};
            }),
       Value::LumpSum, "a lump sum's payment number must be from 1 to 12"},
      {"lump sum of zero",
       with(base,
            [](auto& t) {
              t.lumpSums = {{1, 0}};
            }),
       Value::LumpSum, "a lump sum must be greater than 0"},
      {"rate change at the first payment",
       with(base,
            [](auto& t) {
              // The loan's own rate applies to the first payment, so 2 is the earliest number at
              // which a change is allowed.
              t.rateChanges = {{1, rate("6")}};
            }),
       Value::RateChange, "a rate change's payment number must be from 2 to 12"},
      {"fees as large as the loan", with(base, [](auto& t) { t.feesCents = 100000; }), Value::Fees,
       "the fees must be at least 0 and less than the loan"},
      {"negative fees", with(base, [](auto& t) { t.feesCents = -1; }), Value::Fees,
       "the fees must be at least 0 and less than the loan"},
      {"semimonthly on the 10th",
       with(base,
            [](auto& t) {
              t.frequency = PaymentFrequency::Semimonthly;
              // The frequency has to change along with the date, since the rule about the 1st and
              // the 15th belongs to semimonthly payments.
              t.firstDate = {2027, 1, 10};
            }),
       Value::FirstMonth, "semimonthly payments fall on the 1st and the 15th of a month"},
      {"weekly past 9999",
       with(base,
            [](auto& t) {
              t.frequency = PaymentFrequency::Weekly;
              // Twelve months of weekly payments are 52, and the last falls 51 weeks, or 357 days,
              // after the first. From 1 June 9999 that lies beyond the last date allowed.
              t.firstDate = {9999, 6, 1};
            }),
       Value::FirstMonth, "52 payments from 9999-06-01 run past 9999-12-31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The constructor checks the terms, so nothing more has to be called. The line after it is
      // reached only if the terms were accepted, and it records a failure without ending the loop.
      PaymentSchedule schedule(c.terms);
      ADD_FAILURE() << "accepted";
    } catch (const ScheduleError& error) {
      // The value tells a caller which term to point at, and the message states the rule. Both are
      // compared exactly, so a change of wording has to be made here too.
      EXPECT_EQ(error.value(), c.value);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(LoanTerms, DatesReadAndWrite) {
  EXPECT_EQ(CalendarDate::parse("2028-02-29"), (CalendarDate{2028, 2, 29}));
  // Each text breaks one rule: 29 February outside a leap year, month 13, a month with one digit,
  // year 0, day 32, and slashes for hyphens.
  for (const char* bad : {"2027-02-29", "2027-13-01", "2027-1-01", "0000-01-01", "2027-01-32", "2027/01/01"})
    EXPECT_FALSE(CalendarDate::parse(bad)) << bad;
  EXPECT_EQ((CalendarDate{2027, 3, 5}).text(), "2027-03-05");
  // From 31 December 2024, 31 days lead to 31 January and 28 more to 28 February, so the 60th day
  // is 1 March; 2025 has no leap day.
  EXPECT_EQ((CalendarDate{2024, 12, 31}).plusDays(60), (CalendarDate{2025, 3, 1}));
}

TEST(LoanTerms, APaymentIsFoundByItsDate) {
  // The expected payment is the first one due on or after the date, counted from 1. A date before
  // the first payment or after the last gives 0.
  struct Case {
    PaymentFrequency frequency;
    CalendarDate date;
    int payment;
  };
  // First payments: January 2027 (monthly), 2027-01-15 (the others).
  const Case cases[] = {
      {PaymentFrequency::Monthly, {2027, 1, 31}, 1},     {PaymentFrequency::Monthly, {2028, 2, 1}, 14},
      {PaymentFrequency::Monthly, {2026, 12, 31}, 0},    {PaymentFrequency::Monthly, {2029, 1, 1}, 0},
      {PaymentFrequency::Weekly, {2027, 1, 15}, 1},      {PaymentFrequency::Weekly, {2027, 1, 16}, 2},
      {PaymentFrequency::Weekly, {2027, 1, 22}, 2},      {PaymentFrequency::Biweekly, {2027, 1, 30}, 3},
      {PaymentFrequency::Weekly, {2027, 1, 14}, 0},      {PaymentFrequency::Semimonthly, {2027, 1, 15}, 1},
      {PaymentFrequency::Semimonthly, {2027, 1, 16}, 2}, {PaymentFrequency::Semimonthly, {2027, 2, 1}, 2},
      {PaymentFrequency::Semimonthly, {2027, 2, 2}, 3},  {PaymentFrequency::Semimonthly, {2027, 1, 2}, 0},
  };
  for (const Case& c : cases) {
    ScheduleTerms terms = loan("10000", "5", 24, c.frequency, Compounding::Monthly, "100");
    // The terms answer this without a schedule being built. Monthly payments go by the month
    // alone, so 31 January still finds payment 1, whereas a weekly loan is already at payment 2 on
    // 16 January, the day after its first.
    EXPECT_EQ(terms.paymentFrom(c.date), c.payment) << PaymentPeriods::name(c.frequency) << " " << c.date.text();
  }
}
