// SPDX-License-Identifier: MIT
#pragma once
// The numbers behind a built grid's texts: the header values and the body
// results before they were formatted, for output that wants numbers.

#include <array>

#include "sixbytereal.h"
#include "spreadgrid.h"

namespace quorvane {

struct SpreadValues {
  std::array<Extended, SpreadGrid::kCols> across{};                               // columns 1..7
  std::array<Extended, SpreadGrid::kRows> down{};                                 // rows 1..11
  std::array<std::array<Extended, SpreadGrid::kRows>, SpreadGrid::kCols> body{};  // [column][row]
};

}  // namespace quorvane
