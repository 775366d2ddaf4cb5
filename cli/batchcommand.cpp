// SPDX-License-Identifier: MIT
#include "batchcommand.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "csvreader.h"
#include "matherror.h"
#include "singletable.h"
#include "valueecho.h"

namespace quorvane {

namespace {

// Turns a CSV text into one combined output: readAll fetches the text, headerColumns checks the
// first record, and RowRunner builds one table per data row from the command line's options
// overlaid with that row's cells. Trouble with the file or its header throws UsageError and ends
// the run. Trouble within a row adds a message to the result and raises its status, and later rows
// still run unless a quote was left open. The names here are also the ones handed to
// TableOptionsParser::applyValue.
constexpr std::array<std::string_view, 8> kColumns = {"mode",    "loan",      "years",     "rate",
                                                      "payment", "loan-step", "rate-step", "payment-step"};

// Text of blanks and tabs alone gives an empty string. For " 30 " the first kept index is 1 and
// the last is 2, so 2 - 1 + 1 = 2 characters remain.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

[[noreturn]] void badFile(const std::string& file, const std::string& why) {
  throw UsageError("quorvane-table: --batch '" + ValueEcho::echo(file) + "': " + why);
}

// The caller clears errno before its first call, so zero here means that no cause was given and
// the phrase stands alone.
std::string systemReason(const char* what) {
  return errno != 0 ? std::string(what) + ": " + std::strerror(errno) : std::string(what);
}

// Through stdio rather than a file stream, which cannot tell a read error
// (a folder, a failing disk) from the end of the file.
std::string readAll(const std::string& file, std::istream& standardInput) {
  if (file == "-") {
    std::ostringstream text;
    text << standardInput.rdbuf();
    if (standardInput.bad()) badFile(file, "cannot be read");
    return text.str();
  }
  errno = 0;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) badFile(file, systemReason("cannot be opened"));
  std::string text;
  std::array<char, 65536> buffer;
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) text.append(buffer.data(), got);
  const bool failed = std::ferror(in) != 0;
  // Worked out before fclose, which may change errno. The throw waits until after it, so the file
  // is closed on the failing path too.
  const std::string reason = systemReason("cannot be read");
  std::fclose(in);
  if (failed) badFile(file, reason);
  return text;
}

// The names come back in file order, so index i names field i of every later record.
std::vector<std::string> headerColumns(CsvReader& reader, const std::string& file) {
  const auto header = reader.next();
  if (!header) badFile(file, "no header row");
  std::vector<std::string> columns;
  for (const std::string& field : header->fields) {
    std::string name = trimmed(field);
    if (std::find(kColumns.begin(), kColumns.end(), name) == kColumns.end()) {
      badFile(file, "unknown column '" + ValueEcho::echo(name) +
                        "' (the columns are mode, loan, years, rate, payment, loan-step, rate-step, payment-step)");
    }
    // The name is known to be one of kColumns by now, so the message can print it without
    // ValueEcho.
    if (std::find(columns.begin(), columns.end(), name) != columns.end()) {
      badFile(file, "column '" + name + "' is named twice");
    }
    columns.push_back(std::move(name));
  }
  return columns;
}

// Every line of table begins with prefix.
void appendPrefixed(std::string& out, const std::string& table, const std::string& prefix) {
  // Each piece runs up to and including its line feed, or to the end if the last line has none.
  // With prefix "1,", the table "a\nb" becomes "1,a\n1,b"; an empty table adds nothing.
  std::size_t start = 0;
  while (start < table.size()) {
    const std::size_t end = table.find('\n', start);
    const std::size_t next = end == std::string::npos ? table.size() : end + 1;
    out += prefix;
    out.append(table, start, next - start);
    start = next;
  }
}

// Keeps references to the options and regional settings, so both must outlive it; the column names
// are its own.
class RowRunner {
 public:
  RowRunner(const TableOptions& options, const RegionalSettings& regional, std::vector<std::string> columns)
      : options_(options), regional_(regional), columns_(std::move(columns)) {}

  void run(int row, const CsvReader::Record& record, CommandResult& result) {
    const std::string where = "quorvane-table: row " + std::to_string(row) + ": ";
    // Checked before the loop below, which indexes the record's fields by column number.
    if (record.fields.size() != columns_.size()) {
      fail(result, CommandResult::kUsage,
           where + std::to_string(record.fields.size()) + (record.fields.size() == 1 ? " field" : " fields") +
               ", but the header row has " + std::to_string(columns_.size()));
      return;
    }
    // A fresh copy for each row, so one row's values do not carry over into the next.
    TableOptions rowOptions = options_;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string value = trimmed(record.fields[i]);
      // A blank cell leaves the command line's value in force.
      if (value.empty()) continue;
      if (const std::string why = TableOptionsParser::applyValue(columns_[i], value, rowOptions); !why.empty()) {
        fail(result, CommandResult::kUsage,
             where + "column " + columns_[i] + " '" + ValueEcho::echo(value) + "': " + why);
        return;
      }
    }
    std::string table;
    // The table is built whole before anything is appended, so a row that fails adds nothing to
    // the output.
    try {
      table = SingleTable::build(rowOptions, regional_);
    } catch (const EMathError& error) {
      fail(result, CommandResult::kMathError, where + SingleTable::mathErrorMessage(error));
      return;
    }
    append(row, table, result.out);
  }

  static void fail(CommandResult& result, int status, const std::string& message) {
    result.err += message + "\n";
    // The highest status wins, whatever the order in which rows fail.
    result.status = std::max(result.status, status);
  }

 private:
  void append(int row, const std::string& table, std::string& out) {
    const std::string number = std::to_string(row);
    switch (options_.format) {
      case TableFormat::Csv: appendPrefixed(out, table, number + ","); break;
      case TableFormat::Tsv: appendPrefixed(out, table, number + "\t"); break;
      case TableFormat::Text:
        // A blank line separates tables, but none comes before the first one written, even when
        // earlier rows failed.
        if (!out.empty()) out += '\n';
        out += "Row " + number + "\n" + table;
        break;
    }
  }

  const TableOptions& options_;
  const RegionalSettings& regional_;
  std::vector<std::string> columns_;
};

}  // namespace

CommandResult BatchCommand::run(const TableOptions& options, const RegionalSettings& regional,
                                std::istream& standardInput) {
  // batchFile must hold a value here. The "-" that runText falls back on serves only to name the
  // file in messages.
  const std::string text = readAll(*options.batchFile, standardInput);
  return runText(text, options, regional);
}

CommandResult BatchCommand::runText(std::string_view csv, const TableOptions& options,
                                    const RegionalSettings& regional) {
  CsvReader reader(csv);
  const std::string file = options.batchFile.value_or("-");
  // The header is consumed here, so the loop below starts at the first data row.
  RowRunner runner(options, regional, headerColumns(reader, file));
  CommandResult result;
  int row = 0;
  while (const auto record = reader.next()) {
    // Failed rows are counted too, so the numbers in output and messages match the rows' places in
    // the file.
    ++row;
    if (record->unclosedQuote) {
      RowRunner::fail(result, CommandResult::kUsage,
                      "quorvane-table: row " + std::to_string(row) + ": a quoted field is not closed");
      // Without the closing quote there is no telling where the next row starts. Tables from
      // earlier rows stay in the result.
      break;
    }
    runner.run(row, *record, result);
  }
  return result;
}

}  // namespace quorvane
