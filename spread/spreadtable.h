#pragma once
// The table build of all four modes.

#include "spreadgrid.h"
#include "spreadinputs.h"

namespace quorvane {

class SpreadTable {
 public:
  // Writes the header row, the header column, then the body column by column,
  // then finishes the grid (selection, yellow cross, printEnabled). A math
  // error leaves at the failing cell with the cells before it written and the
  // rest untouched; it carries the cell (EMathError::cell) when it came from
  // a body cell. An input that is not a number, or years that are not a whole
  // number, raise EConvertError before any cell is written. `host` may be null
  // where years of 0 cannot occur.
  static void build(const SpreadInputs& inputs, SpreadGrid& grid, YearsResetHost* host);

  // The sample layout of a mode (what the window's writeSampleLayout writes): all
  // cells emptied, the sample headers and corner, selection and yellow cross.
  // Any other mode leaves the grid empty.
  static void writeSampleLayout(int mode, SpreadGrid& grid);

  // Status-line hint while the mouse is over the grid; empty for other modes.
  static const char* gridHint(int mode);
};

}  // namespace quorvane
