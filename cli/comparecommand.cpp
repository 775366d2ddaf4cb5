// SPDX-License-Identifier: MIT
#include "comparecommand.h"

#include <algorithm>
#include <array>
#include <optional>

#include "csvheader.h"
#include "csvreader.h"
#include "decimaltext.h"
#include "jsontext.h"
#include "optiongrammar.h"
#include "paymentschedule.h"
#include "plaincomparison.h"
#include "recordshape.h"
#include "rowpipeline.h"
#include "scenariocomparison.h"
#include "schedulecommand.h"
#include "scheduleerror.h"
#include "scheduleformatter.h"
#include "schedulejsonwriter.h"
#include "scheduleoptions.h"
#include "tableoptions.h"
#include "tablewriter.h"
#include "termstext.h"
#include "valueecho.h"

namespace quorvane {

namespace {

// Sets loan scenarios from CSV rows against the first row that gives a schedule.
// CompareCommand::run parses the arguments, opens the input, checks the header and hands the
// reader to a Comparison. There RowReader turns a record into a schedule or a message, compute
// derives the figures against the first scenario's totals, and lineOf puts them in the chosen
// format. The first scenario has to be found on the reading thread before the pipeline starts,
// because the workers read its totals without a lock. In the text format the cells are collected
// and laid out by TextComparison at the end.
constexpr std::array<std::string_view, 11> kColumns = {
    "loan", "years", "rate", "payment", "extra", "first", "frequency", "compounding", "fees", "lumps", "rate_changes"};
// Needed twice over: the header must name these columns, and a row must not leave them empty.
constexpr std::array<std::string_view, 3> kRequired = {"loan", "years", "rate"};
constexpr std::array<std::string_view, 3> kOptions = {"--compare", "--format", "--jobs"};
// The text layout's cells of one scenario travel as one line, split here.
constexpr char kCellEnd = '\x1f';

struct CompareOptions {
  std::string file;
  TableFormat format = TableFormat::Text;
  // Zero or less stands for one thread for each available core.
  int jobs = 0;
  bool help = false;
  bool version = false;
};

// A TableOptions is borrowed so that the format and the number of jobs are checked by the table
// options' own parser; only those two values are taken from it.
CompareOptions parseOptions(const std::vector<std::string>& args) {
  const ParsedOptions parsed = OptionGrammar::parse(args, {"--compare", kOptions, {}});
  CompareOptions options;
  options.help = parsed.help;
  options.version = parsed.version;
  // Returns with the file name still empty, so the caller must look at help and version before it
  // opens anything.
  if (options.help || options.version) return options;
  TableOptions table;
  // The parser knows the options without their dashes: "--jobs" is passed on as "jobs".
  for (const OptionWord& word : parsed.valued) {
    if (word.option == "--compare") {
      if (word.value.empty()) OptionGrammar::bad(word.option, word.value, "missing file name");
      options.file = word.value;
    } else if (const std::string why =
                   TableOptionsParser::applyValue(std::string_view(word.option).substr(2), word.value, table);
               !why.empty()) {
      OptionGrammar::bad(word.option, word.value, why);
    }
  }
  options.format = table.format;
  options.jobs = table.jobs;
  return options;
}

// The names come back in the file's order, by which RowReader matches a record's fields to them.
// Missing columns are looked for in the order of kRequired, so a header without years and rate is
// refused for years.
std::vector<std::string> headerColumns(CsvReader& reader, const std::string& file) {
  std::vector<std::string> columns = CsvHeader::read(reader, "--compare", file, kColumns);
  for (std::string_view name : kRequired) {
    if (std::find(columns.begin(), columns.end(), name) == columns.end()) {
      CsvHeader::badFile("--compare", file, "no column " + std::string(name) + " (loan, years and rate are needed)");
    }
  }
  return columns;
}

// Names the column to blame for a value the schedule refused. The term is held in months but given
// in years, hence Months leads to "years". Figures belongs to no column and is dealt with in
// worked before this is called.
std::string columnOf(ScheduleError::Value value) {
  switch (value) {
    case ScheduleError::Value::Loan: return "loan";
    case ScheduleError::Value::Rate: return "rate";
    case ScheduleError::Value::Months: return "years";
    case ScheduleError::Value::Payment: return "payment";
    case ScheduleError::Value::Extra: return "extra";
    case ScheduleError::Value::Fees: return "fees";
    case ScheduleError::Value::LumpSum: return "lumps";
    case ScheduleError::Value::RateChange: return "rate_changes";
    case ScheduleError::Value::FirstMonth:
    case ScheduleError::Value::Figures: break;
  }
  return "first";
}

// A row's schedule, or why it has none: the message after "row N: " and
// the exit status.
struct RowScenario {
  // Holds a value only when the status is kOk; compute tests this and not the status.
  std::optional<PaymentSchedule> schedule;
  int status = CommandResult::kOk;
  std::string message;
};

// Its methods are const and change no member, so one reader serves the worker threads at once.
class RowReader {
 public:
  RowReader(std::vector<std::string> columns, YearMonth nextMonth) : columns_(std::move(columns)), next_(nextMonth) {}

