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
  // by column; a math error of a body cell leaves carrying that cell.
  template <typename AcrossText, typename DownText, typename Body>
  static void fill(SpreadGrid& grid, const Across& across, const Down& down, AcrossText acrossText, DownText downText,
                   Body body) {
    for (int c = 1; c <= 7; ++c) grid.setCell(c, 0, acrossText(across[c]));
    for (int r = 1; r <= 11; ++r) grid.setCell(0, r, downText(down[r]));
    for (int c = 1; c <= 7; ++c) {
      for (int r = 1; r <= 11; ++r) {
        try {
          grid.setCell(c, r, body(across[c], down[r]));
        } catch (EMathError& error) {
          error.setCell({c, r});
          throw;
        }
      }
    }
  }
};

}  // namespace quorvane
