// SPDX-License-Identifier: MIT
#include "batchcommand.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commandresult.h"
#include "csvheader.h"
#include "csvreader.h"
#include "matherror.h"
#include "recordshape.h"
#include "rowpipeline.h"
#include "singletable.h"
#include "valueecho.h"

namespace quorvane {

namespace {

// Works out one table for each data row of a CSV file. BatchCommand::run opens the input and
// checks the header row first, then starts a RowPipeline whose threads share a single RowRunner.
// The runner lays a row's cells over a copy of the command line's options and returns either the
// built table or a message with a status, so a bad row does not stop the others.
constexpr std::array<std::string_view, 8> kColumns = {"mode",    "loan",      "years",     "rate",
                                                      "payment", "loan-step", "rate-step", "payment-step"};

[[noreturn]] void badFile(const std::string& file, const std::string& why) { CsvHeader::badFile("--batch", file, why); }

// One row's table or message; shared by the worker threads, so it only reads
// its members.
class RowRunner {
 public:
  // The options and regional settings are held by reference and must outlive the runner; the
  // columns are its own.
  RowRunner(const TableOptions& options, const RegionalSettings& regional, std::vector<std::string> columns)
      : options_(options), regional_(regional), columns_(std::move(columns)) {}

  RowOutput run(const RowTask& task) const {
    const std::string where = "quorvane-table: row " + std::to_string(task.row) + ": ";
    const CsvReader::Record& record = task.record;
    // The shape is checked before the loop, which indexes the fields by column number.
    if (const auto fault = RecordShape::fault(record, columns_.size()))
      return fail(CommandResult::kUsage, where + *fault);
    // A fresh copy for each row keeps one row's values out of the next and lets the threads work
    // without a lock.
    TableOptions rowOptions = options_;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string value = CsvHeader::trimmed(record.fields[i]);
      // A blank cell leaves the command line's value standing.
      if (value.empty()) continue;
      if (const std::string why = TableOptionsParser::applyValue(columns_[i], value, rowOptions); !why.empty()) {
        return fail(CommandResult::kUsage,
                    where + "column " + columns_[i] + " '" + ValueEcho::echo(value) + "': " + why);
      }
    }
    try {
      return {marked(task.row, rowOptions), {}, CommandResult::kOk};
    } catch (const EMathError& error) {
      return fail(CommandResult::kMathError, where + SingleTable::mathErrorMessage(error));
    }
  }

 private:
  static RowOutput fail(int status, const std::string& message) { return {{}, message + "\n", status}; }

  // The row's table, its number written where the format keeps it.
  std::string marked(std::int64_t row, const TableOptions& rowOptions) const {
    // Row 3 is marked "3," in csv, "3" and a tab in tsv, "row":3 in json, and by a line "Row 3"
    // above the table in text.
    const std::string number = std::to_string(row);
    switch (options_.format) {
      case TableFormat::Csv: return SingleTable::build(rowOptions, regional_, number + ",");
      case TableFormat::Tsv: return SingleTable::build(rowOptions, regional_, number + "\t");
      case TableFormat::Json: return SingleTable::build(rowOptions, regional_, "\"row\":" + number);
      case TableFormat::Text: break;
    }
    return "Row " + number + "\n" + SingleTable::build(rowOptions, regional_);
  }

  const TableOptions& options_;
  const RegionalSettings& regional_;
  std::vector<std::string> columns_;
};

}  // namespace

int BatchCommand::run(const TableOptions& options, const RegionalSettings& regional, ByteSource& standardInput,
                      OutputWriter& out, OutputWriter& err) {
  const std::string& file = *options.batchFile;
  // Declared before the reader, which goes on reading from it until the last row.
  std::optional<ByteSource> opened;
  if (file != "-") {
    try {
      opened.emplace(ByteSource::open(file));
    } catch (const ByteSource::ReadError& error) {
      badFile(file, error.what());
    }
  }
  CsvReader reader(opened ? *opened : standardInput);
  const RowRunner runner(options, regional, CsvHeader::read(reader, "--batch", file, kColumns));
  RowPipeline pipeline(options.jobs > 0 ? options.jobs : RowPipeline::availableCores(), out, err,
                       options.format == TableFormat::Text ? "\n" : "");
  try {
    return pipeline.run(reader, [&](const RowTask& task) { return runner.run(task); });
  } catch (const ByteSource::ReadError& error) {
    // A read can still fail after the header; it ends in the same UsageError as a failed open.
    badFile(file, error.what());
  }
}

}  // namespace quorvane
