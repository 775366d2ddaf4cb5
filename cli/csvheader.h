// SPDX-License-Identifier: MIT
#pragma once
// The header row of a file that --batch or --compare reads: the names of its
// columns, each one the command knows and none twice. A fault is a
// UsageError naming the option and the file, before any row is read.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csvreader.h"

namespace quorvane {

class CsvHeader {
 public:
  // The trimmed column names of the first record that is not blank.
  static std::vector<std::string> read(CsvReader& reader, std::string_view option, const std::string& file,
                                       std::span<const std::string_view> known);
  // A field without the blanks around it.
  static std::string trimmed(std::string_view text);
  // "quorvane-table: OPTION 'FILE': why", the file's name echoed safely.
  [[noreturn]] static void badFile(std::string_view option, const std::string& file, const std::string& why);
};

}  // namespace quorvane
