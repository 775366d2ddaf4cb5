// SPDX-License-Identifier: MIT
#pragma once
// The table build of all four modes, driven by the mode's description.

#include "spreadgrid.h"
#include "spreadinputs.h"

namespace quorvane {

class SpreadTable {
 public:
  // Writes the header row, the header column, then the body column by column,
  // then finishes the grid (selection, yellow cross, printEnabled). A math
  // error leaves at the failing cell with the cells before it written and the
  // rest untouched; it carries the cell (EMathError::cell) when it came from
  // a body cell. An input that is not a number raises EInputConvertError
  // naming it, and years that are not a whole number raise EConvertError,
  // both before any cell is written.
  static void build(const SpreadInputs& inputs, SpreadGrid& grid);

  // The sample layout of a mode: all cells emptied, the sample headers and
  // corner, selection and yellow cross.
  static void writeSampleLayout(CalcMode mode, SpreadGrid& grid);
};

}  // namespace quorvane
