#include "tableoptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "steptables.h"

namespace quorvane {

namespace {

using Captions = StepTables::Captions;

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
int stepItem(const std::string& option, const std::string& value, Quantity quantity) {
  const Captions& captions = StepTables::captions(quantity);
  double wanted = 0;
  if (parseNumber(value, wanted)) {
    for (int item = 0; item < StepTables::kItems; ++item) {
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
      const ModeDescription* mode = findMode(value);
      if (!mode) bad(option, value, "not one of payment, loans, rates, term");
      in.mode = mode->mode;
    } else if (option == "--loan") {
      in.loan = number(option, value);
    } else if (option == "--years") {
      in.years = years(option, value);
    } else if (option == "--rate") {
      in.rate = number(option, value);
    } else if (option == "--payment") {
      in.payment = number(option, value);
    } else if (option == "--loan-step") {
      in.loanItem = stepItem(option, value, Quantity::Loan);
    } else if (option == "--rate-step") {
      in.rateItem = stepItem(option, value, Quantity::Rate);
    } else if (option == "--payment-step") {
      in.paymentItem = stepItem(option, value, Quantity::Payment);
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

namespace {

std::string defaultOf(Quantity quantity) {
  std::ostringstream text;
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
    if (quantity == Quantity::Rate && std::string_view(captions[item]) == ".333") list += " (one third)";
  }
  return list;
}

}  // namespace

std::string TableOptionsParser::helpText() {
  return "Usage: quorvane-table [OPTION]...\n"
         "Print one Quorvane spread table: 11 values down, 7 across, 77 results.\n"
         "\n"
         "  --mode MODE           payment (default), loans, rates or term\n"
         "  --loan AMOUNT         loan amount (default " + defaultOf(Quantity::Loan) + ")\n"
         "  --years YEARS         term in whole years, 1 to 999 (default " + defaultOf(Quantity::Years) + ")\n"
         "  --rate PERCENT        annual interest rate in percent (default " + defaultOf(Quantity::Rate) + ")\n"
         "  --payment AMOUNT      monthly payment (default " + defaultOf(Quantity::Payment) + ")\n"
         "  --loan-step STEP      " + stepList(Quantity::Loan) + "\n"
         "  --rate-step STEP      " + stepList(Quantity::Rate) + "\n"
         "  --payment-step STEP   " + stepList(Quantity::Payment) + "\n"
         "  --format FORMAT       text (default), tsv (the grid's texts as they are) or csv\n"
         "  --help                show this help\n"
         "\n"
         "Numbers are read in C notation (8.75); the table follows the regional\n"
         "settings of the locale (LC_ALL=C gives United States notation).\n"
         "\n"
         "Exit status: 0 success, 2 bad argument, 3 no valid results for these values.\n";
}

}  // namespace quorvane
