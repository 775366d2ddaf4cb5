// SPDX-License-Identifier: MIT
#include "tableoptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string_view>

#include "decimaltext.h"
#include "optiongrammar.h"
#include "quorvaneconfig.h"
#include "steptables.h"
#include "valueecho.h"

namespace quorvane {

namespace {

using Captions = StepTables::Captions;

// The names keep their dashes here; parse() drops them before applyValue() looks for a branch. A
// new option needs an entry here, a branch there and a larger array size.
constexpr std::array<std::string_view, 11> kValuedOptions = {
    "--mode",      "--loan",         "--years",  "--rate",  "--payment", "--loan-step",
    "--rate-step", "--payment-step", "--format", "--batch", "--jobs"};
constexpr int kMaxJobs = 1024;
// One limit for three counts in readRate(): significant digits, decimals and digits before the
// point. The refusal there and the help text spell out 18, so they have to change with it.
constexpr long long kMaxRateDigits = 18;

// Both reasons are views of string literals, so parseNumber() can return them without any question
// of lifetime.
constexpr std::string_view kNotANumber = "not a finite number";
constexpr std::string_view kOutOfRange = "out of range";

// Returns how many digits start at i, not where they end, so the caller adds the result to its own
// position. At the end of the text the count is 0.
std::size_t digits(std::string_view text, std::size_t i) {
  const std::size_t start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i - start;
}

constexpr std::string_view kBlanks = " \t\n\r\v\f";

// The result is a view into the caller's text, not a copy: "  8.75 " gives "8.75", and blanks
// alone give an empty view. Once a first non-blank is found, the search for the last one cannot
// fail.
std::string_view withoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The grammar the window's inputs accept, with a point for the decimals: an
// optional sign, digits with at most one point, an optional exponent, blanks
// around. Returns why the text is refused, or an empty text.
std::string_view parseNumber(std::string_view text, double& value) {
  text = withoutBlanks(text);
  if (text.empty()) return kNotANumber;
  // From here i marks how much of the text the grammar has accepted; the number is well formed
  // only if i reaches the end.
  std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
  const std::size_t whole = digits(text, i);
  i += whole;
  std::size_t fraction = 0;
  // The point is stepped over before the digits after it are counted, so "5." gives whole 1 and
  // fraction 0, and ".5" gives 0 and 1. Both pass the test below, which refuses a lone "." or a
  // lone sign.
  if (i < text.size() && text[i] == '.') fraction = digits(text, ++i);
  i += fraction;
  if (whole + fraction == 0) return kNotANumber;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // Steps over the "e" and then over a sign if there is one. Digits must follow, so "1e" and
    // "1e+" are refused while "1e+3" passes.
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent = digits(text, i);
    if (exponent == 0) return kNotANumber;
    i += exponent;
  }
  // Anything left over refuses the whole text: "8,75" stops at the comma with i at 1 of 4
  // characters.
  if (i != text.size()) return kNotANumber;
  // from_chars takes no '+'; the grammar above has already vetted the rest.
  if (text[0] == '+') text.remove_prefix(1);
  // from_chars reads a point for the decimals whatever the locale is. When the result is out of
  // range it leaves value unmodified, so the error code has to be tested as well as the value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number below the normal range has lost digits on the way in: as out
  // of range as one beyond it.
  if (error == std::errc::result_out_of_range || !std::isfinite(value) ||
      (value != 0 && std::fabs(value) < std::numeric_limits<double>::min())) {
    // 1e999 ends here, and so does 1e-310, which is below the smallest normal double of about
    // 2.2e-308. A plain 0 is exempt from that lower limit.
    return kOutOfRange;
  }
  return end == text.data() + text.size() ? std::string_view() : kNotANumber;
}

// Reads into a local first, so a refused text leaves target as it was, whether empty or set
// earlier.
std::string rate(const std::string& value, std::optional<double>& target) {
  double rate = 0;
  const std::string why = TableOptionsParser::readRate(value, rate);
  if (why.empty()) target = rate;
  return why;
}

// Adds no rule of its own about sign or size: "-5" is accepted here as a number. As in rate(),
// target changes only on success.
std::string number(const std::string& value, std::optional<double>& target) {
  double number = 0;
  const std::string_view why = parseNumber(value, number);
  if (why.empty()) target = number;
  return std::string(why);
}

// A step is named by its caption or by the same number written another way.
std::string stepItem(const std::string& value, Quantity quantity, int& item) {
  // The value and each caption go through the same parser and are compared as doubles. For the
  // caption ".333", the texts "0.333" and "3.33e-1" therefore both match, and item becomes that
  // caption's index.
  const Captions& captions = StepTables::captions(quantity);
  double wanted = 0;
  if (parseNumber(value, wanted).empty()) {
    for (int i = 0; i < StepTables::kItems; ++i) {
      double caption = 0;
      parseNumber(captions[i], caption);
      if (caption == wanted) {
        item = i;
        return {};
      }
    }
  }
  // Reached by text that is no number and by a number that matches no caption alike, so either
  // refusal lists the choices.
  std::string list;
  for (const char* caption : captions) list += std::string(list.empty() ? "" : ", ") + caption;
  return "not one of " + list;
}

std::string years(const std::string& value, std::optional<double>& target) {
  double years = 0;
  if (const std::string_view why = parseNumber(value, years); !why.empty()) return std::string(why);
  // Comparing with floor() tests for a whole number by value, not by spelling: "30", "30.0" and
  // "3e1" pass, while "30.5", "0" and "1000" are refused.
  if (years != std::floor(years) || years < 1 || years > 999) {
    return "years must be a whole number from 1 to 999";
  }
  target = years;
  return {};
}

std::string jobs(const std::string& value, int& target) {
  double jobs = 0;
  if (const std::string_view why = parseNumber(value, jobs); !why.empty()) return std::string(why);
  // The range is checked before the cast below, because converting a double that does not fit an
  // int is undefined. 0 is refused although TableOptions uses it for one thread per core; that
  // setting is had by leaving the option out.
  if (jobs != std::floor(jobs) || jobs < 1 || jobs > kMaxJobs) {
    return "jobs must be a whole number from 1 to " + std::to_string(kMaxJobs);
  }
  target = static_cast<int>(jobs);
  return {};
}

// The names are matched exactly, so "JSON" is refused, and format keeps its value on a refusal.
std::string readFormat(const std::string& value, TableFormat& format) {
  if (value == "text") {
    format = TableFormat::Text;
  } else if (value == "tsv") {
    format = TableFormat::Tsv;
  } else if (value == "csv") {
    format = TableFormat::Csv;
  } else if (value == "json") {
    format = TableFormat::Json;
  } else {
    return "not one of text, tsv, csv, json";
  }
  return {};
}

}  // namespace

