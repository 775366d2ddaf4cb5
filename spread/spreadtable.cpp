#include "spreadtable.h"

#include <array>

#include "formatnumber.h"
#include "loanformulas.h"
#include "spreadaxes.h"
#include "steptables.h"
#include "yearsconversion.h"

namespace quorvane {

namespace {

using text = std::string;

struct Formatter {
  const RegionalSettings& rs;

  text rate(Extended v) const { return formatNumber(v, FloatFormat::General, 5, 0, rs) + "%"; }
  text amount(Extended v) const { return formatNumber(v, FloatFormat::Currency, 10, 0, rs); }
  text Payment(Extended v) const { return formatNumber(v, FloatFormat::Currency, 10, 2, rs); }
  text shortPayment(Extended v) const { return formatNumber(v, FloatFormat::Currency, 5, 2, rs); }
};

// Header-row texts start with two spaces, all other texts with one.
text Across(text text) { return "  " + text; }
text cell(text text) { return " " + text; }

std::int32_t Periods(const SpreadInputs& in) {
  if (!in.term) SpreadAxes::read(in.term);  // raises the conversion error
  return YearsConversion::toPeriods(*in.term, in.regional);
}

void fillPayment(const SpreadInputs& in, SpreadGrid& grid, YearsResetHost* host) {
  const Formatter f{in.regional};
  const Extended loan = SpreadAxes::read(in.loan);
  std::int32_t periods = Periods(in);
  if (periods == 0) {
    periods = 360;
    if (host) host->yearsWereZero();
  }
  const Extended rate = SpreadAxes::read(in.interest);
  const auto loans = SpreadAxes::downValues(loan, StepTables::loanStep(in.loanItem));
  const auto rates = SpreadAxes::acrossValues(rate, StepTables::rateStep(in.interestItem));
  SpreadAxes::fill(
      grid, rates, loans, [&](Extended r) { return Across(f.rate(r)); },
      [&](Extended l) { return cell(f.amount(l)); },
      [&](Extended r, Extended l) {
        const Extended monthly = SixByteReal::store(r * kRateFactor);
        return cell(f.Payment(monthlyPayment(periods, l, monthly)));
      });
}

void fillLoans(const SpreadInputs& in, SpreadGrid& grid) {
  const Formatter f{in.regional};
  const Extended rate = SpreadAxes::read(in.interest);
  const std::int32_t periods = Periods(in);
  const Extended payment = SpreadAxes::read(in.payment);
  const auto payments = SpreadAxes::downValues(payment, StepTables::paymentStep(in.paymentItem));
  const auto rates = SpreadAxes::acrossValues(rate, StepTables::rateStep(in.interestItem));
  SpreadAxes::fill(
      grid, rates, payments, [&](Extended r) { return Across(f.rate(r)); },
      [&](Extended m) { return cell(f.Payment(m)); },
      [&](Extended r, Extended m) { return cell(f.amount(loanAmount(periods, 0, r, m))); });
}

void fillRates(const SpreadInputs& in, SpreadGrid& grid) {
  const Formatter f{in.regional};
  const Extended loan = SpreadAxes::read(in.loan);
  const std::int32_t periods = Periods(in);
  const Extended payment = SpreadAxes::read(in.payment);
  const auto loans = SpreadAxes::downValues(loan, StepTables::loanStep(in.loanItem));
  const auto payments = SpreadAxes::acrossValues(payment, StepTables::paymentStep(in.paymentItem));
  SpreadAxes::fill(
      grid, payments, loans, [&](Extended m) { return Across(f.shortPayment(m)); },
      [&](Extended l) { return cell(f.amount(l)); },
      [&](Extended m, Extended l) {
        return cell(formatNumber(interestRate(periods, l, 0, m), FloatFormat::Fixed, 5, 3, in.regional) +
                    "%");
      });
}

void fillTerm(const SpreadInputs& in, SpreadGrid& grid) {
  const Formatter f{in.regional};
  const Extended loan = SpreadAxes::read(in.loan);
  const Extended rate = SpreadAxes::read(in.interest);
  const Extended payment = SpreadAxes::read(in.payment);
  const auto loans = SpreadAxes::downValues(loan, StepTables::loanStep(in.loanItem));
  const auto payments = SpreadAxes::acrossValues(payment, StepTables::paymentStep(in.paymentItem));
  SpreadAxes::fill(
      grid, payments, loans, [&](Extended m) { return Across(f.shortPayment(m)); },
      [&](Extended l) { return cell(f.amount(l)); },
      [&](Extended m, Extended l) {
        return cell(formatNumber(numberOfPayments(l, m, rate), FloatFormat::Fixed, 5, 2, in.regional));
      });
}

void finish(SpreadGrid& grid) {
  grid.selection = SpreadGrid::kCentre;
  grid.yellowColumn = SpreadGrid::kCentre.col;
  grid.yellowRow = SpreadGrid::kCentre.row;
  grid.printEnabled = true;
}

// The sample layouts are fixed texts, not formatted from the locale.
constexpr std::array<const char*, 11> kSampleLoans = {
    " $95,000",  " $96,000",  " $97,000",  " $98,000",  " $99,000", " $100,000",
    " $101,000", " $102,000", " $103,000", " $104,000", " $105,000"};
constexpr std::array<const char*, 11> kSampleRatesDown = {
    " 7.50%", " 7.75%", " 8.00%", " 8.25%", " 8.50%", " 8.75%",
    " 9.00%", " 9.25%", " 9.50%", " 9.75%", "10.00%"};
constexpr std::array<const char*, 7> kSampleRates = {"8.00%", "8.25%", "8.50%", "8.75%",
                                                     "9.00%", "9.25%", "9.50%"};
constexpr std::array<const char*, 7> kSamplePayments = {"$650.00", "$700.00", "$750.00", "$800.00",
                                                        "$850.00", "$900.00", "$950.00"};
constexpr std::array<const char*, 4> kCorners = {" Loan / Rate", " Pmt / Rate", " Loan / Pmt",
                                                 " Loan / Pmt"};
constexpr std::array<const char*, 4> kHints = {
    "Grid is displaying Payment Amounts", "Grid is displaying Loan Amounts",
    "Grid is displaying Interest Rates", "Grid is displaying Term in Months"};

}  // namespace

void SpreadTable::build(const SpreadInputs& inputs, SpreadGrid& grid, YearsResetHost* host) {
  switch (inputs.mode) {
    case 0: fillPayment(inputs, grid, host); break;
    case 1: fillLoans(inputs, grid); break;
    case 2: fillRates(inputs, grid); break;
    case 3: fillTerm(inputs, grid); break;
    default: return;
  }
  finish(grid);
}

void SpreadTable::writeSampleLayout(int mode, SpreadGrid& grid) {
  grid.clear();
  grid.selection = SpreadGrid::kCentre;
  grid.yellowColumn = SpreadGrid::kCentre.col;
  grid.yellowRow = SpreadGrid::kCentre.row;
  if (mode < 0 || mode > 3) return;
  grid.setCell(0, 0, kCorners[mode]);
  const auto& down = mode == 1 ? kSampleRatesDown : kSampleLoans;
  for (int r = 1; r <= 11; ++r) grid.setCell(0, r, down[r - 1]);
  const auto& across = mode == 0 ? kSampleRates : kSamplePayments;
  for (int c = 1; c <= 7; ++c) grid.setCell(c, 0, across[c - 1]);
}

const char* SpreadTable::gridHint(int mode) {
  return (mode >= 0 && mode <= 3) ? kHints[mode] : "";
}

}  // namespace quorvane
