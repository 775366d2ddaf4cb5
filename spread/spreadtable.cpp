#include "spreadtable.h"

#include <array>

#include "formatnumber.h"
#include "loanformulas.h"
#include "spreadaxes.h"
#include "steptables.h"
#include "yearsconversion.h"

namespace quorvane {

namespace {

using Text = std::string;

struct Formatter {
  const RegionalSettings& rs;

  Text Rate(Extended v) const { return FormatNumber(v, FloatFormat::General, 5, 0, rs) + "%"; }
  Text Amount(Extended v) const { return FormatNumber(v, FloatFormat::Currency, 10, 0, rs); }
  Text Payment(Extended v) const { return FormatNumber(v, FloatFormat::Currency, 10, 2, rs); }
  Text ShortPayment(Extended v) const { return FormatNumber(v, FloatFormat::Currency, 5, 2, rs); }
};

// Header-row texts start with two spaces, all other texts with one.
Text Across(Text text) { return "  " + text; }
Text Cell(Text text) { return " " + text; }

std::int32_t Periods(const SpreadInputs& in) {
  if (!in.term) SpreadAxes::Read(in.term);  // raises the conversion error
  return YearsConversion::ToPeriods(*in.term, in.regional);
}

void FillPayment(const SpreadInputs& in, SpreadGrid& grid, YearsResetHost* host) {
  const Formatter f{in.regional};
  const Extended loan = SpreadAxes::Read(in.loan);
  std::int32_t periods = Periods(in);
  if (periods == 0) {
    periods = 360;
    if (host) host->YearsWereZero();
  }
  const Extended rate = SpreadAxes::Read(in.interest);
  const auto loans = SpreadAxes::DownValues(loan, StepTables::LoanStep(in.loanItem));
  const auto rates = SpreadAxes::AcrossValues(rate, StepTables::RateStep(in.interestItem));
  SpreadAxes::Fill(
      grid, rates, loans, [&](Extended r) { return Across(f.Rate(r)); },
      [&](Extended l) { return Cell(f.Amount(l)); },
      [&](Extended r, Extended l) {
        const Extended monthly = SixByteReal::Store(r * kRateFactor);
        return Cell(f.Payment(CalcPayment(periods, l, monthly)));
      });
}

void FillLoans(const SpreadInputs& in, SpreadGrid& grid) {
  const Formatter f{in.regional};
  const Extended rate = SpreadAxes::Read(in.interest);
  const std::int32_t periods = Periods(in);
  const Extended payment = SpreadAxes::Read(in.payment);
  const auto payments = SpreadAxes::DownValues(payment, StepTables::PaymentStep(in.paymentItem));
  const auto rates = SpreadAxes::AcrossValues(rate, StepTables::RateStep(in.interestItem));
  SpreadAxes::Fill(
      grid, rates, payments, [&](Extended r) { return Across(f.Rate(r)); },
      [&](Extended m) { return Cell(f.Payment(m)); },
      [&](Extended r, Extended m) { return Cell(f.Amount(CalcPV(periods, 0, r, m))); });
}

void FillRates(const SpreadInputs& in, SpreadGrid& grid) {
  const Formatter f{in.regional};
  const Extended loan = SpreadAxes::Read(in.loan);
  const std::int32_t periods = Periods(in);
  const Extended payment = SpreadAxes::Read(in.payment);
  const auto loans = SpreadAxes::DownValues(loan, StepTables::LoanStep(in.loanItem));
  const auto payments = SpreadAxes::AcrossValues(payment, StepTables::PaymentStep(in.paymentItem));
  SpreadAxes::Fill(
      grid, payments, loans, [&](Extended m) { return Across(f.ShortPayment(m)); },
      [&](Extended l) { return Cell(f.Amount(l)); },
      [&](Extended m, Extended l) {
        return Cell(FormatNumber(CalcIR(periods, l, 0, m), FloatFormat::Fixed, 5, 3, in.regional) +
                    "%");
      });
}

void FillTerm(const SpreadInputs& in, SpreadGrid& grid) {
  const Formatter f{in.regional};
  const Extended loan = SpreadAxes::Read(in.loan);
  const Extended rate = SpreadAxes::Read(in.interest);
  const Extended payment = SpreadAxes::Read(in.payment);
  const auto loans = SpreadAxes::DownValues(loan, StepTables::LoanStep(in.loanItem));
  const auto payments = SpreadAxes::AcrossValues(payment, StepTables::PaymentStep(in.paymentItem));
  SpreadAxes::Fill(
      grid, payments, loans, [&](Extended m) { return Across(f.ShortPayment(m)); },
      [&](Extended l) { return Cell(f.Amount(l)); },
      [&](Extended m, Extended l) {
        return Cell(FormatNumber(CalcNUM(l, m, rate), FloatFormat::Fixed, 5, 2, in.regional));
      });
}

void Finish(SpreadGrid& grid) {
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

void SpreadTable::Build(const SpreadInputs& inputs, SpreadGrid& grid, YearsResetHost* host) {
  switch (inputs.mode) {
    case 0: FillPayment(inputs, grid, host); break;
    case 1: FillLoans(inputs, grid); break;
    case 2: FillRates(inputs, grid); break;
    case 3: FillTerm(inputs, grid); break;
    default: return;
  }
  Finish(grid);
}

void SpreadTable::WriteSampleLayout(int mode, SpreadGrid& grid) {
  grid.Clear();
  grid.selection = SpreadGrid::kCentre;
  grid.yellowColumn = SpreadGrid::kCentre.col;
  grid.yellowRow = SpreadGrid::kCentre.row;
  if (mode < 0 || mode > 3) return;
  grid.SetCell(0, 0, kCorners[mode]);
  const auto& down = mode == 1 ? kSampleRatesDown : kSampleLoans;
  for (int r = 1; r <= 11; ++r) grid.SetCell(0, r, down[r - 1]);
  const auto& across = mode == 0 ? kSampleRates : kSamplePayments;
  for (int c = 1; c <= 7; ++c) grid.SetCell(c, 0, across[c - 1]);
}

const char* SpreadTable::GridHint(int mode) {
  return (mode >= 0 && mode <= 3) ? kHints[mode] : "";
}

}  // namespace quorvane