  // Gathers the cells as options and works out the schedule only when each has been accepted. The
  // first bad cell in the file's column order decides the message, and later cells are not looked
  // at.
  RowScenario scenario(const CsvReader::Record& record) const {
    if (const auto fault = RecordShape::fault(record, columns_.size())) return {{}, CommandResult::kUsage, *fault};
    ScheduleOptions options;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string value = CsvHeader::trimmed(record.fields[i]);
      // The header check proves only that the column exists; the cell may still be blank. A blank
      // optional cell keeps the default in ScheduleOptions.
      const bool required = std::find(kRequired.begin(), kRequired.end(), columns_[i]) != kRequired.end();
      if (value.empty()) {
        if (required) return {{}, CommandResult::kUsage, "column " + columns_[i] + " is empty"};
        continue;
      }
      if (const std::string why = ScheduleOptionsParser::applyValue(columns_[i], value, options); !why.empty()) {
        return {{}, CommandResult::kUsage, "column " + columns_[i] + " '" + ValueEcho::echo(value) + "': " + why};
      }
    }
    return worked(options);
  }

 private:
  // Turns what the schedule throws into a message and a status, so that a failing row does not end
  // the run.
  RowScenario worked(const ScheduleOptions& options) const {
    try {
      return {PaymentSchedule(ScheduleCommand::terms(options, next_, "give one in the column payment")),
              CommandResult::kOk,
              {}};
    } catch (const ScheduleError& error) {
      // No single cell is at fault here, so the status is that of a missing schedule (3) and not
      // of a bad value (2).
      if (error.value() == ScheduleError::Value::Figures) return {{}, CommandResult::kMathError, error.what()};
      const std::string column = columnOf(error.value());
      return {{},
              CommandResult::kUsage,
              "column " + column + " '" + ValueEcho::echo(valueOf(column, options)) + "': " + error.what()};
    } catch (const std::runtime_error& error) {
      // Other runtime errors also count as a row without a schedule, and no column is named.
      return {{}, CommandResult::kMathError, error.what()};
    }
  }

  // The value is taken from the options and not from the record, because the refused value may be
  // one the row never gave. A payment that was left out is echoed as empty, and the first payment
  // falls back on next_.
  std::string valueOf(const std::string& column, const ScheduleOptions& options) const {
    if (column == "loan") return options.loan;
    if (column == "rate") return options.rate;
    if (column == "years") return std::to_string(options.years);
    if (column == "payment") return options.payment.value_or("");
    if (column == "extra") return options.extra;
    if (column == "fees") return options.fees;
    if (column == "lumps") return joined(options.lumps);
    if (column == "rate_changes") return joined(options.rateChanges);
    return options.firstText(next_);
  }

  // The items of a column as it held them.
  static std::string joined(const std::vector<PaymentAt>& items) {
    // The semicolon goes only between items, so 12:500 and 24:900 become 12:500;24:900.
    std::string text;
    for (const PaymentAt& item : items) text += (text.empty() ? "" : ";") + item.given;
    return text;
  }

  std::vector<std::string> columns_;
  YearMonth next_;
};

// The scenarios in columns under "Row N", the figures' names on the left.
class TextComparison {
 public:
  explicit TextComparison(const RegionalSettings& regional)
      : formatter_(regional), separator_(regional.decimalSeparator) {}

