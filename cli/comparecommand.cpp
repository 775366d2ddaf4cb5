// SPDX-License-Identifier: MIT
#include "comparecommand.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "csvheader.h"
#include "csvreader.h"
#include "decimaltext.h"
#include "jsontext.h"
#include "optionword.h"
#include "plaincomparison.h"
#include "scenariocomparison.h"
#include "schedulecommand.h"
#include "scheduleerror.h"
#include "scheduleformatter.h"
#include "schedulejsonwriter.h"
#include "scheduleoptions.h"
#include "tableoptions.h"
#include "tablewriter.h"
#include "valueecho.h"

namespace quorvane {

namespace {

constexpr std::array<std::string_view, 6> kColumns = {"loan", "years", "rate", "payment", "extra", "first"};
constexpr std::array<std::string_view, 3> kRequired = {"loan", "years", "rate"};

struct CompareOptions {
  std::string file;
  TableFormat format = TableFormat::Text;
  bool help = false;
};

[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& why) {
  throw UsageError("quorvane-table: " + option + " '" + ValueEcho::echo(value) + "': " + why);
}

[[noreturn]] void badFile(const std::string& file, const std::string& why) { bad("--compare", file, why); }

CompareOptions parseOptions(const std::vector<std::string>& args) {
  CompareOptions options;
  // "--compare --help" asks for help rather than naming a file "--help".
  options.help =
      std::any_of(args.begin(), args.end(), [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
  if (options.help) return options;
  bool fileGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto [option, value, hasValue] = OptionWord::split(args[i]);
    if (option != "--compare" && option != "--format") {
      if (option.rfind("--", 0) == 0) throw UsageError("quorvane-table: " + option + ": not used with --compare");
      bad("argument", args[i], "unexpected argument (see --help)");
    }
    if (!hasValue) {
      if (i + 1 >= args.size()) bad(option, "", "missing value");
      value = args[++i];
    }
    if (option == "--format") {
      TableOptions table;
      if (const std::string why = TableOptionsParser::applyValue("format", value, table); !why.empty()) {
        bad(option, value, why);
      }
      options.format = table.format;
    } else {
      if (value.empty()) bad(option, value, "missing file name");
      options.file = value;
      fileGiven = true;
    }
  }
  if (!fileGiven) throw UsageError("quorvane-table: --compare needs a file");
  return options;
}

std::vector<std::string> headerColumns(CsvReader& reader, const std::string& file) {
  std::vector<std::string> columns = CsvHeader::read(reader, "--compare", file, kColumns);
  for (std::string_view name : kRequired) {
    if (std::find(columns.begin(), columns.end(), name) == columns.end()) {
      badFile(file, "no column " + std::string(name) + " (loan, years and rate are needed)");
    }
  }
  return columns;
}

// A row's fault: the message after "row N: " and the exit status.
struct RowError {
  int status;
  std::string message;
};

std::string columnOf(ScheduleError::Value value) {
  switch (value) {
    case ScheduleError::Value::Loan: return "loan";
    case ScheduleError::Value::Rate: return "rate";
    case ScheduleError::Value::Months: return "years";
    case ScheduleError::Value::Payment: return "payment";
    case ScheduleError::Value::Extra: return "extra";
    case ScheduleError::Value::FirstMonth:
    case ScheduleError::Value::Figures: break;
  }
  return "first";
}

// Sets the schedule option a column stands for; returns why the value is
// refused, or an empty text.
std::string applyField(const std::string& column, const std::string& value, ScheduleOptions& options) {
  if (column == "years") {
    double years = 0;
    const char* end = value.data() + value.size();
    const std::size_t start = value[0] == '+' ? 1 : 0;
    const auto [ptr, ec] = std::from_chars(value.data() + start, end, years);
    if (ec != std::errc() || ptr != end || years != std::floor(years) || years < 1 || years > 999) {
      return "years must be a whole number from 1 to 999";
    }
    options.years = static_cast<int>(years);
    return {};
  }
  if (column == "first") {
    options.firstMonth = YearMonth::parse(value);
    return options.firstMonth ? "" : "not a month written YYYY-MM";
  }
  if (!DecimalText::parse(value)) return "not a decimal number";
  if (column == "loan") options.loan = value;
  if (column == "rate") options.rate = value;
  if (column == "payment") options.payment = value;
  if (column == "extra") options.extra = value;
  return {};
}

class RowReader {
 public:
  RowReader(std::vector<std::string> columns, YearMonth nextMonth) : columns_(std::move(columns)), next_(nextMonth) {}

  // The row's scenario added to comparison, or why there is none.
  std::optional<RowError> add(const CsvReader::Record& record, ScenarioComparison& comparison) const {
    if (record.fields.size() != columns_.size()) {
      return RowError{CommandResult::kUsage, std::to_string(record.fields.size()) +
                                                 (record.fields.size() == 1 ? " field" : " fields") +
                                                 ", but the header row has " + std::to_string(columns_.size())};
    }
    ScheduleOptions options;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string value = CsvHeader::trimmed(record.fields[i]);
      const bool required = std::find(kRequired.begin(), kRequired.end(), columns_[i]) != kRequired.end();
      if (value.empty()) {
        if (required) return RowError{CommandResult::kUsage, "column " + columns_[i] + " is empty"};
        continue;
      }
      if (const std::string why = applyField(columns_[i], value, options); !why.empty()) {
        return RowError{CommandResult::kUsage, "column " + columns_[i] + " '" + ValueEcho::echo(value) + "': " + why};
      }
    }
    return addTerms(options, comparison);
  }

 private:
  std::optional<RowError> addTerms(const ScheduleOptions& options, ScenarioComparison& comparison) const {
    try {
      comparison.add(ScheduleCommand::terms(options, next_));
    } catch (const ScheduleError& error) {
      if (error.value() == ScheduleError::Value::Figures) return RowError{CommandResult::kMathError, error.what()};
      const std::string column = columnOf(error.value());
      return RowError{CommandResult::kUsage,
                      "column " + column + " '" + ValueEcho::echo(valueOf(column, options)) + "': " + error.what()};
    } catch (const std::runtime_error& error) {
      return RowError{CommandResult::kMathError, error.what()};
    }
    return std::nullopt;
  }

  static std::string valueOf(const std::string& column, const ScheduleOptions& options) {
    if (column == "loan") return options.loan;
    if (column == "rate") return options.rate;
    if (column == "years") return std::to_string(options.years);
    if (column == "payment") return options.payment.value_or("");
    if (column == "extra") return options.extra;
    return options.firstMonth ? options.firstMonth->text() : "";
  }

  std::vector<std::string> columns_;
  YearMonth next_;
};

// The scenarios in columns under "Row N", the figures' names on the left.
class TextComparison {
 public:
  TextComparison(const ScenarioComparison& comparison, const std::vector<int>& rows, const RegionalSettings& regional)
      : comparison_(comparison), rows_(rows), formatter_(regional), separator_(regional.decimalSeparator) {}

