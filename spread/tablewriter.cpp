// SPDX-License-Identifier: MIT
#include "tablewriter.h"

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

// Width on a terminal: one column per code point (currency symbols and
// separators may be multi-byte UTF-8).
std::size_t displayWidth(std::string_view text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// A cell's text without the spaces that indent it in the grid.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void tsv(std::string& out, const SpreadGrid& grid, std::string_view linePrefix) {
  for (int r = 0; r < SpreadGrid::kRows; ++r) {
    out += linePrefix;
    for (int c = 0; c < SpreadGrid::kCols; ++c) {
      if (c > 0) out += '\t';
      out += grid.cell(c, r);
    }
    out += '\n';
  }
}

void csvField(std::string& out, std::string_view text) {
  const std::string_view field = trimmed(text);
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void csv(std::string& out, const SpreadGrid& grid, std::string_view linePrefix) {
  for (int r = 0; r < SpreadGrid::kRows; ++r) {
    out += linePrefix;
    for (int c = 0; c < SpreadGrid::kCols; ++c) {
      if (c > 0) out += ',';
      csvField(out, grid.cell(c, r));
    }
    out += "\r\n";
  }
}

// The axis column reads left-aligned, the numbers right-aligned.
std::string text(const SpreadGrid& grid) {
  std::array<std::size_t, SpreadGrid::kCols> widths{};
  for (int c = 0; c < SpreadGrid::kCols; ++c) {
    for (int r = 0; r < SpreadGrid::kRows; ++r) {
      widths[c] = std::max(widths[c], displayWidth(trimmed(grid.cell(c, r))));
    }
  }
  std::string out;
  for (int r = 0; r < SpreadGrid::kRows; ++r) {
    std::string line;
    for (int c = 0; c < SpreadGrid::kCols; ++c) {
      const std::string text(trimmed(grid.cell(c, r)));
      const std::string pad(widths[c] - displayWidth(text), ' ');
      line += c == 0 ? text + pad : "  " + pad + text;
    }
    out += line + '\n';
  }
  return out;
}

}  // namespace

std::string TableWriter::write(const SpreadGrid& grid, TableFormat format, std::string_view linePrefix) {
  std::string out;
  switch (format) {
    case TableFormat::Tsv:
    case TableFormat::Csv:
      // A table of the start-up inputs takes about 1 KB; one allocation
      // holds nearly any.
      out.reserve(1024 + SpreadGrid::kRows * linePrefix.size());
      (format == TableFormat::Csv ? csv : tsv)(out, grid, linePrefix);
      return out;
    case TableFormat::Text:
    case TableFormat::Json: break;
  }
  return text(grid);
}

}  // namespace quorvane