// Picks the reader for the name and hands it the field to set; the reader's answer is returned as
// it is. The readers store nothing on a refusal, so options is then unchanged.
std::string TableOptionsParser::applyValue(std::string_view name, const std::string& value, TableOptions& options) {
  SpreadInputs& in = options.inputs;
  if (name == "mode") {
    const ModeDescription* mode = findMode(value);
    // The mode names are written out by hand here and in the help text, so they must be kept in
    // step with what findMode() knows.
    if (!mode) return "not one of payment, loans, rates, term";
    in.mode = mode->mode;
    return {};
  }
  if (name == "loan") return number(value, in.loan);
  if (name == "years") return years(value, in.years);
  if (name == "rate") return rate(value, in.rate);
  if (name == "payment") return number(value, in.payment);
  if (name == "loan-step") return stepItem(value, Quantity::Loan, in.loanItem);
  if (name == "rate-step") return stepItem(value, Quantity::Rate, in.rateItem);
  if (name == "payment-step") return stepItem(value, Quantity::Payment, in.paymentItem);
  if (name == "format") return readFormat(value, options.format);
  if (name == "jobs") return jobs(value, options.jobs);
  if (name == "batch") {
    // Only an empty name is refused at this point. The text is stored as given, "-" included, and
    // no file is opened here.
    if (value.empty()) return "missing file name";
    options.batchFile = value;
    return {};
  }
  // A name without a branch above ends here, so an option added to kValuedOptions alone would
  // still be refused.
  return "unknown option (see --help)";
}

std::string TableOptionsParser::readNumber(std::string_view text, double& value) {
  return std::string(parseNumber(text, value));
}

