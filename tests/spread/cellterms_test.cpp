// SPDX-License-Identifier: MIT
// The values a body cell hands to its payment schedule, read back from the
// texts the table writes, and the cells that open none.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "cellterms.h"
#include "matherror.h"

using quorvane::CalcMode;
using quorvane::CellPos;
using quorvane::CellTerms;
using quorvane::SpreadInputs;
using Refusal = CellTerms::Refusal;

namespace {

SpreadInputs inputs(CalcMode mode, double loan = 100000, double years = 30, double rate = 8.75,
                    double payment = 786.7) {
  SpreadInputs in;
  in.mode = mode;
  in.loan = loan;
  in.years = years;
  in.rate = rate;
  in.payment = payment;
  // A notation unlike the plain one, to show that it does not reach the values.
  in.regional = {",", ".", "EUR", 3, 8};
  return in;
}

struct TermsCase {
  const char* what;
  SpreadInputs in;
  CellPos cell;
  std::int64_t loanCents;
  std::string rate;
  std::int64_t rateNumerator, rateDenominator;
  int months;
  std::int64_t paymentCents;
};

class CellTermsOf : public testing::TestWithParam<TermsCase> {};

TEST_P(CellTermsOf, ReadsTheFourValuesAsTheTableWritesThem) {
  const TermsCase& c = GetParam();
  const CellTerms found = quorvane::cellTerms(c.in, c.cell);
  ASSERT_FALSE(found.refused()) << c.what;
  EXPECT_EQ(found.terms.loanCents, c.loanCents);
  EXPECT_EQ(found.rateText, c.rate);
  EXPECT_EQ(found.terms.annualRatePercent.numerator, c.rateNumerator);
  EXPECT_EQ(found.terms.annualRatePercent.denominator, c.rateDenominator);
  EXPECT_EQ(found.terms.months, c.months);
  EXPECT_EQ(found.terms.paymentCents, c.paymentCents);
  EXPECT_EQ(found.terms.extraCents, 0);
  EXPECT_NO_THROW(found.terms.validate());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CellTermsOf,
    testing::Values(
        // Loan down, rate across, the payment in the cell.
        TermsCase{"payment centre", inputs(CalcMode::Payment), {4, 6}, 10000000, "8.75", 35, 4, 360, 78670},
        TermsCase{"payment corner", inputs(CalcMode::Payment), {1, 1}, 9500000, "8", 8, 1, 360, 69708},
        // Payment down, rate across, the loan in whole units in the cell.
        TermsCase{"loans", inputs(CalcMode::Loans), {3, 5}, 9255900, "8.5", 17, 2, 360, 71170},
        // Loan down, payment across, the rate with three decimals in the cell.
        TermsCase{
            "rates", inputs(CalcMode::Rates, 100000, 30, 8.75, 786.7), {3, 5}, 9900000, "7.786", 3893, 500, 360, 71170},
        // Loan down, payment across, the rate input, 343.53 months paid as 344.
        TermsCase{"term rounds the months up",
                  inputs(CalcMode::Term, 100000, 30, 8.3, 800),
                  {3, 1},
                  9500000,
                  "8.3",
                  83,
                  10,
                  344,
                  72500},
        TermsCase{
            "term of whole months", inputs(CalcMode::Term, 1200, 30, 0, 100), {4, 6}, 120000, "0", 0, 1, 12, 10000}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

struct RefusalCase {
  const char* what;
  SpreadInputs in;
  CellPos cell;
  Refusal refusal;
};

class CellRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CellRefusal, NamesWhyTheCellOpensNoSchedule) {
  const RefusalCase& c = GetParam();
  const CellTerms found = quorvane::cellTerms(c.in, c.cell);
  EXPECT_EQ(found.refusal, c.refusal) << c.what;
  EXPECT_TRUE(found.refused()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellRefusal,
    testing::Values(
        RefusalCase{"corner", inputs(CalcMode::Payment), {0, 0}, Refusal::NotBodyCell},
        RefusalCase{"row header", inputs(CalcMode::Payment), {0, 3}, Refusal::NotBodyCell},
        RefusalCase{"column header", inputs(CalcMode::Rates), {2, 0}, Refusal::NotBodyCell},
        RefusalCase{"outside", inputs(CalcMode::Payment), {8, 12}, Refusal::NotBodyCell},
        // 3,000 in steps of 1,000: row 3 is a loan of 0, row 1 one below 0.
        RefusalCase{"loan of zero", inputs(CalcMode::Payment, 3000), {4, 3}, Refusal::NoLoan},
        RefusalCase{"loan below zero", inputs(CalcMode::Payment, 3000), {4, 1}, Refusal::NoLoan},
        // A payment of 100 in steps of 75 across: column 2 pays -50.
        RefusalCase{"payment below zero", inputs(CalcMode::Rates, 100000, 30, 8.75, 100), {2, 6}, Refusal::NoPayment},
        RefusalCase{
            "loans of a payment below zero", inputs(CalcMode::Loans, 100000, 30, 8.75, 100), {4, 1}, Refusal::NoLoan},
        // 575.00 a month does not cover the interest of 95,000 at 8.3%.
        RefusalCase{"term of 0.00", inputs(CalcMode::Term, 100000, 30, 8.3, 800), {1, 1}, Refusal::NeverRepays},
        RefusalCase{"term of 0 years", inputs(CalcMode::Rates, 100000, 0), {4, 6}, Refusal::NoTerm},
        RefusalCase{"1,000 years", inputs(CalcMode::Payment, 100000, 1000), {4, 6}, Refusal::TooLong},
        RefusalCase{"term beyond 999 years", inputs(CalcMode::Term, 100000, 30, 0, 5), {4, 6}, Refusal::TooLong},
        // 1E17 currency units are more cents than 64 bits hold.
        RefusalCase{"loan beyond the cents", inputs(CalcMode::Payment, 1e17), {4, 6}, Refusal::TooLarge}));

TEST(CellTerms, AnInputThatIsNotANumberFailsAsTheTableBuildDoes) {
  SpreadInputs in = inputs(CalcMode::Payment);
  in.rate.reset();
  EXPECT_THROW(quorvane::cellTerms(in, {4, 6}), quorvane::EConvertError);
}

}  // namespace
