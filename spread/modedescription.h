// SPDX-License-Identifier: MIT
#pragma once
// What differs between the four calculation modes, in one table: which
// values go down and across, what a body cell holds and how each value is
// written, the input rows, the sample layout, the grid hint and the chart's
// title and header. The table build, the window, the chart and the command
// line all read it; none of them switches over the mode.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loanformulas.h"
#include "rates.h"
#include "regionalsettings.h"
#include "sixbytereal.h"

namespace quorvane {

enum class CalcMode { Payment, Loans, Rates, Term };

// The four values the user can enter; every mode asks for three of them
// and tabulates the fourth.
enum class Quantity { Loan, Years, Rate, Payment };

// How a header or body value becomes its text.
enum class ValueFormat {
  Percent,       // 8.75%     header rates
  Amount,        // $100,000  loan amounts
  Payment,       // $786.70   payments down and payment results
  ShortPayment,  // $786.70   payments across, at most 5 significant digits
  RatePercent,   // 8.750%    rate results
  Months,        // 360.00    term results
};

// The inputs that are neither down nor across, as a body cell reads them,
// and what every column shares of them, worked out once for the table (the
// logarithm of 1 + r of a fixed rate); each mode fills what it uses.
struct FixedInputs {
  std::int32_t periods = 0;
  AnnualPercent rate;
  std::optional<TermFactor> term;
};

// What the body cells of one column share, worked out once for the column
// (the power of 1 + r of its rate, say), and what one cell leaves the next
// (the rate table's last root, where the next solve starts); each mode
// fills what it uses.
struct ColumnTerms {
  Extended across = 0;
  std::optional<PaymentFactor> payment;
  std::optional<LoanFactor> loan;
  std::optional<TermFactor> term;
  std::optional<RateStart> rate;
};

struct ModeDescription {
  CalcMode mode;
  const char* name;     // the command line's --mode value
  const char* caption;  // the mode selector's item
  Quantity down;        // the header column, rows 1 to 11
  Quantity across;      // the header row, columns 1 to 7
  Quantity result;      // what the body holds; its input is hidden
  // The input rows top to bottom, which is also the order they are read in.
  std::array<Quantity, 3> inputs;
  ValueFormat downFormat;
  ValueFormat acrossFormat;
  ValueFormat resultFormat;
  // The fixed inputs with what the mode's columns share of them.
  FixedInputs (*fixed)(std::int32_t periods, AnnualPercent rate);
  // A column's shared terms from its header value, then one body cell from
  // them and its row header value, top to bottom; the same bits as working
  // out each cell alone, and the same error at the column's first cell.
  ColumnTerms (*column)(Extended across, const FixedInputs& fixed);
  Extended (*compute)(ColumnTerms& column, Extended down, const FixedInputs& fixed);
  const char* corner;
  const char* gridHint;
  // The sample layout's fixed header texts.
  const std::array<const char*, 11>* sampleDown;
  const std::array<const char*, 7>* sampleAcross;
  const char* chartTitle;
  std::array<Quantity, 3> chartHeader;  // the chart's header, left to right
};

inline constexpr std::array<CalcMode, 4> kCalcModes{CalcMode::Payment, CalcMode::Loans, CalcMode::Rates,
                                                    CalcMode::Term};

const ModeDescription& describe(CalcMode mode);
// The mode of a --mode value; nullptr for any other text.
const ModeDescription* findMode(std::string_view name);

// What every input holds at start-up and after a math error.
double defaultInput(Quantity quantity);
// The input row's caption ("Loan", "Years", "Rate", "PMT").
const char* inputCaption(Quantity quantity);
// The chart header's caption ("Loan Amount:", ...).
const char* chartCaption(Quantity quantity);

std::string formatValue(ValueFormat format, Extended value, const RegionalSettings& regional);
// The same text at the end of `out`.
void appendValue(std::string& out, ValueFormat format, Extended value, const RegionalSettings& regional);

}  // namespace quorvane
