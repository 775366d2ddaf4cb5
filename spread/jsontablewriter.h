// SPDX-License-Identifier: MIT
#pragma once
// A built table as one line of JSON: the mode, the inputs it was built from,
// the header row, the header column and the 77 results, each as numbers and
// as the texts the grid shows.

#include <string>
#include <string_view>

#include "spreadgrid.h"
#include "spreadinputs.h"

namespace quorvane {

class JsonTableWriter {
 public:
  // The object and a line feed. firstMembers, when given, opens the object
  // ("\"row\":4").
  static std::string write(const SpreadGrid& grid, const SpreadInputs& inputs, std::string_view firstMembers = {});
};

}  // namespace quorvane
