// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "paymentschedule.h"
#include "scheduleerror.h"

using quorvane::DecimalText;
using quorvane::PaymentSchedule;
using quorvane::ScheduleError;
using quorvane::ScheduleRow;
using quorvane::ScheduleTerms;
using quorvane::YearMonth;

namespace {

// Checks PaymentSchedule against worked figures held in whole cents. Decimal texts are turned into
// ScheduleTerms with January 2026 as the first month, and the schedule built from them supplies
// rows and totals or throws ScheduleError. Tests that need another start month or an invalid value
// change the terms between those two steps. One parameterized test runs a table of loans through
// the same checks; the tests after it cover savings from extra payments, yearly subtotals,
// interest rounding and the accepted limits.
ScheduleTerms termsOf(const char* loan, const char* rate, int months, const char* payment, const char* extra = "0") {
  return ScheduleTerms::fromTexts(loan, rate, months, payment, extra, YearMonth{2026, 1});
}

// Drops the year subtotals that rows() mixes in with the payments, so that payment n sits at index
// n - 1. With the subtotals left in, payment 13 would be at index 13 instead of 12.
std::vector<ScheduleRow> paymentsOf(const PaymentSchedule& schedule) {
  std::vector<ScheduleRow> payments;
  for (const auto& row : schedule.rows()) {
    if (row.kind == ScheduleRow::Kind::Payment) payments.push_back(row);
  }
  return payments;
}

// Figures of one payment row in cents: number, payment, interest, principal,
// extra, balance.
struct Expected {
  // Counts from 1, so the lookup subtracts 1 to get the index.
  int number;
  // Principal already includes the extra part: 8885 paid, less 1000 interest, plus 10000 extra
  // gives 17885. It turns negative when the payment does not cover the interest, and the balance
  // then grows.
  std::int64_t payment, interest, principal, extra, balance;
};

struct ScheduleCase {
  // Becomes part of the GoogleTest test name, so it has to be unique in the table and made of
  // letters and digits, without spaces.
  const char* name;
  const char* loan;
  const char* rate;
  int months;
  const char* payment;
  const char* extra;
  std::vector<Expected> rows;  // a selection, found by number
  // Payments really made, which can be fewer than months when extra payments end the loan early.
  int payments;
  // Includes the extra payments. For ExtraEndsItEarly: 5 x (8885 + 10000) + 8857 = 103282.
  std::int64_t paid;
  std::int64_t interest;
};

// Turns each table entry into a test of its own, so a failed assertion in one loan does not keep
// the others from running.
class WorkedSchedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(WorkedSchedule, RowsAndTotals) {
  const ScheduleCase& c = GetParam();
  const PaymentSchedule schedule(termsOf(c.loan, c.rate, c.months, c.payment, c.extra));
  const auto payments = paymentsOf(schedule);
  // Stops here on a wrong count, because the row lookups below depend on it.
  ASSERT_EQ(static_cast<int>(payments.size()), c.payments);
  for (const Expected& e : c.rows) {
    const ScheduleRow& row = payments.at(static_cast<std::size_t>(e.number - 1));
    EXPECT_EQ(row.number, e.number);
    EXPECT_EQ(row.paymentCents, e.payment) << "row " << e.number;
    EXPECT_EQ(row.interestCents, e.interest) << "row " << e.number;
    EXPECT_EQ(row.principalCents, e.principal) << "row " << e.number;
    EXPECT_EQ(row.extraCents, e.extra) << "row " << e.number;
    EXPECT_EQ(row.balanceCents, e.balance) << "row " << e.number;
  }
  const auto& totals = schedule.totals();
  EXPECT_EQ(totals.payments, c.payments);
  EXPECT_EQ(totals.paidCents, c.paid);
  // paymentCents leaves out the extra part, so the two sums add up without counting anything
  // twice.
  EXPECT_EQ(totals.paidCents, totals.paymentCents + totals.extraCents);
  EXPECT_EQ(totals.interestCents, c.interest);
  // The first payment falls in the first month itself, hence the - 1: 12 payments from January
  // 2026 end in December 2026.
  EXPECT_EQ(totals.payoffMonth, (YearMonth{2026, 1}.plusMonths(c.payments - 1)));
  // What is paid is the loan and its interest, to the cent.
  EXPECT_EQ(totals.paidCents, schedule.terms().loanCents + totals.interestCents);
}

// In each listed row, principal = payment - interest + extra, and the balance falls by the
// principal. TwelveMonths starts with 100000 x 12 / 1200 = 1000 interest, so 8885 - 1000 = 7885 is
// repaid and 92115 remains. Its last row owes 8796 plus 88 interest, so it pays 8884 rather than
// 8885. In ExtraPartlyUsedInTheLastRow the final due is 9810 + 98 = 9908; the payment covers 8885
// and the extra shrinks from 3000 to the missing 1023.
INSTANTIATE_TEST_SUITE_P(
    ByHand, WorkedSchedule,
    testing::Values(
        // 1% a month; the rounded payment leaves one cent less in the last row.
        ScheduleCase{"TwelveMonths",
                     "1000",
                     "12",
                     12,
                     "88.85",
                     "0",
                     {{1, 8885, 1000, 7885, 0, 92115},
                      {2, 8885, 921, 7964, 0, 84151},
                      {11, 8885, 175, 8710, 0, 8796},
                      {12, 8884, 88, 8796, 0, 0}},
                     12,
                     106619,
                     6619},
        ScheduleCase{"ZeroRate",
                     "1000",
                     "0",
                     3,
                     "333.33",
                     "0",
                     {{1, 33333, 0, 33333, 0, 66667}, {2, 33333, 0, 33333, 0, 33334}, {3, 33334, 0, 33334, 0, 0}},
                     3,
                     100000,
                     0},
        ScheduleCase{"NegativeRate",
                     "1000",
                     "-12",
                     2,
                     "500",
                     "0",
                     {{1, 50000, -1000, 51000, 0, 49000}, {2, 48510, -490, 49000, 0, 0}},
                     2,
                     98510,
                     -1490},
        ScheduleCase{"LastRowAbsorbsTheRoundedPayment",
                     "150000",
                     "8.75",
                     360,
                     "1180.05",
                     "0",
                     {{1, 118005, 109375, 8630, 0, 14991370}, {360, 118091, 855, 117236, 0, 0}},
                     360,
                     42481886,
                     27481886},
        // 8.333% is 8333/1000 exactly: 1000 x 8.333 / 1200 = 6.944166...
        ScheduleCase{"RateTakenAsItsDecimalText",
                     "1000",
                     "8.333",
                     2,
                     "600",
                     "0",
                     {{1, 60000, 694, 59306, 0, 40694}, {2, 40977, 283, 40694, 0, 0}},
                     2,
                     100977,
                     977},
        ScheduleCase{"HalfCentUpAwayFromZero", "0.50", "12", 1, "0.01", "0", {{1, 51, 1, 50, 0, 0}}, 1, 51, 1},
        ScheduleCase{"HalfCentDownAwayFromZero", "0.50", "-12", 1, "0.01", "0", {{1, 49, -1, 50, 0, 0}}, 1, 49, -1},
        // The last row's due is below the payment: no extra part at all.
        ScheduleCase{"ExtraEndsItEarly",
                     "1000",
                     "12",
                     12,
                     "88.85",
                     "100",
                     {{1, 8885, 1000, 17885, 10000, 82115}, {6, 8857, 88, 8769, 0, 0}},
                     6,
                     103282,
                     3282},
        // The last row's due lies between the payment and payment + extra.
        ScheduleCase{"ExtraPartlyUsedInTheLastRow",
                     "1000",
                     "12",
                     12,
                     "88.85",
                     "30",
                     {{9, 8885, 98, 9810, 1023, 0}},
                     9,
                     104988,
                     4988},
        // Payments below the interest grow the balance; month N takes the rest.
        ScheduleCase{
            "Balloon",
            "1000",
            "12",
            3,
            "5",
            "0",
            {{1, 500, 1000, -500, 0, 100500}, {2, 500, 1005, -505, 0, 101005}, {3, 102015, 1010, 101005, 0, 0}},
            3,
            103015,
            3015},
        ScheduleCase{"BalloonKeepsTheExtraPart",
                     "1000",
                     "12",
                     3,
                     "5",
                     "1",
                     {{2, 500, 1004, -404, 100, 100804}, {3, 101712, 1008, 100804, 100, 0}},
                     3,
                     103012,
                     3012}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison schedule exists only when there is an extra payment; without one both savings are
// 0. With 100 extra the loan takes 6 payments instead of 12, which saves 6 months and 3337 cents
// of interest.
TEST(PaymentSchedule, ExtraPaymentSavingsAgainstThePlainSchedule) {
  const PaymentSchedule plain(termsOf("1000", "12", 12, "88.85"));
  EXPECT_FALSE(plain.withoutExtra());
  EXPECT_EQ(plain.monthsSaved(), 0);
  EXPECT_EQ(plain.interestSavedCents(), 0);

  const PaymentSchedule extra(termsOf("1000", "12", 12, "88.85", "100"));
  // Has to be an ASSERT, since the next line dereferences the result.
  ASSERT_TRUE(extra.withoutExtra());
  EXPECT_EQ(*extra.withoutExtra(), plain.totals());
  EXPECT_EQ(extra.monthsSaved(), 6);
  EXPECT_EQ(extra.interestSavedCents(), 6619 - 3282);
}

// Loan years run from the first payment, not from January. Fourteen payments from November 2025
// give a full year ending in October 2026 and a short one of two payments, so 14 + 2 = 16 rows.
TEST(PaymentSchedule, EachLoanYearEndsWithItsSubtotal) {
  auto terms = termsOf("1400", "0", 14, "100");
  terms.firstMonth = {2025, 11};
  const PaymentSchedule schedule(terms);
  const auto& rows = schedule.rows();
  // Guards the fixed indexes below, which reach up to 15.
  ASSERT_EQ(rows.size(), 16u);
  for (int i : {0, 11, 13, 14}) EXPECT_EQ(rows[i].kind, ScheduleRow::Kind::Payment) << i;
  // A subtotal carries the year's number, the month of its last payment and the balance left then:
  // 140000 - 120000 = 20000.
  const ScheduleRow firstYear{.paymentCents = 120000,
                              .principalCents = 120000,
                              .balanceCents = 20000,
                              .month = {2026, 10},
                              .number = 1,
                              .kind = ScheduleRow::Kind::YearTotal};
  // Numbered 2 for the second loan year, not 14 for the last payment. No balance is given because
  // the loan is paid off.
  const ScheduleRow shortYear{.paymentCents = 20000,
                              .principalCents = 20000,
                              .month = {2026, 12},
                              .number = 2,
                              .kind = ScheduleRow::Kind::YearTotal};
  EXPECT_EQ(rows[12], firstYear);
  EXPECT_EQ(rows[15], shortYear);
  // Payment numbers run on across the subtotal instead of starting again at 1.
  EXPECT_EQ(rows[13].number, 13);
  EXPECT_EQ(rows[13].month, (YearMonth{2026, 11}));
  EXPECT_EQ(schedule.totals().payoffMonth, (YearMonth{2026, 12}));

  // A schedule that ends on a year's last month gets one subtotal, not two.
  EXPECT_EQ(PaymentSchedule(termsOf("1200", "0", 12, "100")).rows().size(), 13u);
}

// Interest is balance x rate / 1200, with the rate a yearly percentage kept as an exact fraction.
// For 10,000,000 cents at 8333/1000 that is 69441.67, rounded to 69442. The sign follows the
// product, so -50 at 12 gives -0.5 and rounds to -1.
TEST(PaymentSchedule, MonthlyInterestRoundsHalvesAwayFromZero) {
  struct Case {
    std::int64_t balance;
    DecimalText::Fraction rate;
    std::int64_t interest;
  };
  const Case cases[] = {
      {10'000'000, {8333, 1000}, 69442},  // 69441.67
      {50, {12, 1}, 1},                   // 0.5
      {49, {12, 1}, 0},                   // 0.49
      {-50, {12, 1}, -1},
      {50, {-12, 1}, -1},
      {-49, {12, 1}, 0},
      {std::numeric_limits<std::int64_t>::max(), {1200, 1}, std::numeric_limits<std::int64_t>::max()},
  };
  // The largest balance at 1200% earns exactly itself in a month. The result fits 64 bits although
  // balance x 1200 does not, so the product needs a wider intermediate.
  for (const auto& c : cases) {
    EXPECT_EQ(PaymentSchedule::monthlyInterest(c.balance, c.rate), c.interest) << c.balance;
  }
  // One percent more makes the result itself too large, which has to be reported as an error and
  // not wrap around.
  EXPECT_THROW(PaymentSchedule::monthlyInterest(std::numeric_limits<std::int64_t>::max(), {1201, 1}), ScheduleError);
}

// Pairs invalid terms with the error expected from them. The name only labels failure messages, so
// it may contain spaces.
struct BadTerms {
  const char* name;
  ScheduleTerms terms;
  // Tells which input was refused; Figures stands for amounts that overflow during the
  // calculation.
  ScheduleError::Value value;
  const char* message;
};

// Starts from fresh valid terms on each call, so a case differs from them by its one change.
// Setting the members directly bypasses the text parsing. The plain function pointer accepts only
// lambdas without captures.
ScheduleTerms with(void (*change)(ScheduleTerms&)) {
  ScheduleTerms terms = termsOf("1000", "12", 12, "88.85");
  change(terms);
  return terms;
}

TEST(PaymentSchedule, BadValuesAreNamed) {
  using Value = ScheduleError::Value;
  // The growing balance fails at once: 9.0e18 cents earn about 0.75e18 in the first month, and the
  // sum of 9.75e18 is above the 64-bit limit of about 9.22e18.
  const BadTerms cases[] = {
      {"loan 0", with([](ScheduleTerms& t) { t.loanCents = 0; }), Value::Loan, "the loan must be greater than 0"},
      {"loan below 0", with([](ScheduleTerms& t) { t.loanCents = -1; }), Value::Loan,
       "the loan must be greater than 0"},
      {"payment 0", with([](ScheduleTerms& t) { t.paymentCents = 0; }), Value::Payment,
       "the payment must be greater than 0"},
      {"payment below 0", with([](ScheduleTerms& t) { t.paymentCents = -8885; }), Value::Payment,
       "the payment must be greater than 0"},
      {"months 0", with([](ScheduleTerms& t) { t.months = 0; }), Value::Months,
       "the number of months must be from 1 to 11988"},
      {"months 11989", with([](ScheduleTerms& t) { t.months = 11989; }), Value::Months,
       "the number of months must be from 1 to 11988"},
      {"extra below 0", with([](ScheduleTerms& t) { t.extraCents = -1; }), Value::Extra,
       "the extra payment must not be below 0"},
      // 100% a year on the largest loan: the interest outgrows 64-bit cents.
      {"growing balance", ScheduleTerms::fromTexts("90000000000000000", "100", 11988, "0.01", "", YearMonth{2026, 1}),
       Value::Figures, "the amounts grow too large to be calculated"},
  };
  for (const auto& c : cases) {
    try {
      PaymentSchedule schedule(c.terms);
      // Reached only if the constructor did not throw. It records the failure and lets the loop go
      // on to the remaining cases.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ScheduleError& error) {
      EXPECT_EQ(error.value(), c.value) << c.name;
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
  }
  // The limits themselves are valid.
  EXPECT_NO_THROW(PaymentSchedule(with([](ScheduleTerms& t) { t.months = 11988; })));
  // One cent is the smallest loan above 0, far below the payment of 88.85.
  EXPECT_NO_THROW(PaymentSchedule(with([](ScheduleTerms& t) { t.loanCents = 1; })));
}

}  // namespace
