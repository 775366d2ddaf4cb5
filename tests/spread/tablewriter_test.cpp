// SPDX-License-Identifier: MIT
// The grid as the window's Export Table and quorvane-table write it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tablewriter.h"

using quorvane::SpreadGrid;
using quorvane::TableFormat;
using quorvane::TableWriter;

namespace {

// Padded texts as a build writes them, with grouping commas, a quote and a
// multi-byte currency symbol.
SpreadGrid fixture() {
  SpreadGrid grid;
  grid.setCell(0, 0, " Loan / Pmt");
  grid.setCell(1, 0, "  $1,050.00");
  grid.setCell(2, 0, "  8\"%");
  grid.setCell(0, 1, " 95 000 \xE2\x82\xAC");
  grid.setCell(1, 1, " 2.619%");
  return grid;
}

struct WriterCase {
  TableFormat format;
  std::string firstTwoLines;
};

class TableWriterFormat : public testing::TestWithParam<WriterCase> {};

TEST_P(TableWriterFormat, WritesTheGrid) {
  const std::string text = TableWriter::write(fixture(), GetParam().format);
  std::size_t end = text.find('\n');
  end = text.find('\n', end + 1);
  EXPECT_EQ(text.substr(0, end + 1), GetParam().firstTwoLines);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), SpreadGrid::kRows);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TableWriterFormat,
    testing::Values(
        // Trimmed, quoted where a comma or quote needs it, CR LF line ends.
        WriterCase{TableFormat::Csv,
                   "Loan / Pmt,\"$1,050.00\",\"8\"\"%\",,,,,\r\n95 000 \xE2\x82\xAC,2.619%,,,,,,\r\n"},
        // Exactly the grid's texts.
        WriterCase{TableFormat::Tsv,
                   " Loan / Pmt\t  $1,050.00\t  8\"%\t\t\t\t\t\n 95 000 \xE2\x82\xAC\t 2.619%\t\t\t\t\t\t\n"}));

}  // namespace
