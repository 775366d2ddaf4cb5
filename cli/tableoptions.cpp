#include "tableoptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace quorvane {

namespace {

using Captions = std::array<const char*, 9>;
constexpr Captions kLoanCaptions = {"100", "250", "500", "1000", "2000", "2500", "3000", "4000", "5000"};
constexpr Captions kRateCaptions = {".10", ".125", ".20", ".25", ".333", ".375", ".5", ".75", "1.0"};
constexpr Captions kPaymentCaptions = {"10", "25", "50", "75", "100", "125", "150", "175", "200"};

const std::map<std::string, int> kModes = {{"payment", 0}, {"loans", 1}, {"rates", 2}, {"term", 3}};

[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& why) {
  throw UsageError("quorvane-table: " + option + " '" + value + "': " + why);
}

// A number in C notation, whatever the user's locale says.
bool parseNumber(std::string text, double& value) {
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

double number(const std::string& option, const std::string& value) {
  double number = 0;
  if (!parseNumber(value, number)) bad(option, value, "not a finite number");
  return number;
}

// A step is named by its caption or by the same number written another way.
int stepItem(const std::string& option, const std::string& value, const Captions& captions) {
  double wanted = 0;
  if (parseNumber(value, wanted)) {
    for (int item = 0; item < 9; ++item) {
      double caption = 0;
      parseNumber(captions[item], caption);
      if (caption == wanted) return item;
    }
  }
  std::string list;
  for (const char* caption : captions) list += std::string(list.empty() ? "" : ", ") + caption;
  bad(option, value, "not one of " + list);
}

double years(const std::string& option, const std::string& value) {
  const double years = number(option, value);
  if (years != std::floor(years) || years < 1 || years > 999) {
    bad(option, value, "years must be a whole number from 1 to 999");
  }
  return years;
}

}  // namespace

TableOptions TableOptionsParser::parse(const std::vector<std::string>& args) {
  TableOptions options;
  SpreadInputs& in = options.inputs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::string value;
    bool hasValue = false;
    if (const auto eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = option.substr(eq + 1);
      option.erase(eq);
      hasValue = true;
    }
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    static const std::array<const char*, 9> kValued = {
        "--mode", "--loan", "--years", "--rate", "--payment",
        "--loan-step", "--rate-step", "--payment-step", "--format"};
    bool valued = false;
    for (const char* name : kValued) valued = valued || option == name;
    if (!valued) bad("option", args[i], "unknown option (see --help)");
    if (!hasValue) {
      if (i + 1 >= args.size()) bad(option, "", "missing value");
      value = args[++i];
    }
    if (option == "--mode") {
      const auto mode = kModes.find(value);
      if (mode == kModes.end()) bad(option, value, "not one of payment, loans, rates, term");
      in.mode = mode->second;
    } else if (option == "--loan") {
      in.loan = number(option, value);
    } else if (option == "--years") {
      in.term = years(option, value);
    } else if (option == "--rate") {
      in.interest = number(option, value);
    } else if (option == "--payment") {
      in.payment = number(option, value);
    } else if (option == "--loan-step") {
      in.loanItem = stepItem(option, value, kLoanCaptions);
    } else if (option == "--rate-step") {
      in.interestItem = stepItem(option, value, kRateCaptions);
    } else if (option == "--payment-step") {
      in.paymentItem = stepItem(option, value, kPaymentCaptions);
    } else if (value == "text" || value == "tsv" || value == "csv") {
      options.format = value == "text" ? TableFormat::Text
                       : value == "tsv" ? TableFormat::Tsv
                                        : TableFormat::Csv;
    } else {
      bad(option, value, "not one of text, tsv, csv");
    }
  }
  return options;
}

const char* TableOptionsParser::helpText() {
  return R"(Usage: quorvane-table [OPTION]...
  or:  quorvane-table --schedule --loan AMOUNT --years YEARS --rate PERCENT
                      [--payment AMOUNT] [--extra AMOUNT] [--first YYYY-MM]
                      [--format FORMAT]
Print one Quorvane spread table: 11 values down, 7 across, 77 results;
or, with --schedule, the month-by-month payment schedule of one loan.

  --mode MODE           payment (default), loans, rates or term
  --loan AMOUNT         loan amount (default 100000)
  --years YEARS         term in whole years, 1 to 999 (default 30)
  --rate PERCENT        annual interest rate in percent (default 8.75)
  --payment AMOUNT      monthly payment (default 786.7)
  --loan-step STEP      100, 250, 500, 1000 (default), 2000, 2500, 3000, 4000, 5000
  --rate-step STEP      .10, .125, .20, .25 (default), .333 (one third), .375, .5, .75, 1.0
  --payment-step STEP   10, 25, 50, 75 (default), 100, 125, 150, 175, 200
  --format FORMAT       text (default), tsv (the grid's texts as they are) or csv
  --help                show this help

With --schedule (--mode and the step options are refused):
  --payment AMOUNT      monthly payment (default: the payment table's centre
                        cell for the loan, years and rate, as it shows it)
  --extra AMOUNT        extra payment every month (default 0)
  --first YYYY-MM       month of the first payment (default: next month)
  --format FORMAT       text (default: yearly subtotals and totals), or tsv
                        and csv (one line a payment, plain numbers)
Amounts are taken to the cent and the rate exactly as written; the schedule
is worked in whole cents, interest rounded to the cent each month.

Numbers are read in C notation (8.75); the table follows the regional
settings of the locale (LC_ALL=C gives United States notation).

Exit status: 0 success, 2 bad argument, 3 no valid results for these values.
)";
}

}  // namespace quorvane
