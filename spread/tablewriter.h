// SPDX-License-Identifier: MIT
#pragma once
// A built grid as text: tab-separated exactly as the grid holds it, aligned
// for a person, or RFC 4180 CSV.

#include <string>

#include "spreadgrid.h"

namespace quorvane {

enum class TableFormat { Text, Tsv, Csv };

class TableWriter {
 public:
  static std::string write(const SpreadGrid& grid, TableFormat format);
};

}  // namespace quorvane
