// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "loanformulas.h"
#include "matherror.h"
#include "ratesolver.h"

using quorvane::AnnualPercent;
using quorvane::Extended;
using quorvane::kRateFactor;
using quorvane::MonthlyRate;
using quorvane::SixByteReal;

namespace {

// Sends an argument through the six-byte store, so that a literal such as 786.70 reaches a formula
// with the precision of a stored amount and not with the extra digits of its double or extended
// form.
Extended asStored(Extended v) { return SixByteReal::store(v); }
// Rounds twice, the annual percent first and then its product with kRateFactor, because the rate
// passes through the store at each step. Leaving out either rounding can change the last bits of
// r.
MonthlyRate monthly(Extended annualPercent) { return {asStored(asStored(annualPercent) * kRateFactor)}; }
// Takes r itself and no annual percent, which lets a case put r exactly at 0 or at 1e-15 without
// the factor and its rounding in between.
MonthlyRate fraction(Extended perMonth) { return {asStored(perMonth)}; }
AnnualPercent percent(Extended annual) { return {asStored(annual)}; }

// One row of a test table. The call is kept in run and made only when check gets to it, so
// building the table calculates nothing. A tolerance of 0 demands the expected value exactly, as
// the cases do whose result must be 0.
struct ValueCase {
  const char* call;
  std::function<Extended()> run;
  double expected;
  double tolerance;
};

// The extended result is narrowed to double before it is compared, so a tolerance finer than a
// double can hold at that size would mean nothing. Tests of single bits go through outcome
// instead.
void check(const ValueCase& c) { EXPECT_NEAR(static_cast<double>(c.run()), c.expected, c.tolerance) << c.call; }

TEST(LoanFormulas, monthlyPayment) {
  // With no rate the payment is an equal share, 100000 / 360 = 277.78, and a rate of 1e-15 must
  // land on the same figure because 1 + r rounds to 1. At 20% over 11988 months (1 + r)^-n is
  // about 1e-86, too small for the store, which leaves the interest alone: 100000 x 20 / 1200 =
  // 1666.67.
  const ValueCase cases[] = {
      {"360, 100000, 8.75%", [] { return quorvane::monthlyPayment(360, asStored(100000), monthly(8.75)); }, 786.7004056,
       1e-6},
      {"rate 0", [] { return quorvane::monthlyPayment(360, asStored(100000), fraction(0)); }, 277.7777777, 1e-6},
      {"periods 0", [] { return quorvane::monthlyPayment(0, asStored(100000), monthly(8.75)); }, 0, 0},
      {"rate too small to move 1 + r is a zero rate",
       [] { return quorvane::monthlyPayment(360, asStored(100000), fraction(1e-15L)); }, 277.7777777, 1e-6},
      {"same with a zero loan", [] { return quorvane::monthlyPayment(360, 0, fraction(1e-15L)); }, 0, 0},
      {"negative rate", [] { return quorvane::monthlyPayment(360, asStored(100000), monthly(-0.5)); }, 257.4073166,
       1e-6},
      {"v below the range is 0: interest only",
       [] { return quorvane::monthlyPayment(11988, asStored(100000), monthly(20)); }, 1666.6666667, 1e-6},
  };
  for (const auto& c : cases) check(c);
}

TEST(LoanFormulas, loanAmount) {
  // With no rate the loan is the plain sum 360 x 786.70 = 283212, and a final value of 12 comes
  // straight off it. At 8.75% the final value is discounted first: 10000 lowers the loan by only
  // 731.33, as (1 + r)^-360 is about 0.0731.
  const ValueCase cases[] = {
      {"360, 0, 8.75, 786.70", [] { return quorvane::loanAmount(360, 0, percent(8.75), asStored(786.70)); },
       99999.948442, 1e-5},
      {"rate 0", [] { return quorvane::loanAmount(360, 0, percent(0), asStored(786.70)); }, 283212, 1e-6},
      {"rate 0 less the final value",
       [] { return quorvane::loanAmount(360, asStored(12), percent(0), asStored(786.70)); }, 283200, 1e-6},
      {"periods 0", [] { return quorvane::loanAmount(0, 0, percent(8.75), asStored(786.70)); }, 0, 0},
      {"with a final value", [] { return quorvane::loanAmount(360, asStored(10000), percent(8.75), asStored(786.70)); },
       99268.618719, 1e-5},
      {"1 + r stored as 1 is a zero rate",
       [] { return quorvane::loanAmount(360, 0, percent(1e-10L), asStored(786.70)); }, 283212, 1e-6},
  };
  for (const auto& c : cases) check(c);
}

// Long terms at high rates: M b^n leaves the six-byte range (and for the last
// case the extended one) while the loan is about M / r.
TEST(LoanFormulas, loanAmountWhereBToTheNLeavesTheRange) {
  // At 8.75% for 999 years b^n is about 6.7e37 and M b^n about 5e40, yet the loan is just 786.70 x
  // 1200 / 8.75 = 107890.29. An overflow in the middle of the work must therefore not turn into an
  // error here. A final value of 1e6 divided by such a b^n adds nothing that the tolerance could
  // see.
  const ValueCase cases[] = {
      {"999 years at 8.75%", [] { return quorvane::loanAmount(11988, 0, percent(8.75), asStored(786.70)); },
       786.70 * 1200 / 8.75, 1e-3},
      {"300 years at 30%", [] { return quorvane::loanAmount(3600, 0, percent(30), asStored(786.70)); },
       786.70 * 1200 / 30, 1e-3},
      {"30 years at 2000%", [] { return quorvane::loanAmount(360, 0, percent(2000), asStored(786.70)); },
       786.70 * 1200 / 2000, 1e-4},
      {"999 years at 2000%", [] { return quorvane::loanAmount(11988, 0, percent(2000), asStored(786.70)); },
       786.70 * 1200 / 2000, 1e-4},
      {"with a final value, worth nothing now",
       [] { return quorvane::loanAmount(11988, asStored(1e6L), percent(8.75), asStored(786.70)); },
       786.70 * 1200 / 8.75, 1e-3},
      {"no payment: only the final value", [] { return quorvane::loanAmount(11988, asStored(1e6L), percent(2000), 0); },
       0, 0},
  };
  for (const auto& c : cases) check(c);
}

TEST(LoanFormulas, InterestRateFindsTheExactRate) {
  // The third argument is the share of the loan withheld: 0.02 leaves 98000 to be repaid and lifts
  // the rate from 8.75 to 8.974. One payment of 50 for 100 gives r = -0.5, which is -600% a year.
  // A result of 0 has two meanings, a true zero rate as in 10 x 100 = 1000, and no rate at all, as
  // for a zero term, loan or payment or for opposite signs.
  const ValueCase cases[] = {
      {"12 months", [] { return quorvane::interestRate(12, asStored(100000), 0, asStored(8745)).percent; }, 8.99682,
       5e-6},
      {"24 months", [] { return quorvane::interestRate(24, asStored(100000), 0, asStored(4560)).percent; }, 8.81520,
       5e-6},
      {"360 months", [] { return quorvane::interestRate(360, asStored(100000), 0, asStored(786.70)).percent; }, 8.74999,
       5e-6},
      {"2% withheld",
       [] { return quorvane::interestRate(360, asStored(100000), asStored(0.02), asStored(786.70)).percent; }, 8.97404,
       5e-6},
      {"payments short of the loan: negative rate",
       [] { return quorvane::interestRate(360, asStored(100000), 0, asStored(200)).percent; }, -2.07498, 5e-6},
      {"one payment", [] { return quorvane::interestRate(1, asStored(100), 0, asStored(50)).percent; }, -600, 1e-9},
      {"both negative", [] { return quorvane::interestRate(360, asStored(-100000), 0, asStored(-786.70)).percent; },
       8.74999, 5e-6},
      {"n x m equals q exactly", [] { return quorvane::interestRate(10, asStored(1000), 0, asStored(100)).percent; }, 0,
       0},
      {"loan 1000 repaid by 561.70",
       [] { return quorvane::interestRate(360, asStored(1000), 0, asStored(561.70)).percent; }, 674.04, 5e-3},
      {"no rate for a negative loan",
       [] { return quorvane::interestRate(360, asStored(-1000), 0, asStored(786.70)).percent; }, 0, 0},
      {"periods 0", [] { return quorvane::interestRate(0, asStored(100000), 0, asStored(786.70)).percent; }, 0, 0},
      {"negative periods", [] { return quorvane::interestRate(-12, asStored(100000), 0, asStored(786.70)).percent; }, 0,
       0},
      {"loan 0", [] { return quorvane::interestRate(360, 0, 0, asStored(786.70)).percent; }, 0, 0},
      {"payment 0", [] { return quorvane::interestRate(360, asStored(100000), 0, 0).percent; }, 0, 0},
      {"all withheld", [] { return quorvane::interestRate(360, asStored(100000), 1, asStored(786.70)).percent; }, 0, 0},
  };
  for (const auto& c : cases) check(c);
}

// The solved rate reproduces the payment to the precision of the arithmetic,
// from tiny to enormous rates and from one month to the longest terms. (Near
// r = 0 the rate itself is ill-conditioned, so the payment is what is checked.)
TEST(LoanFormulas, InterestRateRoundTripsThroughThePaymentFormula) {
  const int periods[] = {1, 2, 12, 360, 11988, 1000000};
  // The rates run from a loss of 90% a month to a gain of 4000%. Zero must stay out of the list,
  // since the payment formula below would divide 0 by 0.
  const Extended monthlyRates[] = {-0.9L, -0.01L, -1e-9L, 1e-9L, 0.0072916L, 0.5L, 40.0L};
  for (int n : periods) {
    for (Extended r : monthlyRates) {
      const Extended q = 100000;
      // This is q r / (1 - (1 + r)^-n), written with log1p and expm1 because adding 1 to a rate of
      // 1e-9 would throw away about half of its digits. For a negative r both the numerator and
      // the denominator are negative, so m stays positive.
      const Extended m = q * r / -std::expm1(-n * std::log1p(r));
      // Stored amounts keep q / m within about 1e+-77.
      if (!std::isfinite(m) || std::fabs(m) < 1e-30L || std::fabs(m) > 1e30L) continue;
      // The solver gets q and m as they are, without asStored, so that the rounding of the store
      // does not hide an error of the solve.
      const Extended solved = quorvane::RateSolver::solve(n, q, m);
      const Extended again = q * solved / -std::expm1(-n * std::log1p(solved));
      // The difference from 1 is taken in extended precision and only then narrowed. A double near
      // 1 has steps of about 2e-16 and could not show an error of 1e-17.
      EXPECT_NEAR(static_cast<double>(again / m - 1), 0.0, 1e-17) << n << " months at " << static_cast<double>(r);
      // Reads the count that belongs to the solve just made, so no other solve may come between
      // the two. The limit catches a search that still finds the root but creeps towards it.
      EXPECT_LT(quorvane::RateSolver::lastIterations(), 40) << n << " months at " << static_cast<double>(r);
    }
  }
}

TEST(LoanFormulas, numberOfPayments) {
  // The first month's interest on 100000 at 8.75% is 729.17, so a payment of 700 never reduces the
  // debt and the answer is 0, not an error. With a vanishing rate the term is the plain quotient,
  // 100000 / 500 = 200. A payment of -75 makes 1 - r P / M about 10.24, whose logarithm has the
  // other sign, hence the term of -320.15.
  const ValueCase cases[] = {
      {"100000, 786.70, 8.75",
       [] { return quorvane::numberOfPayments(asStored(100000), asStored(786.70), percent(8.75)); }, 360.0009, 5e-5},
      {"rate 0", [] { return quorvane::numberOfPayments(asStored(100000), asStored(786.70), percent(0)); }, 127.113258,
       1e-6},
      {"payment below the first month's interest",
       [] { return quorvane::numberOfPayments(asStored(100000), asStored(700), percent(8.75)); }, 0, 0},
      {"a zero payment never repays", [] { return quorvane::numberOfPayments(asStored(100000), 0, percent(8.75)); }, 0,
       0},
      {"zero payment and zero loan", [] { return quorvane::numberOfPayments(0, 0, percent(8.75)); }, 0, 0},
      {"rate too small for ln(1 + r)",
       [] { return quorvane::numberOfPayments(asStored(100000), asStored(500), percent(1e-30L)); }, 200, 1e-9},
      {"loan 0", [] { return quorvane::numberOfPayments(0, asStored(786.70), percent(8.75)); }, 0, 0},
      {"negative payment gives a negative term",
       [] { return quorvane::numberOfPayments(asStored(95000), asStored(-75), percent(8.75)); }, -320.15, 5e-3},
  };
  for (const auto& c : cases) check(c);
}

template <typename Error>
void expectError(const char* call, const std::function<Extended()>& run) {
  // EXPECT_THROW also accepts classes derived from Error, so each case has to name the exact class
  // it means; a common base class would let the wrong error pass.
  EXPECT_THROW(run(), Error) << call;
}

TEST(LoanFormulas, MathErrors) {
  // At -1200% r is -1 and 1 + r is 0; at -1300% 1 + r is negative. Neither has a usable power or
  // logarithm, which makes these invalid operations and not overflows.
  expectError<quorvane::EInvalidOp>("payment at -1200%",
                                    [] { return quorvane::monthlyPayment(360, asStored(1000), monthly(-1200)); });
  expectError<quorvane::EInvalidOp>("payment at -1300%",
                                    [] { return quorvane::monthlyPayment(360, asStored(1000), monthly(-1300)); });
  // Here 1 + r is a valid 0.9979, but its power -60000 is about 2e54, so the same formula now
  // reports an overflow.
  expectError<quorvane::EOverflow>("payment with (1 + r)^-n past the range",
                                   [] { return quorvane::monthlyPayment(60000, asStored(100000), monthly(-2.5)); });
  expectError<quorvane::EInvalidOp>("loan amount at -1200%",
                                    [] { return quorvane::loanAmount(360, 0, percent(-1200), asStored(786.7)); });
  // Unlike the long terms above, the loan itself does not fit here: 1e37 x (1 - 1.01^-360) / 0.01
  // is about 9.7e38.
  expectError<quorvane::EOverflow>("loan amount with b^n past the range and the loan too",
                                   [] { return quorvane::loanAmount(360, 0, percent(12), asStored(1e37L)); });
  expectError<quorvane::EInvalidOp>(
      "term at -1300%", [] { return quorvane::numberOfPayments(asStored(100000), asStored(786.7), percent(-1300)); });
  expectError<quorvane::EOverflow>("rate beyond the range", [] {
    return quorvane::interestRate(360, asStored(1e-30L), 0, asStored(1e30L)).percent;
  });
  // No power is involved at a zero rate; the plain sum 360 x 1e36 = 3.6e38 is what leaves the
  // range.
  expectError<quorvane::EOverflow>("loan amount result beyond the range",
                                   [] { return quorvane::loanAmount(360, 0, percent(0), asStored(1e36L)); });
}

}  // namespace

