// SPDX-License-Identifier: MIT
#include "recordshape.h"

namespace quorvane {

// Length is checked first because an overlong record has lost its fields. One field against three
// columns gives "1 field, but the header row has 3".
std::optional<std::string> RecordShape::fault(const CsvReader::Record& record, std::size_t columns) {
  if (record.tooLong) return "the record is longer than 1 MiB";
  if (record.unclosedQuote) return "a quoted field is not closed";
  if (record.fields.size() == columns) return std::nullopt;
  return std::to_string(record.fields.size()) + (record.fields.size() == 1 ? " field" : " fields") +
         ", but the header row has " + std::to_string(columns);
}

}  // namespace quorvane
