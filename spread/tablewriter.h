// SPDX-License-Identifier: MIT
#pragma once
// A built grid as text: tab-separated exactly as the grid holds it, aligned
// for a person, or RFC 4180 CSV.

#include <string>
#include <string_view>

#include "spreadgrid.h"

namespace quorvane {

// Json is written by JsonTableWriter, which needs the numbers as well.
enum class TableFormat { Text, Tsv, Csv, Json };

class TableWriter {
 public:
  // Json gives the text layout: JsonTableWriter writes JSON. Each line of
  // TSV or CSV starts with linePrefix (a batch's row number).
  static std::string write(const SpreadGrid& grid, TableFormat format, std::string_view linePrefix = {});
};

}  // namespace quorvane
