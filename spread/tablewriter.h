// SPDX-License-Identifier: MIT
#pragma once
// A built grid as text: tab-separated exactly as the grid holds it, aligned
// for a person, or RFC 4180 CSV.

#include <string>

#include "spreadgrid.h"

namespace quorvane {

// Json is written by JsonTableWriter, which needs the numbers as well.
enum class TableFormat { Text, Tsv, Csv, Json };

class TableWriter {
 public:
  // Json gives the text layout: JsonTableWriter writes JSON.
  static std::string write(const SpreadGrid& grid, TableFormat format);
};

}  // namespace quorvane
