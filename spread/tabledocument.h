// SPDX-License-Identifier: MIT
#pragma once
// The one copy of the table the window shows: the inputs of the last build,
// the mode, the 12 x 8 texts with the values behind them, and how the last
// build ended. Everything that shows, prints, copies or exports the table,
// or opens a cell's schedule, reads it from here.

#include <optional>
#include <string>

#include "modedescription.h"
#include "spreadgrid.h"
#include "spreadinputs.h"

namespace quorvane {

class TableDocument {
 public:
  enum class Outcome {
    Sample,  // a mode's sample layout, no values yet
    Built,   // the build of builtInputs() finished
    Failed,  // the last build raised; the cells it wrote before are kept
  };

  // Builds the table of `inputs` over the cells shown now, unless it already
  // holds the finished build of the very same inputs. Returns whether any
  // cell was written. A failure keeps the cells written before it, leaves
  // the outcome Failed and rethrows.
  bool build(const SpreadInputs& inputs);
  // The sample layout of a mode; `corner` is the corner text as shown (the
  // builds keep it).
  void writeSample(CalcMode mode, const std::string& corner);

  // Whether the table is the finished build of `inputs`.
  bool isBuiltFrom(const SpreadInputs& inputs) const;

  CalcMode mode() const { return mode_; }
  Outcome outcome() const { return outcome_; }
  const SpreadGrid& grid() const { return grid_; }
  const std::string& cell(int col, int row) const { return grid_.cell(col, row); }
  // The inputs of the last finished build; none before the first and
  // after a failed one.
  const std::optional<SpreadInputs>& builtInputs() const { return builtInputs_; }
  // How many builds ran, finished or not.
  int buildCount() const { return buildCount_; }

 private:
  SpreadGrid grid_;
  CalcMode mode_ = CalcMode::Payment;
  Outcome outcome_ = Outcome::Sample;
  std::optional<SpreadInputs> builtInputs_;
  int buildCount_ = 0;
};

}  // namespace quorvane
