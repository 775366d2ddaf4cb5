// SPDX-License-Identifier: MIT
#pragma once
// The payment schedule behind one body cell of a table: the loan, the rate,
// the months and the payment exactly as the table writes them, so that the
// schedule repays what the user reads in the grid.

#include <string>

#include "matherror.h"
#include "scheduleterms.h"
#include "spreadinputs.h"
#include "tabledocument.h"

namespace quorvane {

struct CellTerms {
  // Why a cell opens no schedule.
  enum class Refusal {
    None,
    NotBodyCell,  // a header cell, or outside the grid
    NoLoan,       // the loan reads 0 or less
    NoPayment,    // the payment reads 0.00 or less
    NoTerm,       // the term is 0 years
    NeverRepays,  // a term cell of 0.00: the payment does not cover the interest
    TooLong,      // more months than a schedule holds
    TooLarge,     // an amount beyond whole 64-bit cents
  };

  Refusal refusal = Refusal::None;
  // Without an extra payment and with the default first month; set only
  // when nothing is refused.
  ScheduleTerms terms;
  // The rate as the table writes it, in plain notation: "8.75", "8.466".
  std::string rateText;

  bool refused() const { return refusal != Refusal::None; }
};

// The four values of the body cell at `cell` of a built table, as its texts
// write them: the row and column headers, the cell, and the input that stays
// fixed in the mode. A table that is not a finished build has no terms
// (NotBodyCell).
CellTerms cellTerms(const TableDocument& table, CellPos cell);
// The same for the table of `inputs`, built first. Raises what the build
// raises.
CellTerms cellTerms(const SpreadInputs& inputs, CellPos cell);

}  // namespace quorvane
