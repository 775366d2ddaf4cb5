// SPDX-License-Identifier: MIT
#pragma once
// The stepped header values and the order in which a fill writes the grid.

#include <array>
#include <optional>
#include <string>

#include "matherror.h"
#include "sixbytereal.h"
#include "spreadgrid.h"

namespace quorvane {

class SpreadAxes {
 public:
  using Across = std::array<Extended, 8>;  // index 1..7, column 4 the entered value
  using Down = std::array<Extended, 12>;   // index 1..11, row 6 the entered value

  // entered + k x step in extended precision, stored; a value that only a
  // rounding leftover of the inexact steps keeps away from zero is zero.
  static Extended stepped(Extended entered, Extended step, int k);
  static Across acrossValues(Extended entered, Extended step);
  static Down downValues(Extended entered, Extended step);

  // An input as the build reads it: stored, or EConvertError where the text
  // was not a number.
  static Extended read(const std::optional<double>& input);

  // Writes row 0 (columns 1..7), column 0 (rows 1..11), then the body column
  // by column, each text with its value; a math error of a body cell leaves
  // carrying that cell. `column` gives what a column's cells share (worked
  // out at its first cell, whose error it is), `body` a cell's value from
  // that and its row, `bodyText` its text.
  template <typename AcrossText, typename DownText, typename Column, typename Body, typename BodyText>
  static void fill(SpreadGrid& grid, const Across& across, const Down& down, AcrossText acrossText, DownText downText,
                   Column column, Body body, BodyText bodyText) {
    for (int c = 1; c <= 7; ++c) {
      grid.setCell(c, 0, acrossText(across[c]));
      grid.setValue(c, 0, across[c]);
    }
    for (int r = 1; r <= 11; ++r) {
      grid.setCell(0, r, downText(down[r]));
      grid.setValue(0, r, down[r]);
    }
    for (int c = 1; c <= 7; ++c) {
      std::optional<decltype(column(across[c]))> terms;
      for (int r = 1; r <= 11; ++r) {
        try {
          if (!terms) terms.emplace(column(across[c]));
          const Extended value = body(*terms, down[r]);
          grid.setCell(c, r, bodyText(value));
          grid.setValue(c, r, value);
        } catch (EMathError& error) {
          error.setCell({c, r});
          throw;
        }
      }
    }
  }
};

}  // namespace quorvane