namespace {

// The bits of a result, or the class of the error it raised.
std::string outcome(const std::function<Extended()>& run) {
  // Only errors derived from EMathError become text. Any other exception leaves this function and
  // fails the test.
  try {
    const Extended value = run();
    // An x87 extended value fills ten bytes, while the object that holds it is larger. Copying
    // sizeof value would bring in padding with arbitrary contents, and equal results could then
    // compare as different. Comparing bytes also tells -0 from +0, which == does not.
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string text;
    for (const unsigned char b : bytes) text += std::to_string(b) + ' ';
    return text;
  } catch (const quorvane::EMathError& error) {
    return error.className();
  }
}

// A column's shared factor gives every amount the bits, or the error, that
// the formula gives it alone, from the usual terms to those at the edges of
// the range: no months, no or a vanishing rate, 1 + r at or below zero, the
// power of 1 + r beyond the range, amounts of every sign and size.
TEST(LoanFormulas, SharedFactorsGiveTheFormulasBits) {
  struct Terms {
    std::int32_t periods;
    Extended percent;
  };
  const Terms terms[] = {{360, 8.75L},    {360, 0},       {360, 1e-18L},  {0, 8.75L},   {1, 8.75L},
                         {11988, 12},     {11988, 0.25L}, {60000, -2.5L}, {360, -1200}, {360, -1300},
                         {360, -1199.5L}, {120, -7.5L},   {360, 1e30L},   {360, 1e38L}, {11988, -7.5L}};
  // 1458.33, -729.17 and 729.2 put 1 - r P / M of a term near 0.5, 2 and 0
  // at 8.75% for P = 100000.
  const Extended amounts[] = {0, 786.7L, 100000, -213.3L, 1e-30L, 1e36L, 1e37L, -1e37L, 1458.33L, -729.17L, 729.2L};
  for (const Terms& t : terms) {
    const AnnualPercent rate = percent(t.percent);
    // The factors are made once for each set of terms and then used for all its amounts, as in a
    // column. Each may be empty, and the comparisons below are then skipped.
    const auto payment = quorvane::paymentFactor(t.periods, rate);
    const auto loan = quorvane::loanFactor(t.periods, rate);
    const auto term = quorvane::termFactor(rate);
    for (const Extended raw : amounts) {
      const Extended amount = asStored(raw);
      const std::string where = std::to_string(t.periods) + " months at " +
                                std::to_string(static_cast<double>(t.percent)) + "%, amount " +
                                std::to_string(static_cast<double>(amount));
      if (payment) {
        // The formula's side takes its rate from monthlyRateOf and not from the helper monthly, so
        // both sides start from the same AnnualPercent.
        EXPECT_EQ(outcome([&] { return quorvane::monthlyPayment(*payment, amount); }),
                  outcome([&] { return quorvane::monthlyPayment(t.periods, amount, quorvane::monthlyRateOf(rate)); }))
            << "payment, " << where;
      }
      if (loan) {
        EXPECT_EQ(outcome([&] { return quorvane::loanAmount(*loan, 0, amount); }),
                  outcome([&] { return quorvane::loanAmount(t.periods, 0, rate, amount); }))
            << "loan, " << where;
      }
      if (term) {
        // The second principal equals the payment, which covers amounts of 0 for both, and very
        // large or small amounts whose ratio is still 1.
        for (const Extended principal : {asStored(100000), amount}) {
          EXPECT_EQ(outcome([&] { return quorvane::numberOfPayments(*term, principal, amount); }),
                    outcome([&] { return quorvane::numberOfPayments(principal, amount, rate); }))
              << "term, " << where;
        }
      }
    }
  }
  // Terms whose years lie next to a rounding boundary of the store, where a
  // logarithm short of extended precision would round the other way.
  struct Loan {
    Extended principal;
    Extended payment;
  };
  // At 8.75% the first loan runs for about 157 payments. The factor must exist for this ordinary
  // rate, because the loop below uses it without asking.
  const Loan boundaryTerms[] = {{88605, 949.20L}, {35822, 522.74L}};
  const auto term = quorvane::termFactor(percent(8.75L));
  for (const Loan& loan : boundaryTerms) {
    const Extended principal = asStored(loan.principal);
    const Extended payment = asStored(loan.payment);
    EXPECT_EQ(outcome([&] { return quorvane::numberOfPayments(*term, principal, payment); }),
              outcome([&] { return quorvane::numberOfPayments(principal, payment, percent(8.75L)); }))
        << "term, " << static_cast<double>(principal) << " at " << static_cast<double>(payment);
  }
  // Where the shared work raises, there is no factor and each amount takes
  // the formula itself, error and all.
  EXPECT_FALSE(quorvane::paymentFactor(360, percent(-1300)));
  EXPECT_FALSE(quorvane::loanFactor(360, percent(-1300)));
  EXPECT_FALSE(quorvane::termFactor(percent(-1300)));
  // An ordinary rate must yield a factor; if none were ever made, the guarded payment comparisons
  // above would all be skipped and still pass.
  EXPECT_TRUE(quorvane::paymentFactor(360, percent(8.75L)));
}

// A column of a rate table solves each cell from the root of the cell above;
// every cell keeps the bits, or the error, of the solve alone: the usual
// terms, one payment, 999 years near interest only, negative rates, rates
// near 0 and beyond the range, loans stepping through 0 to the other sign.
TEST(LoanFormulas, RateFromTheCellAboveGivesTheSolvesBits) {
  // A column of eleven cells: row k, from -5 to 5, has the loan plus k steps, while periods and
  // payment stay fixed.
  struct Column {
    std::int32_t periods;
    Extended loan;
    Extended step;
    Extended payment;
  };
  // Some steps are chosen to cross a special point. Steps of 30000 take the loan from -20000 to
  // 10000 without touching 0. With 120 payments of 8.3334, or 1000.008 in all, the loan goes from
  // 1000 to 1000.01 and the rate changes its sign between two cells. A payment of 729.17 is just
  // above the monthly interest of 729.1667.
  const Column columns[] = {
      {360, 100000, 1000, 786.7L},    {12, 10000, 100, 900},
      {1, 22659.9L, 2910, 16839.43L}, {1, 100, 10, 50},
      {11988, 100000, 1000, 786.7L},  {11988, 100000, 1000, 729.17L},
      {360, 100000, 1000, 200},       {11988, 1e9L, 1e7L, 0.01L},
      {360, 100000, 1000, 277.78L},   {120, 1000, 0.01L, 8.3334L},
      {360, 1e-30L, 1e-31L, 1e30L},   {360, 100000, 1000, 1e6L},
      {360, 100000, 30000, 786.7L},   {360, -100000, 1000, -786.7L},
      {360, 100000, 1000, 0},         {360, 1e30L, 1e28L, 1e28L},
  };
  for (const Column& c : columns) {
    // Declared outside the row loop so that each cell passes its start on to the next, and anew
    // for each column so that the first cell begins without one.
    std::optional<quorvane::RateStart> start;
    for (int row = -5; row <= 5; ++row) {
      const Extended loan = asStored(c.loan + row * c.step);
      const Extended payment = asStored(c.payment);
      // Only the first call receives start; the second solves the cell with no knowledge of its
      // neighbours, which makes it the reference. Errors are compared too, so a cell that raises
      // must do so on both sides, and the next cell still has to come out right.
      EXPECT_EQ(outcome([&] { return quorvane::interestRate(start, c.periods, loan, payment).percent; }),
                outcome([&] { return quorvane::interestRate(c.periods, loan, 0, payment).percent; }))
          << c.periods << " months, loan " << static_cast<double>(loan) << ", payment " << static_cast<double>(payment);
    }
  }
  // Short terms whose rates lie next to a rounding boundary of the store,
  // where a solve short of the exact one's precision would round the other
  // way.
  const Column boundaryCells[] = {{9, 9582.149775967001915L, 0, 1095.1715460475534201L},
                                  {29, 30101.375853955745697L, 0, 747.81974900886416435L},
                                  {112, 134994.11556386947632L, 0, 1371.188145549967885L}};
  for (const Column& c : boundaryCells) {
    // An empty start makes each of these a first cell, so the solve without a neighbour is tested
    // at the rounding boundary as well.
    std::optional<quorvane::RateStart> start;
    const Extended loan = asStored(c.loan);
    const Extended payment = asStored(c.payment);
    EXPECT_EQ(outcome([&] { return quorvane::interestRate(start, c.periods, loan, payment).percent; }),
              outcome([&] { return quorvane::interestRate(c.periods, loan, 0, payment).percent; }))
        << c.periods << " months, loan " << static_cast<double>(loan);
  }
  // The cheap solve settles an ordinary cell itself, cold and from a start.
  std::optional<quorvane::RateStart> start;
  // The comparisons above look at results only and could not tell whether this solve settled a
  // cell or left it to another. Here it must give an answer, first without a start, then for the
  // next loan from the start it has just filled in.
  EXPECT_TRUE(quorvane::RateSolver::storedAnnualPercent(360, asStored(100000), asStored(786.7L), start));
  EXPECT_TRUE(start);
  EXPECT_TRUE(quorvane::RateSolver::storedAnnualPercent(360, asStored(101000), asStored(786.7L), start));
}

}  // namespace