  // One scenario's cells as one line of the collected text.
  std::string cells(const ScenarioFigures& f, std::int64_t row) const {
    const auto amount = [this](std::int64_t cents) { return formatter_.amount(cents); };
    // An empty text means there is no percentage to show; the cell then reads "none", without a
    // percent sign.
    const std::string apr = TermsText::percent(f.cost.aprPercent, 4, separator_);
    std::string line;
    // These twenty cells must stay in the order and number of the twenty labels in write. One more
    // here would index past the end of its lines.
    for (const std::string& cell : {"Row " + std::to_string(row),
                                    amount(f.terms.loanCents),
                                    DecimalText::text(f.terms.annualRatePercent, separator_) + "%",
                                    std::to_string(f.terms.months) + " months",
                                    amount(f.periodPaymentCents),
                                    amount(f.terms.extraCents),
                                    TermsText::firstPayment(f.terms),
                                    std::string(PaymentPeriods::name(f.terms.frequency)),
                                    std::string(PaymentPeriods::name(f.terms.compounding)),
                                    amount(f.terms.feesCents),
                                    orNone(formatter_.lumpSums(f.terms)),
                                    orNone(formatter_.rateChanges(f.terms)),
                                    std::to_string(f.totals.payments),
                                    TermsText::date(f.totals.payoffMonth, f.totals.payoffDay),
                                    amount(f.totals.paidCents),
                                    amount(f.totals.interestCents),
                                    apr.empty() ? "none" : apr + "%",
                                    std::to_string(f.monthsDifference),
                                    amount(f.paidDifferenceCents),
                                    amount(f.interestDifferenceCents)}) {
      // The last cell gets the end mark too, so write can store each cell on meeting the mark. A
      // cell must hold neither this mark nor a line break.
      line += cell + kCellEnd;
    }
    return line + '\n';
  }

  // The collected lines laid out, the first scenario's row named in the
  // differences' labels.
  static std::string write(const std::string& collected, std::int64_t firstRow) {
    // Without a scenario there is nothing to set side by side, so not even the labels are written.
    if (collected.empty()) return {};
    const std::string first = "Row " + std::to_string(firstRow);
    // Each inner list is one printed line and starts with its label; the empty label stands to the
    // left of the "Row N" headings.
    std::vector<std::vector<std::string>> lines = {{""},
                                                   {"Loan"},
                                                   {"Rate"},
                                                   {"Term"},
                                                   {"Payment"},
                                                   {"Extra"},
                                                   {"First payment"},
                                                   {"Frequency"},
                                                   {"Compounding"},
                                                   {"Fees"},
                                                   {"Lump sums"},
                                                   {"Rate changes"},
                                                   {"Payments"},
                                                   {"Paid off"},
                                                   {"Total paid"},
                                                   {"Total interest"},
                                                   {"APR"},
                                                   {"Payments vs. " + first},
                                                   {"Total paid vs. " + first},
                                                   {"Interest vs. " + first}};
    // line is the printed line the next cell belongs to, and start is where that cell begins in
    // the collected text.
    std::size_t line = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < collected.size(); ++i) {
      // Going back to the first line makes the next scenario's cells a new column on the right.
      if (collected[i] == '\n') {
        line = 0;
        start = i + 1;
      } else if (collected[i] == kCellEnd) {
        lines[line++].push_back(collected.substr(start, i - start));
        start = i + 1;
      }
    }
    return layOut(lines);
  }

 private:
  static std::string orNone(const std::string& text) { return text.empty() ? "none" : text; }

  // One column per code point, as a terminal shows UTF-8.
  static std::size_t width(const std::string& text) {
    // UTF-8 continuation bytes have 10 as their top bits and are skipped: é is the bytes C3 A9, of
    // which only C3 counts, so its width is 1.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  }

  static std::string layOut(const std::vector<std::vector<std::string>>& lines) {
    // Each scenario adds one cell to every line, so the lines are equally long and the first gives
    // the number of columns.
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& line : lines) {
      for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], width(line[c]));
    }
    std::string out;
    for (const auto& line : lines) {
      // Labels are filled up on the right and figures on the left, so the figures end flush. When
      // "Total paid vs. Row 1" is the widest label, at 20, "Loan" gets 16 spaces and then the gap
      // of two.
      std::string text = line[0] + std::string(widths[0] - width(line[0]), ' ');
      for (std::size_t c = 1; c < line.size(); ++c)
        text += "  " + std::string(widths[c] - width(line[c]), ' ') + line[c];
      out += text + "\n";
    }
    return out;
  }

  ScheduleFormatter formatter_;
  std::string separator_;
};