std::string TableOptionsParser::readRate(std::string_view text, double& value) {
  // The double is read first, and value is already set when the digit limits below refuse the
  // text. Callers must therefore look at the returned reason before using value, as rate() does.
  if (std::string why = readNumber(text, value); !why.empty()) return why;
  // The limits are counted on the decimal text, because a double no longer tells how many digits
  // were written. The blanks are removed again since readNumber() trimmed only its own view.
  const auto exact = DecimalText::parse(withoutBlanks(text));
  // 8.75 has 3 significant digits, 2 decimals and 1 whole digit, and passes. 1e18 has a single
  // significant digit but 19 whole digits, and 1e-19 has 19 decimals, so both are refused.
  if (!exact || exact->significantDigits() > kMaxRateDigits || exact->decimals() > kMaxRateDigits ||
      exact->wholeDigits() > kMaxRateDigits) {
    return "a rate has at most 18 significant digits and 18 decimals, and is below 1e18";
  }
  return {};
}

TableOptions TableOptionsParser::parse(const std::vector<std::string>& args) {
  // Splitting the words into options and values is left to the grammar; what a value means is
  // decided only in applyValue().
  const ParsedOptions parsed = OptionGrammar::parse(args, {{}, kValuedOptions, {}});
  TableOptions options;
  options.help = parsed.help;
  options.version = parsed.version;
  // Returns before any value is applied, so a value such as --years 0 beside --help does not keep
  // the help from being shown.
  if (options.help || options.version) return options;
  for (const OptionWord& word : parsed.valued) {
    // Drops the two dashes, so "--loan-step" becomes "loan-step". The view points into
    // word.option, which lasts through the loop step.
    const std::string_view name = std::string_view(word.option).substr(2);
    // Values are applied in the order of the list, so if an option is in it twice the later value
    // replaces the earlier one. The first refusal is reported with the dashed name, the value and
    // the reason.
    if (const std::string why = applyValue(name, word.value, options); !why.empty()) {
      OptionGrammar::bad(word.option, word.value, why);
    }
  }
  return options;
}

namespace {

std::string defaultOf(Quantity quantity) {
  std::ostringstream text;
  // A new stream takes the global locale, which could add grouping or a decimal comma. The classic
  // locale keeps the help the same everywhere and in the notation parseNumber() accepts.
  text.imbue(std::locale::classic());
  // The stream's default precision of 6 significant digits applies: 8.75 prints as it is, but a
  // default of 1234567 would print as 1.23457e+06.
  text << defaultInput(quantity);
  return text.str();
}

// The step captions as the selectors show them, the default one marked.
std::string stepList(Quantity quantity) {
  std::string list;
  const Captions& captions = StepTables::captions(quantity);
  for (int item = 0; item < StepTables::kItems; ++item) {
    if (item > 0) list += ", ";
    list += captions[item];
    if (item == StepTables::kDefaultItem) list += " (default)";
    // The caption is wrapped in a string_view to compare its characters; comparing the bare
    // pointers would test addresses. The note comes after "(default)" when both apply.
    if (quantity == Quantity::Rate && std::string_view(captions[item]) == ".333") list += " (one third)";
  }
  return list;
}

}  // namespace

