// SPDX-License-Identifier: MIT
#include "csvheader.h"

#include <algorithm>

#include "usageerror.h"
#include "valueecho.h"

namespace quorvane {

// Reads a CSV file's header row and checks its column names against a known list. read returns the
// names in the file's order and raises a UsageError through badFile for the first thing wrong. The
// commands use trimmed on their rows' cells as well, so names and values lose the same spaces and
// tabs.
std::string CsvHeader::trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // For two spaces, "12" and a tab, first is 2 and the last kept position 3, so 3 - 2 + 1 = 2
  // characters remain.
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

void CsvHeader::badFile(std::string_view option, const std::string& file, const std::string& why) {
  throw UsageError("quorvane-table: " + std::string(option) + " '" + ValueEcho::echo(file) + "': " + why);
}

std::vector<std::string> CsvHeader::read(CsvReader& reader, std::string_view option, const std::string& file,
                                         std::span<const std::string_view> known) {
  std::optional<CsvReader::Record> header;
  try {
    header = reader.nextFilled(true);
  } catch (const ByteSource::ReadError& error) {
    badFile(option, file, error.what());
  }
  if (!header) badFile(option, file, "no header row");
  if (header->tooLong) badFile(option, file, "the header row is longer than 1 MiB");
  std::string knownList;
  for (std::string_view name : known) knownList += (knownList.empty() ? "" : ", ") + std::string(name);
  std::vector<std::string> columns;
  for (const std::string& field : header->fields) {
    std::string name = trimmed(field);
    // Case counts: " loan " matches loan after trimming, "Loan" does not.
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      badFile(option, file, "unknown column '" + ValueEcho::echo(name) + "' (the columns are " + knownList + ")");
    }
    // A repeated name would give one input two cells in each row.
    if (std::find(columns.begin(), columns.end(), name) != columns.end()) {
      badFile(option, file, "column '" + name + "' is named twice");
    }
    columns.push_back(std::move(name));
  }
  return columns;
}

}  // namespace quorvane