std::string helpText() {
  return "Usage: quorvane-table --compare FILE [--format FORMAT] [--jobs N]\n"
         "Compare the payment schedules of the scenarios in the CSV file FILE (- for\n"
         "standard input), one a data row. Its header row names the columns loan,\n"
         "years and rate, and any of payment (default: the payment table's centre\n"
         "cell), extra (default 0), first (YYYY-MM, or YYYY-MM-DD where payments fall\n"
         "on days), frequency, compounding, fees, lumps (N:AMOUNT;N:AMOUNT) and\n"
         "rate_changes (N:PERCENT;N:PERCENT), each as the option of --schedule.\n"
         "  --format FORMAT       text (default: the scenarios in columns), json (one\n"
         "                        object a scenario and line), or tsv and\n"
         "                        csv (one line a scenario, plain numbers)\n"
         "  --jobs N              work out rows on N threads (default: one for each\n"
         "                        available core); the output is the same\n"
         "Each scenario is numbered with its row (1 for the first row after the\n"
         "header) and set against the first scenario; a row that gives no schedule\n"
         "is named on standard error and the other rows go on. The values are read\n"
         "as --schedule reads its options. The exit status is the highest of the\n"
         "rows (2 bad value, 3 no schedule).\n";
}

// One object a scenario, a line each, as --batch writes its tables.
std::string jsonLine(const ScenarioFigures& f, std::int64_t row) {
  return "{\"row\":" + std::to_string(row) + ",\"terms\":" + ScheduleJsonWriter::terms(f.terms, f.periodPaymentCents) +
         ",\"totals\":" + ScheduleJsonWriter::totals(f.totals) +
         ",\"monthsDifference\":" + std::to_string(f.monthsDifference) +
         ",\"paidDifference\":" + JsonText::cents(f.paidDifferenceCents) +
         ",\"interestDifference\":" + JsonText::cents(f.interestDifferenceCents) +
         ",\"apr\":" + ScheduleJsonWriter::percent(f.cost.aprPercent) + "}\n";
}

// Every row, as it arrives; row N is the N-th record after the header, an
// empty line included, as in --batch.
class Comparison {
 public:
  // The options are kept by reference and must outlive the comparison.
  Comparison(const CompareOptions& options, const RegionalSettings& regional, std::vector<std::string> columns,
             YearMonth nextMonth)
      : options_(options), rows_(std::move(columns), nextMonth), text_(regional) {}

  // Works in two stages, alone up to the first scenario and then on the pipeline, and returns the
  // highest status of both.
  int run(CsvReader& reader, OutputWriter& out, OutputWriter& err) {
    std::string collected;
    OutputWriter textOut(collected);
    // The text format writes into the collected string, because column widths are unknown until
    // the last scenario; the other formats go straight to out.
    OutputWriter& target = options_.format == TableFormat::Text ? textOut : out;
    // Written before any row is read, so the heading is there even when no row gives a schedule.
    if (options_.format == TableFormat::Csv) out.write(PlainComparison::header(',', "\r\n"));
    if (options_.format == TableFormat::Tsv) out.write(PlainComparison::header('\t', "\n"));
    std::int64_t row = 0;
    int status = CommandResult::kOk;
    // Every scenario is set against the first, so the rows up to the first
    // that gives a schedule are worked out here, before the others spread
    // over the threads.
    bool ended = false;
    while (!first_ && !ended && !out.failed()) {
      auto record = reader.next();
      // The input ended without a scenario. The status is then that of the worst row, or kOk if
      // there were no rows to refuse.
      if (!record) return finish(status, collected, out);
      // Counted before the blank test, so an empty line right after the header is row 1 and the
      // record below it is row 2.
      ++row;
      if (record->blank) continue;
      // Reading stops after an unclosed quote, but this record still goes to compute. The flag has
      // to be read here, before the record is moved away on the next line.
      ended = record->unclosedQuote;
      const RowOutput output = compute(RowTask{row, std::move(*record)});
      status = std::max(status, output.status);
      if (!output.out.empty()) target.write(output.out);
      if (!output.err.empty()) {
        // Output goes out before the message and the message before the next read, so the two
        // streams keep their order and a slow pipe does not hold a message back.
        target.flush();
        err.write(output.err);
        err.flush();
      }
    }
    if (!ended && !out.failed()) {
      // The rows already counted are passed on so that the numbering continues: after three rows
      // here, the next is row 4.
      RowPipeline pipeline(options_.jobs > 0 ? options_.jobs : RowPipeline::availableCores(), target, err);
      status = std::max(status, pipeline.run(
                                    reader, [this](const RowTask& task) { return compute(task); }, row));
    }
    return finish(status, collected, out);
  }

