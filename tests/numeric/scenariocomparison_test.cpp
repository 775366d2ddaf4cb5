// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plaincomparison.h"
#include "scenariocomparison.h"
#include "scheduleerror.h"

using quorvane::DecimalText;
using quorvane::PaymentSchedule;
using quorvane::PlainComparison;
using quorvane::ScenarioComparison;
using quorvane::ScheduleError;
using quorvane::ScheduleTerms;
using quorvane::YearMonth;

namespace {

ScheduleTerms termsOf(const char* loan, const char* rate, int months, const char* payment, const char* extra = "0") {
  return ScheduleTerms::fromTexts(loan, rate, months, payment, extra, YearMonth{2026, 1});
}

// Each scenario's loan, its cost checked to be its own schedule's after
// the scenarios moved.
std::vector<std::int64_t> loansOf(const ScenarioComparison& comparison) {
  std::vector<std::int64_t> loans;
  for (int i = 0; i < comparison.count(); ++i) {
    const auto figures = comparison.figures(i);
    EXPECT_EQ(figures.cost.aprPercent, comparison.schedule(i).cost().aprPercent) << i;
    loans.push_back(figures.terms.loanCents);
  }
  return loans;
}

// Each scenario's figures are those of its own schedule; the differences are
// taken from the first: a longer, dearer loan and a shorter, cheaper one.
TEST(ScenarioComparison, FiguresAreTheSchedulesTotalsSetAgainstTheFirst) {
  const ScheduleTerms terms[] = {termsOf("150000", "8.75", 360, "1180.05"),
                                 termsOf("150000", "8.75", 360, "1180.05", "100"),
                                 termsOf("150000", "8.75", 180, "1499.19")};
  ScenarioComparison comparison;
  for (const ScheduleTerms& t : terms) comparison.add(t);
  ASSERT_EQ(comparison.count(), 3);
  const PaymentSchedule base(terms[0]);
  for (int i = 0; i < 3; ++i) {
    const PaymentSchedule own(terms[i]);
    const auto figures = comparison.figures(i);
    EXPECT_EQ(figures.totals, own.totals()) << i;
    EXPECT_EQ(figures.terms.extraCents, terms[i].extraCents);
    EXPECT_EQ(figures.monthsDifference, own.totals().payments - base.totals().payments);
    EXPECT_EQ(figures.paidDifferenceCents, own.totals().paidCents - base.totals().paidCents);
    EXPECT_EQ(figures.interestDifferenceCents, own.totals().interestCents - base.totals().interestCents);
  }
  EXPECT_EQ(comparison.figures(0).paidDifferenceCents, 0);
  // The extra payment pays off sooner and costs less interest.
  EXPECT_LT(comparison.figures(1).monthsDifference, 0);
  EXPECT_LT(comparison.figures(1).interestDifferenceCents, 0);
}

TEST(ScenarioComparison, ABadScenarioLeavesTheOthers) {
  ScenarioComparison comparison;
  comparison.add(termsOf("1000", "6", 12, "86.07"));
  EXPECT_THROW(comparison.add(termsOf("0", "6", 12, "86.07")), ScheduleError);
  EXPECT_THROW(comparison.add(termsOf("1000", "6", 12, "86.07", "-1")), ScheduleError);
  EXPECT_EQ(comparison.count(), 1);
}

// Ten scenarios of 1,000 to 10,000: removing and moving keep the rest in
// order, and an index outside the comparison changes nothing.
TEST(ScenarioComparison, RemoveAndMove) {
  struct Case {
    const char* name;
    void (*change)(ScenarioComparison&);
    std::vector<std::int64_t> thousands;
  };
  const Case cases[] = {
      {"remove first", [](ScenarioComparison& c) { c.remove(0); }, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"remove last", [](ScenarioComparison& c) { c.remove(9); }, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"remove outside", [](ScenarioComparison& c) { c.remove(10); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"move right", [](ScenarioComparison& c) { c.move(0, 1); }, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"move left", [](ScenarioComparison& c) { c.move(9, 8); }, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}},
      {"move far right", [](ScenarioComparison& c) { c.move(1, 7); }, {1, 3, 4, 5, 6, 7, 8, 2, 9, 10}},
      {"move far left", [](ScenarioComparison& c) { c.move(7, 1); }, {1, 8, 2, 3, 4, 5, 6, 7, 9, 10}},
      {"move outside", [](ScenarioComparison& c) { c.move(9, 10); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    ScenarioComparison comparison;
    for (int thousand = 1; thousand <= 10; ++thousand) {
      // Fees of a tenth of the loan give each scenario an APR of its own.
      ScheduleTerms terms = termsOf(std::to_string(thousand * 1000).c_str(), "6", 12, "1000");
      terms.feesCents = thousand * 10000;
      comparison.add(terms);
    }
    c.change(comparison);
    std::vector<std::int64_t> expected;
    for (std::int64_t thousand : c.thousands) expected.push_back(thousand * 100000);
    EXPECT_EQ(loansOf(comparison), expected) << c.name;
  }
}

// After a move the differences are taken from the new first scenario.
TEST(ScenarioComparison, DifferencesFollowTheFirst) {
  ScenarioComparison comparison;
  comparison.add(termsOf("1000", "6", 12, "86.07"));
  comparison.add(termsOf("2000", "6", 24, "88.65"));
  const auto before = comparison.figures(1);
  comparison.move(1, 0);
  const auto after = comparison.figures(1);
  EXPECT_EQ(comparison.figures(0).monthsDifference, 0);
  EXPECT_EQ(after.monthsDifference, -before.monthsDifference);
  EXPECT_EQ(after.paidDifferenceCents, -before.paidDifferenceCents);
}

TEST(DecimalText, TextOfAFraction) {
  const std::pair<DecimalText::Fraction, const char*> cases[] = {
      {{875, 100}, "8.75"}, {{8333, 1000}, "8.333"}, {{6, 1}, "6"},
      {{1, 2}, "0.5"},      {{1, 3}, "1/3"},         {{-1, 4}, "-0.25"},
  };
  for (const auto& [rate, text] : cases) EXPECT_EQ(DecimalText::text(rate), text) << text;
}

TEST(PlainComparison, OneLineAScenarioNumberedAsGiven) {
  ScenarioComparison comparison;
  comparison.add(termsOf("10000", "6", 24, "443.21"));
  comparison.add(termsOf("10000", "6", 24, "443.21", "50"));
  const std::string header =
      "scenario,loan,rate,term,payment,extra,first,months,payoff,paid,interest,months_difference,paid_difference,"
      "interest_difference,frequency,compounding,fees,lumps,rate_changes,apr\r\n";
  // The second is the golden text schedule with an extra payment.
  EXPECT_EQ(PlainComparison::csv(comparison, {2, 5}),
            header +
                "2,10000.00,6,24,443.21,0.00,2026-01,24,2027-12,10636.94,636.94,0,0.00,0.00,monthly,monthly,0.00,,,"
                "6.0000\r\n"
                "5,10000.00,6,24,443.21,50.00,2026-01,22,2027-10,10570.61,570.61,-2,-66.33,-66.33,monthly,monthly,"
                "0.00,,,6.0000\r\n");
  const std::string tsv = PlainComparison::tsv(comparison);
  EXPECT_EQ(tsv.substr(0, tsv.find('\n')),
            "scenario\tloan\trate\tterm\tpayment\textra\tfirst\tmonths\tpayoff\tpaid\t"
            "interest\tmonths_difference\tpaid_difference\tinterest_difference\tfrequency\tcompounding\tfees\t"
            "lumps\trate_changes\tapr");
  EXPECT_EQ(tsv.substr(tsv.find('\n') + 1, 2), "1\t");
}

// Scenarios with terms: the payment of a period, days for dates, the terms
// as written in files, lump sums in the order given. The rates were solved
// apart from the program, by bisection over the rows' payments.
TEST(PlainComparison, TermsAndTheirRate) {
  ScenarioComparison comparison;
  // 100,000 at 6 % over 5 years, paid semimonthly from the 15th and
  // compounded each period: 120 payments of 965.61, 15,872.91 of interest.
  ScheduleTerms semimonthly = termsOf("100000", "6", 60, "1");
  semimonthly.frequency = quorvane::PaymentFrequency::Semimonthly;
  semimonthly.compounding = quorvane::Compounding::Period;
  semimonthly.firstDate = {2027, 1, 15};
  semimonthly.feesCents = 100000;
  comparison.add(semimonthly);
  ScheduleTerms lumps = termsOf("10000", "6", 24, "443.21");
  lumps.lumpSums = {{10, 50000}, {3, 10000}};
  lumps.rateChanges = {{13, *DecimalText::parse("7.5")->toFraction()}};
  comparison.add(lumps);
  const std::string csv = PlainComparison::csv(comparison);
  const auto second = csv.find("\r\n") + 2;
  const auto third = csv.find("\r\n", second) + 2;
  EXPECT_EQ(csv.substr(second, third - second),
            "1,100000.00,6,60,965.61,0.00,2027-01-15,120,2032-01-01,115872.91,15872.91,0,0.00,0.00,semimonthly,"
            "period,1000.00,,,6.4213\r\n");
  const std::string line = csv.substr(third);
  EXPECT_EQ(line.substr(line.find(",monthly,")), ",monthly,monthly,0.00,10:500.00;3:100.00,13:7.5,6.3816\r\n");
}

}  // namespace
