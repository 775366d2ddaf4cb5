// SPDX-License-Identifier: MIT
#include "singletable.h"

#include "jsontablewriter.h"
#include "matherror.h"
#include "spreadtable.h"
#include "tableoptions.h"
#include "tablewriter.h"

namespace quorvane {

namespace {

// What went wrong, for someone who has not met the class names.
const char* mathErrorWords(const EMathError& error) {
  // The first matching cast picks the words, and an EMathError of any other class falls through to
  // the general text, so a new subclass still gets a message.
  if (dynamic_cast<const EOverflow*>(&error)) return "a result is too large";
  if (dynamic_cast<const EZeroDivide*>(&error)) return "a calculation divides by zero";
  if (dynamic_cast<const EInvalidOp*>(&error)) return "a calculation has no result for these values";
  return "a calculation failed";
}

}  // namespace

std::string SingleTable::build(const TableOptions& options, const RegionalSettings& regional,
                               std::string_view rowMark) {
  // Works on a copy, because options is const and the regional settings have to be put into the
  // inputs before the grid is built.
  SpreadInputs inputs = options.inputs;
  inputs.regional = regional;
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(inputs.mode, grid);
  SpreadTable::build(inputs, grid);
  // JSON is written from the inputs as well as the grid, while the other formats need the grid and
  // the format alone.
  if (options.format == TableFormat::Json) return JsonTableWriter::write(grid, inputs, rowMark);
  return TableWriter::write(grid, options.format, rowMark);
}

std::string SingleTable::mathErrorMessage(const EMathError& error) {
  std::string message = "valid results cannot be calculated: ";
  message += mathErrorWords(error);
  message += " (";
  message += error.className();
  // An error with no cell gives the class name alone in the parentheses. With column 2 and row 5,
  // " at cell (2, 5)" follows it, column first.
  if (const auto& cell = error.cell()) {
    message += " at cell (" + std::to_string(cell->col) + ", " + std::to_string(cell->row) + ")";
  }
  return message + ")";
}

}  // namespace quorvane
