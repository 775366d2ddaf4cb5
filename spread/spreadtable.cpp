// SPDX-License-Identifier: MIT
#include "spreadtable.h"

#include "inputconverterror.h"
#include "spreadaxes.h"
#include "steptables.h"
#include "yearsconversion.h"

namespace quorvane {

namespace {

// The entered values a build works from, read in the order of the mode's
// input rows so that the first input that is not a number is the one named.
struct EnteredValues {
  // Starts at zero, and the mode's result quantity stays so, because only the three input rows are
  // read.
  std::array<Extended, 4> values{};
  std::int32_t periods = 0;

  Extended operator[](Quantity quantity) const { return values[static_cast<std::size_t>(quantity)]; }
};

EnteredValues readEntered(const SpreadInputs& in, const ModeDescription& mode) {
  EnteredValues entered;
  for (Quantity quantity : mode.inputs) {
    const std::optional<double>& input = in.value(quantity);
    // Checked before SpreadAxes::read, whose own error could not say which input failed.
    if (!input) throw EInputConvertError(quantity);
    entered.values[static_cast<std::size_t>(quantity)] = SpreadAxes::read(input);
    // The periods come from the input as entered, not from its stored form.
    if (quantity == Quantity::Years) entered.periods = YearsConversion::toPeriods(*input, in.regional);
  }
  return entered;
}

// Header-row texts start with two spaces, all other texts with one; the
// number is written after them in the same string, which the grid takes
// (nearly every text fits in the string itself, without an allocation).
std::string indented(std::string_view indent, ValueFormat format, Extended value, const RegionalSettings& regional) {
  std::string text(indent);
  appendValue(text, format, value, regional);
  return text;
}

void finish(SpreadGrid& grid) {
  grid.selection = SpreadGrid::kCentre;
  grid.yellowColumn = SpreadGrid::kCentre.col;
  grid.yellowRow = SpreadGrid::kCentre.row;
}

}  // namespace

void SpreadTable::build(const SpreadInputs& in, SpreadGrid& grid) {
  const ModeDescription& mode = describe(in.mode);
  const EnteredValues entered = readEntered(in, mode);
  const auto downValues =
      SpreadAxes::downValues(entered[mode.down], StepTables::step(mode.down, in.stepItem(mode.down)));
  const auto acrossValues =
      SpreadAxes::acrossValues(entered[mode.across], StepTables::step(mode.across, in.stepItem(mode.across)));
  const FixedInputs fixed = mode.fixed(entered.periods, {entered[Quantity::Rate]});
  const RegionalSettings& regional = in.regional;
  SpreadAxes::fill(
      grid, acrossValues, downValues,
      [&](Extended value) { return indented("  ", mode.acrossFormat, value, regional); },
      [&](Extended value) { return indented(" ", mode.downFormat, value, regional); },
      [&](Extended a) { return mode.column(a, fixed); },
      [&](ColumnTerms& column, Extended d) { return mode.compute(column, d, fixed); },
      [&](Extended value) { return indented(" ", mode.resultFormat, value, regional); });
  finish(grid);
  grid.printEnabled = true;
}

void SpreadTable::writeSampleLayout(CalcMode calcMode, SpreadGrid& grid) {
  const ModeDescription& mode = describe(calcMode);
  // Empties the texts only; printEnabled is left as it was.
  grid.clear();
  finish(grid);
  grid.setCell(0, 0, mode.corner);
  for (int r = 1; r <= 11; ++r) grid.setCell(0, r, (*mode.sampleDown)[r - 1]);
  for (int c = 1; c <= 7; ++c) grid.setCell(c, 0, (*mode.sampleAcross)[c - 1]);
}

}  // namespace quorvane