  std::string write() const {
    if (comparison_.empty()) return {};
    const std::string first = "Row " + std::to_string(rows_.front());
    std::vector<std::vector<std::string>> lines = {{""},
                                                   {"Loan"},
                                                   {"Rate"},
                                                   {"Term"},
                                                   {"Payment"},
                                                   {"Extra"},
                                                   {"First payment"},
                                                   {"Payments"},
                                                   {"Paid off"},
                                                   {"Total paid"},
                                                   {"Total interest"},
                                                   {"Months vs. " + first},
                                                   {"Total paid vs. " + first},
                                                   {"Interest vs. " + first}};
    for (int i = 0; i < comparison_.count(); ++i) {
      const std::vector<std::string> cells = cellsOf(i);
      for (std::size_t line = 0; line < lines.size(); ++line) lines[line].push_back(cells[line]);
    }
    return layOut(lines);
  }

 private:
  std::vector<std::string> cellsOf(int index) const {
    const ScenarioFigures f = comparison_.figures(index);
    std::string rate = DecimalText::text(f.terms.annualRatePercent);
    if (const auto point = rate.find('.'); point != std::string::npos) rate.replace(point, 1, separator_);
    const auto amount = [this](std::int64_t cents) { return formatter_.amount(cents); };
    return {"Row " + std::to_string(rows_[static_cast<std::size_t>(index)]),
            amount(f.terms.loanCents),
            rate + "%",
            std::to_string(f.terms.months) + " months",
            amount(f.terms.paymentCents),
            amount(f.terms.extraCents),
            f.terms.firstMonth.text(),
            std::to_string(f.totals.payments),
            f.totals.payoffMonth.text(),
            amount(f.totals.paidCents),
            amount(f.totals.interestCents),
            std::to_string(f.monthsDifference),
            amount(f.paidDifferenceCents),
            amount(f.interestDifferenceCents)};
  }

  // One column per code point, as a terminal shows UTF-8.
  static std::size_t width(const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  }