std::string TableOptionsParser::helpText() {
  // Adjacent literals are joined before any + is applied, and each + has a std::string from
  // defaultOf() or stepList() on one side. The defaults and step lists thus follow the tables they
  // are read from, but modes, formats, ranges and digit limits are typed out and must be changed
  // together with the checks above.
  return "Usage: quorvane-table [OPTION]...\n"
         "  or:  quorvane-table --schedule --loan AMOUNT --years YEARS --rate PERCENT\n"
         "                      [--payment AMOUNT] [--extra AMOUNT] [--first DATE]\n"
         "                      [--frequency FREQUENCY] [--compounding COMPOUNDING]\n"
         "                      [--lump N:AMOUNT]... [--rate-change N:PERCENT]...\n"
         "                      [--fees AMOUNT] [--format FORMAT]\n"
         "  or:  quorvane-table --compare FILE [--format FORMAT] [--jobs N]\n"
         "Print one Quorvane spread table: 11 values down, 7 across, 77 results;\n"
         "or, with --schedule, the month-by-month payment schedule of one loan;\n"
         "or, with --compare, the schedules of several loans side by side\n"
         "(quorvane-table --compare --help tells more).\n"
         "\n"
         "  --mode MODE           payment (default), loans, rates or term\n"
         "  --loan AMOUNT         loan amount (default " +
         defaultOf(Quantity::Loan) +
         ")\n"
         "  --years YEARS         term in whole years, 1 to 999 (default " +
         defaultOf(Quantity::Years) +
         ")\n"
         "  --rate PERCENT        annual interest rate in percent (default " +
         defaultOf(Quantity::Rate) +
         ")\n"
         "  --payment AMOUNT      monthly payment (default " +
         defaultOf(Quantity::Payment) +
         ")\n"
         "  --loan-step STEP      " +
         stepList(Quantity::Loan) +
         "\n"
         "  --rate-step STEP      " +
         stepList(Quantity::Rate) +
         "\n"
         "  --payment-step STEP   " +
         stepList(Quantity::Payment) +
         "\n"
         "  --format FORMAT       text (default), tsv (the grid's texts as they are), csv,\n"
         "                        or json (numbers and texts; one object a line)\n"
         "  --batch FILE          one table for each data row of the CSV file FILE (-\n"
         "                        for standard input); its header row names any of the\n"
         "                        columns mode, loan, years, rate, payment, loan-step,\n"
         "                        rate-step, payment-step; a missing column or an empty\n"
         "                        field takes the option's value, else its default\n"
         "  --jobs N              work out the rows of --batch or --compare on N\n"
         "                        threads (default: one for each available core);\n"
         "                        the output is the same\n"
         "  -h, --help            show this help and exit\n"
         "  --version             show the version and exit\n"
         "  --                    end of the options\n"
         "\n"
         "With --schedule (--mode, the step options, --batch and --jobs are refused):\n"
         "  --payment AMOUNT      payment of each period (default: the payment table's\n"
         "                        centre cell for the loan, years and rate, to the\n"
         "                        cent, as the monthly payment the frequency starts from)\n"
         "  --extra AMOUNT        extra payment with every payment (default 0)\n"
         "  --frequency FREQUENCY monthly (default), semimonthly, biweekly, weekly,\n"
         "                        accelerated-biweekly or accelerated-weekly\n"
         "  --compounding COMPOUNDING\n"
         "                        monthly (default), semiannual, annual, or period\n"
         "                        (once each payment period)\n"
         "  --first DATE          the first payment: YYYY-MM for monthly payments\n"
         "                        (default: next month), else YYYY-MM-DD (default: the\n"
         "                        1st of next month; semimonthly: the 1st or the 15th)\n"
         "  --lump N:AMOUNT       a lump sum paid with payment N (repeatable)\n"
         "  --rate-change N:PERCENT\n"
         "                        the annual rate from payment N on, N from 2, the\n"
         "                        payment recast to the term (repeatable)\n"
         "  --fees AMOUNT         points and fees paid at closing, for the APR\n"
         "  --format FORMAT       text (default: yearly subtotals and totals), or tsv\n"
         "                        and csv (one line a payment, plain numbers), or json\n"
         "Amounts are taken to the cent and the rate exactly as written; the schedule\n"
         "is worked in whole cents, interest rounded to the cent each period. With\n"
         "any of these terms, the text and json add them, the APR and the effective\n"
         "annual rate.\n"
         "\n"
         "Numbers are read in C notation (8.75), out of range beyond a double's normal\n"
         "numbers (1e-400); a rate has at most 18 significant digits and 18 decimals.\n"
         "Every format is written the same in every locale, in United States\n"
         "notation ($1,180.05, 8.75%).\n"
         "\n"
         "With --batch, tsv and csv lines start with the row's number (row N is the\n"
         "N-th record after the header, empty lines included), json objects with a\n"
         "member \"row\", and text tables follow a line \"Row N\"; a row that gives no\n"
         "table is named on standard error and the other rows go on. Each table is\n"
         "written as soon as its row is worked out, in the input's order.\n"
         "\n"
         "Exit status: 0 success, 1 failure (such as an output that cannot be\n"
         "written), 2 bad argument, 3 no valid results for these values. With --batch,\n"
         "the highest status of the rows.\n";
}

std::string TableOptionsParser::versionText() {
  // Begins with a std::string so that the + signs join text, as two plain literals could not be
  // added.
  return std::string("quorvane-table (Quorvane) ") + config::kProjectVersion + "\n" + config::kCopyrightNotice + "\n";
}

}  // namespace quorvane
