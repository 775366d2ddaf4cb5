// SPDX-License-Identifier: MIT
#include "modedescription.h"

#include "formatnumber.h"
#include "translatable.h"

namespace quorvane {

namespace {

// The sample layouts are fixed texts, not formatted from the locale.
constexpr std::array<const char*, 11> kSampleLoans = {" $95,000",  " $96,000",  " $97,000",  " $98,000",
                                                      " $99,000",  " $100,000", " $101,000", " $102,000",
                                                      " $103,000", " $104,000", " $105,000"};
// The leading space pads the shorter rates to the six characters of "10.00%", so the column lines
// up.
constexpr std::array<const char*, 11> kSampleRatesDown = {" 7.50%", " 7.75%", " 8.00%", " 8.25%", " 8.50%", " 8.75%",
                                                          " 9.00%", " 9.25%", " 9.50%", " 9.75%", "10.00%"};
constexpr std::array<const char*, 7> kSampleRates = {"8.00%", "8.25%", "8.50%", "8.75%", "9.00%", "9.25%", "9.50%"};
constexpr std::array<const char*, 7> kSamplePayments = {"$650.00", "$700.00", "$750.00", "$800.00",
                                                        "$850.00", "$900.00", "$950.00"};

// The third member, the term factor, stays empty here; termFixed() is the variant that fills it.
FixedInputs plainFixed(std::int32_t periods, AnnualPercent rate) { return {periods, rate, {}}; }

// The rate is the same all the way down a column, so the costly part is worked out once here and
// paymentCell() applies it to one loan after another. The members are set by position: the value
// across, then the payment, loan and term factors, and last the solver's state.
ColumnTerms paymentColumn(Extended rate, const FixedInputs& fixed) {
  return {rate, paymentFactor(fixed.periods, {rate}), {}, {}, {}};
}

// With a factor in the column the cell needs just the loan. Without one the payment is worked out
// in full from the periods and the rate, which this mode keeps in column.across.
Extended paymentCell(ColumnTerms& column, Extended loan, const FixedInputs& fixed) {
  if (column.payment) return monthlyPayment(*column.payment, loan);
  return monthlyPayment(fixed.periods, loan, monthlyRateOf({column.across}));
}

// The counterpart of paymentColumn(): the factor goes into the third place, where loanCell() looks
// for it.
ColumnTerms loanColumn(Extended rate, const FixedInputs& fixed) {
  return {rate, {}, loanFactor(fixed.periods, {rate}), {}, {}};
}

// The payment comes from the row header here and the loan is the result. An empty factor leads to
// the full calculation, as in paymentCell().
Extended loanCell(ColumnTerms& column, Extended payment, const FixedInputs& fixed) {
  if (column.loan) return loanAmount(*column.loan, 0, payment);
  return loanAmount(fixed.periods, 0, {column.across}, payment);
}

// The rate is what this mode solves for, so no factor can be prepared from it. The last member
// starts empty, and rateCell() uses it from the first cell on.
ColumnTerms plainColumn(Extended across, const FixedInputs&) { return {across, {}, {}, {}, {}}; }

// The rates of a column lie close together, so each cell's solve starts from
// the root of the cell above.
Extended rateCell(ColumnTerms& column, Extended loan, const FixedInputs& fixed) {
  // column.across is the payment in this mode. The same ColumnTerms has to be handed down the
  // column from cell to cell, or the solve loses its starting point.
  return interestRate(column.rate, fixed.periods, loan, column.across).percent;
}

// Every column of the term table has the same rate.
FixedInputs termFixed(std::int32_t periods, AnnualPercent rate) { return {periods, rate, termFactor(rate)}; }

// Copies the table-wide factor into the column, so that termCell() finds it in the same way as the
// other cell functions find theirs.
ColumnTerms termColumn(Extended payment, const FixedInputs& fixed) { return {payment, {}, {}, fixed.term, {}}; }

// The rate is the fixed input of this mode, so the full calculation takes it from fixed.rate,
// while column.across holds the payment.
Extended termCell(ColumnTerms& column, Extended loan, const FixedInputs& fixed) {
  if (column.term) return numberOfPayments(*column.term, loan, column.across);
  return numberOfPayments(loan, column.across, fixed.rate);
}

using Q = Quantity;
using F = ValueFormat;

// describe() indexes this array with the number of the mode, so the entries must stand in the
// order of CalcMode. Members are set by position: a field added to ModeDescription in the middle
// shifts those after it in all four entries. The second text, such as "payment", is a fixed key
// that findMode() compares and the JSON output writes, so it stays outside the translation macro.
// The three inputs are the two stepped along the headers and the one that stays fixed: in the
// first entry loan and rate are stepped, and years is fixed.
constexpr std::array<ModeDescription, 4> kModes{{
    {CalcMode::Payment,
     "payment",
     QUORVANE_TRANSLATABLE("ModeDescription", "PMT (P & I)"),
     Q::Loan,
     Q::Rate,
     Q::Payment,
     {Q::Loan, Q::Years, Q::Rate},
     F::Amount,
     F::Percent,
     F::Payment,
     plainFixed,
     paymentColumn,
     paymentCell,
     QUORVANE_TRANSLATABLE("ModeDescription", " Loan / Rate"),
     QUORVANE_TRANSLATABLE("ModeDescription", "Grid is displaying Payment Amounts"),
     &kSampleLoans,
     &kSampleRates,
     QUORVANE_TRANSLATABLE("ModeDescription", "Chart of Monthly Payments"),
     {Q::Loan, Q::Rate, Q::Years}},
    // The loan-amount sample puts the rates down and the payments across,
    // the other way round from the table, on purpose.
    {CalcMode::Loans,
     "loans",
     QUORVANE_TRANSLATABLE("ModeDescription", "Loans"),
     Q::Payment,
     Q::Rate,
     Q::Loan,
     {Q::Payment, Q::Years, Q::Rate},
     F::Payment,
     F::Percent,
     F::Amount,
     plainFixed,
     loanColumn,
     loanCell,
     QUORVANE_TRANSLATABLE("ModeDescription", " Pmt / Rate"),
     QUORVANE_TRANSLATABLE("ModeDescription", "Grid is displaying Loan Amounts"),
     &kSampleRatesDown,
     &kSamplePayments,
     QUORVANE_TRANSLATABLE("ModeDescription", "Chart of Loan Amounts"),
     {Q::Years, Q::Rate, Q::Payment}},
    {CalcMode::Rates,
     "rates",
     QUORVANE_TRANSLATABLE("ModeDescription", "Rates"),
     Q::Loan,
     Q::Payment,
     Q::Rate,
     {Q::Loan, Q::Years, Q::Payment},
     F::Amount,
     F::ShortPayment,
     F::RatePercent,
     plainFixed,
     plainColumn,
     rateCell,
     QUORVANE_TRANSLATABLE("ModeDescription", " Loan / Pmt"),
     QUORVANE_TRANSLATABLE("ModeDescription", "Grid is displaying Interest Rates"),
     &kSampleLoans,
     &kSamplePayments,
     QUORVANE_TRANSLATABLE("ModeDescription", "Chart of Interest Rates"),
     {Q::Loan, Q::Payment, Q::Years}},
    {CalcMode::Term,
     "term",
     QUORVANE_TRANSLATABLE("ModeDescription", "Term (months)"),
     Q::Loan,
     Q::Payment,
     Q::Years,
     {Q::Loan, Q::Rate, Q::Payment},
     F::Amount,
     F::ShortPayment,
     F::Months,
     termFixed,
     termColumn,
     termCell,
     QUORVANE_TRANSLATABLE("ModeDescription", " Loan / Pmt"),
     QUORVANE_TRANSLATABLE("ModeDescription", "Grid is displaying Term in Months"),
     &kSampleLoans,
     &kSamplePayments,
     QUORVANE_TRANSLATABLE("ModeDescription", "Chart of Terms in Months"),
     {Q::Loan, Q::Rate, Q::Payment}},
}};

// The captions are constants set at compile time, so they cannot follow the language of the
// running program by themselves.
struct QuantityTexts {
  double defaultValue;
  const char* inputCaption;
  const char* chartCaption;
};

// Indexed by the number of the Quantity: loan, years, rate, payment. The defaults belong together:
// 100,000 over 30 years at 8.75% costs 786.70 a month, so the modes start from the same loan.
// Changing one of them alone breaks that agreement.
constexpr std::array<QuantityTexts, 4> kQuantities{{
    {100000, QUORVANE_TRANSLATABLE("ModeDescription", "Loan"),
     QUORVANE_TRANSLATABLE("ModeDescription", "Loan Amount:")},
    {30, QUORVANE_TRANSLATABLE("ModeDescription", "Years"), QUORVANE_TRANSLATABLE("ModeDescription", "Term:")},
    {8.75, QUORVANE_TRANSLATABLE("ModeDescription", "Rate"),
     QUORVANE_TRANSLATABLE("ModeDescription", "Interest Rate:")},
    {786.7, QUORVANE_TRANSLATABLE("ModeDescription", "PMT"), QUORVANE_TRANSLATABLE("ModeDescription", "Payment:")},
}};

// at() throws std::out_of_range for a number outside the enum, where [] would read past the array.
const QuantityTexts& textsOf(Quantity quantity) { return kQuantities.at(static_cast<std::size_t>(quantity)); }

}  // namespace

// The reference points into a constant of static lifetime, so callers may hold on to it.
const ModeDescription& describe(CalcMode mode) { return kModes.at(static_cast<std::size_t>(mode)); }

// The match is exact, case included: "loans" is found, "Loans" is not. An unknown name gives a
// null pointer, which the caller has to test before use.
const ModeDescription* findMode(std::string_view name) {
  for (const ModeDescription& mode : kModes) {
    if (name == mode.name) return &mode;
  }
  return nullptr;
}

double defaultInput(Quantity quantity) { return textsOf(quantity).defaultValue; }
const char* inputCaption(Quantity quantity) { return textsOf(quantity).inputCaption; }
const char* chartCaption(Quantity quantity) { return textsOf(quantity).chartCaption; }

// Adds to what out already holds and does not clear it, so one buffer can collect several values.
// There is no default case; a format without a case of its own would append nothing.
void appendValue(std::string& out, ValueFormat format, Extended value, const RegionalSettings& regional) {
  switch (format) {
    case ValueFormat::Percent:
      appendNumber(out, value, FloatFormat::General, 5, 0, regional);
      out += '%';
      return;
    // Amounts are asked for without decimals, payments with two. cellTerms() reads these texts
    // back, so a change of places here also changes the loan that a schedule repays.
    case ValueFormat::Amount: return appendNumber(out, value, FloatFormat::Currency, 10, 0, regional);
    case ValueFormat::Payment: return appendNumber(out, value, FloatFormat::Currency, 10, 2, regional);
    case ValueFormat::ShortPayment: return appendNumber(out, value, FloatFormat::Currency, 5, 2, regional);
    case ValueFormat::RatePercent:
      appendNumber(out, value, FloatFormat::Fixed, 5, 3, regional);
      out += '%';
      return;
    // Two places keep a part month visible: cellTerms() reads 360.25 as 361 payments.
    case ValueFormat::Months: return appendNumber(out, value, FloatFormat::Fixed, 5, 2, regional);
  }
}

std::string formatValue(ValueFormat format, Extended value, const RegionalSettings& regional) {
  std::string out;
  appendValue(out, format, value, regional);
  return out;
}

}  // namespace quorvane