  static std::string layOut(const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines) {
      for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], width(line[c]));
    }
    std::string out;
    for (const auto& line : lines) {
      std::string text = line[0] + std::string(widths[0] - width(line[0]), ' ');
      for (std::size_t c = 1; c < line.size(); ++c)
        text += "  " + std::string(widths[c] - width(line[c]), ' ') + line[c];
      out += text + "\n";
    }
    return out;
  }

  const ScenarioComparison& comparison_;
  const std::vector<int>& rows_;
  ScheduleFormatter formatter_;
  std::string separator_;
};

std::string helpText() {
  return "Usage: quorvane-table --compare FILE [--format FORMAT]\n"
         "Compare the payment schedules of the scenarios in the CSV file FILE (- for\n"
         "standard input), one a data row. Its header row names the columns loan,\n"
         "years and rate, and any of payment (default: the payment table's centre\n"
         "cell), extra (default 0) and first (YYYY-MM, default: next month).\n"
         "  --format FORMAT       text (default: the scenarios in columns), json (one\n"
         "                        object a scenario and line), or tsv and\n"
         "                        csv (one line a scenario, plain numbers)\n"
         "Each scenario is numbered with its row (1 for the first row after the\n"
         "header) and set against the first scenario; a row that gives no schedule\n"
         "is named on standard error and the other rows go on. The exit status is\n"
         "the highest of the rows (2 bad value, 3 no schedule).\n";
}

// One object a scenario, a line each, as --batch writes its tables.
std::string jsonLines(const ScenarioComparison& comparison, const std::vector<int>& numbers) {
  std::string out;
  for (int i = 0; i < comparison.count(); ++i) {
    const ScenarioFigures f = comparison.figures(i);
    out += "{\"row\":" + std::to_string(numbers.at(static_cast<std::size_t>(i))) +
           ",\"terms\":" + ScheduleJsonWriter::terms(f.terms) + ",\"totals\":" + ScheduleJsonWriter::totals(f.totals) +
           ",\"monthsDifference\":" + std::to_string(f.monthsDifference) +
           ",\"paidDifference\":" + JsonText::cents(f.paidDifferenceCents) +
           ",\"interestDifference\":" + JsonText::cents(f.interestDifferenceCents) + "}\n";
  }
  return out;
}

// Every row, as it arrives; row N is the N-th record after the header, an
// empty line included, as in --batch.
CommandResult compare(CsvReader& reader, const std::string& file, TableFormat format, const RegionalSettings& regional,
                      YearMonth nextMonth) {
  const RowReader rows(headerColumns(reader, file), nextMonth);
  CommandResult result;
  ScenarioComparison comparison;
  std::vector<int> numbers;
  int row = 0;
  while (const auto record = reader.next()) {
    ++row;
    if (record->blank) continue;
    std::optional<RowError> error;
    if (record->tooLong) {
      error = RowError{CommandResult::kUsage, "the record is longer than 1 MiB"};
    } else if (record->unclosedQuote) {
      error = RowError{CommandResult::kUsage, "a quoted field is not closed"};
    } else {
      error = rows.add(*record, comparison);
    }
    if (error) {
      result.err += "quorvane-table: row " + std::to_string(row) + ": " + error->message + "\n";
      result.status = std::max(result.status, error->status);
      if (record->unclosedQuote) break;
      continue;
    }
    numbers.push_back(row);
  }
  switch (format) {
    case TableFormat::Csv: result.out = PlainComparison::csv(comparison, numbers); break;
    case TableFormat::Tsv: result.out = PlainComparison::tsv(comparison, numbers); break;
    case TableFormat::Text: result.out = TextComparison(comparison, numbers, regional).write(); break;
    case TableFormat::Json: result.out = jsonLines(comparison, numbers); break;
  }
  return result;
}

}  // namespace

bool CompareCommand::isCompareRequest(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& arg) { return OptionWord::split(arg).option == "--compare"; });
}

CommandResult CompareCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                  ByteSource& standardInput, YearMonth nextMonth) {
  try {
    const CompareOptions options = parseOptions(args);
    if (options.help) return {CommandResult::kOk, helpText(), {}};
    std::optional<ByteSource> opened;
    try {
      if (options.file != "-") opened.emplace(ByteSource::open(options.file));
      CsvReader reader(opened ? *opened : standardInput);
      return compare(reader, options.file, options.format, regional, nextMonth);
    } catch (const ByteSource::ReadError& error) {
      badFile(options.file, error.what());
    }
  } catch (const UsageError& error) {
    return {CommandResult::kUsage, {}, std::string(error.what()) + "\n"};
  }
}

}  // namespace quorvane