 private:
  // Runs on any worker thread once the first scenario is known; before,
  // only on the reading thread, which sets it.
  RowOutput compute(const RowTask& task) {
    RowScenario scenario = rows_.scenario(task.record);
    // A refused row returns before first_ is touched, so it can't become the one the others are
    // set against.
    if (!scenario.schedule) {
      return {{}, "quorvane-table: row " + std::to_string(task.row) + ": " + scenario.message + "\n", scenario.status};
    }
    if (!first_) {
      // Only the totals are kept; the schedule itself goes when this call returns. The first
      // scenario is then set against its own totals.
      first_ = scenario.schedule->totals();
      firstRow_ = task.row;
    }
    return {lineOf(ScenarioComparison::figuresOf(*scenario.schedule, *first_), task.row), {}, CommandResult::kOk};
  }

  // The separator and line ending of csv and tsv must match those of the heading written in run.
  std::string lineOf(const ScenarioFigures& figures, std::int64_t row) const {
    switch (options_.format) {
      case TableFormat::Csv: return PlainComparison::line(figures, static_cast<int>(row), ',', "\r\n");
      case TableFormat::Tsv: return PlainComparison::line(figures, static_cast<int>(row), '\t', "\n");
      case TableFormat::Json: return jsonLine(figures, row);
      case TableFormat::Text: break;
    }
    return text_.cells(figures, row);
  }

  // Both ways out of run pass through here, so the text table is written once, after the messages
  // of the refused rows. If no row gave a schedule, firstRow_ is still 0, but the collected text
  // is empty and the number goes unused.
  int finish(int status, const std::string& collected, OutputWriter& out) const {
    if (options_.format == TableFormat::Text) out.write(TextComparison::write(collected, firstRow_));
    return status;
  }

  const CompareOptions& options_;
  const RowReader rows_;
  const TextComparison text_;
  // Set once, on the reading thread; setting it again while the workers run would be a data race.
  std::optional<ScheduleTotals> first_;
  std::int64_t firstRow_ = 0;
};

}  // namespace

bool CompareCommand::isCompareRequest(const std::vector<std::string>& args) {
  return OptionGrammar::modeOf(args) == "--compare";
}

int CompareCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                        ByteSource& standardInput, YearMonth nextMonth, OutputWriter& out, OutputWriter& err) {
  try {
    const CompareOptions options = parseOptions(args);
    if (options.help || options.version) {
      // Help wins when both are asked for.
      out.write(options.help ? helpText() : TableOptionsParser::versionText());
      return CommandResult::kOk;
    }
    // The inner block has the options in scope and can name the file in a read error. badFile
    // turns that into a UsageError, which the outer catch writes to err.
    try {
      std::optional<ByteSource> opened;
      // Opened into a variable that outlives the reader, which keeps drawing on it while the rows
      // stream.
      if (options.file != "-") opened.emplace(ByteSource::open(options.file));
      CsvReader reader(opened ? *opened : standardInput);
      // The header is checked while the arguments are evaluated, so a bad one stops the command
      // before anything is written to out.
      Comparison comparison(options, regional, headerColumns(reader, options.file), nextMonth);
      return comparison.run(reader, out, err);
    } catch (const ByteSource::ReadError& error) {
      CsvHeader::badFile("--compare", options.file, error.what());
    }
  } catch (const UsageError& error) {
    err.write(std::string(error.what()) + "\n");
  }
  // Reached only after a usage error, since the other paths return inside the block.
  return CommandResult::kUsage;
}

CommandResult CompareCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                  ByteSource& standardInput, YearMonth nextMonth) {
  CommandResult result;
  OutputWriter out(result.out);
  OutputWriter err(result.err);
  result.status = run(args, regional, standardInput, nextMonth, out, err);
  return result;
}

}  // namespace quorvane
