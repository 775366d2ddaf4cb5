// SPDX-License-Identifier: MIT
#include "tabledocument.h"

#include "spreadtable.h"

namespace quorvane {

bool TableDocument::isBuiltFrom(const SpreadInputs& inputs) const {
  // The comparison covers the hidden input and the regional settings too, so changing either
  // causes a rebuild.
  return outcome_ == Outcome::Built && builtInputs_ && *builtInputs_ == inputs;
}

bool TableDocument::build(const SpreadInputs& inputs) {
  if (isBuiltFrom(inputs)) return false;
  ++buildCount_;
  mode_ = inputs.mode;
  builtInputs_.reset();
  // Set before the work starts, so an exception leaves the right outcome behind.
  outcome_ = Outcome::Failed;
  // Starting from the shown grid keeps the corner text, which a build never writes.
  SpreadGrid grid = grid_;
  try {
    SpreadTable::build(inputs, grid);
  } catch (...) {
    grid_ = std::move(grid);
    throw;
  }
  grid_ = std::move(grid);
  outcome_ = Outcome::Built;
  builtInputs_ = inputs;
  return true;
}

void TableDocument::writeSample(CalcMode mode, const std::string& corner) {
  SpreadTable::writeSampleLayout(mode, grid_);
  // Must follow the sample layout, which writes the mode's own corner.
  grid_.setCell(0, 0, corner);
  mode_ = mode;
  outcome_ = Outcome::Sample;
  builtInputs_.reset();
}

}  // namespace quorvane
