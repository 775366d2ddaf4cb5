// SPDX-License-Identifier: MIT
#pragma once
// The 8 x 12 grid that a table build writes and the window shows: each
// cell's text and, for the cells a build worked out, the value behind it.
// (column, row); row 0 and column 0 are the headers.

#include <array>
#include <optional>
#include <string>

#include "matherror.h"
#include "sixbytereal.h"

namespace quorvane {

class SpreadGrid {
 public:
  static constexpr int kCols = 8;
  static constexpr int kRows = 12;
  static constexpr CellPos kCentre{4, 6};

  const std::string& cell(int col, int row) const { return cells_.at(col).at(row); }
  void setCell(int col, int row, std::string text) { cells_.at(col).at(row) = std::move(text); }
  // The value a build wrote the cell's text from; none for a sample text.
  const std::optional<Extended>& value(int col, int row) const { return values_.at(col).at(row); }
  void setValue(int col, int row, Extended value) { values_.at(col).at(row) = value; }
  void clear();

  // What the build finishes with: the selection, the yellow column and row,
  // and whether printing may be enabled.
  CellPos selection = kCentre;
  int yellowColumn = kCentre.col;
  int yellowRow = kCentre.row;
  bool printEnabled = false;

  friend bool operator==(const SpreadGrid&, const SpreadGrid&) = default;

 private:
  // Strings start empty without an initialiser; a `{}` here crashes clang 14
  // on any default-constructed grid.
  std::array<std::array<std::string, kRows>, kCols> cells_;
  std::array<std::array<std::optional<Extended>, kRows>, kCols> values_;
};

}  // namespace quorvane
