// SPDX-License-Identifier: MIT
#pragma once
// Whether a data record of --batch or --compare can be read against its
// header row at all, with the same words for both commands.

#include <cstddef>
#include <optional>
#include <string>

#include "csvreader.h"

namespace quorvane {

class RecordShape {
 public:
  // Why the record cannot be read (too long, a quote not closed, another
  // number of fields than the header's), or nothing.
  static std::optional<std::string> fault(const CsvReader::Record& record, std::size_t columns);
};

}  // namespace quorvane
