// SPDX-License-Identifier: MIT
#include "scheduleoptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "decimaltext.h"
#include "optionword.h"

namespace quorvane {

namespace {

constexpr std::array<const char*, 7> kValued = {"--loan",  "--years", "--rate",  "--payment",
                                                "--extra", "--first", "--format"};
// Table options that mean nothing to a schedule; taking them silently would
// hide a mistake.
constexpr std::array<const char*, 4> kTableOnly = {"--mode", "--loan-step", "--rate-step", "--payment-step"};

[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& why) {
  throw UsageError("quorvane-table: " + option + " '" + value + "': " + why);
}

bool isOneOf(const std::string& option, const auto& names) {
  return std::any_of(names.begin(), names.end(), [&](const char* name) { return option == name; });
}

std::string decimal(const std::string& option, const std::string& value) {
  if (!DecimalText::parse(value)) bad(option, value, "not a decimal number");
  return value;
}

int years(const std::string& option, const std::string& value) {
  std::string text = value;
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  double years = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, years);
  if (text.empty() || ec != std::errc() || ptr != end || years != std::floor(years) || years < 1 || years > 999) {
    bad(option, value, "years must be a whole number from 1 to 999");
  }
  return static_cast<int>(years);
}

TableFormat format(const std::string& option, const std::string& value) {
  if (value == "text") return TableFormat::Text;
  if (value == "tsv") return TableFormat::Tsv;
  if (value == "csv") return TableFormat::Csv;
  if (value == "json") return TableFormat::Json;
  bad(option, value, "not one of text, tsv, csv, json");
}

void take(ScheduleOptions& options, const std::string& option, const std::string& value) {
  if (option == "--loan") {
    options.loan = decimal(option, value);
  } else if (option == "--years") {
    options.years = years(option, value);
  } else if (option == "--rate") {
    options.rate = decimal(option, value);
  } else if (option == "--payment") {
    options.payment = decimal(option, value);
  } else if (option == "--extra") {
    options.extra = decimal(option, value);
  } else if (option == "--first") {
    options.firstMonth = YearMonth::parse(value);
    if (!options.firstMonth) bad(option, value, "not a month written YYYY-MM");
  } else {
    options.format = format(option, value);
  }
}

}  // namespace

bool ScheduleOptionsParser::isScheduleRequest(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--schedule") != args.end();
}

ScheduleOptions ScheduleOptionsParser::parse(const std::vector<std::string>& args) {
  ScheduleOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    auto [option, value, hasValue] = OptionWord::split(args[i]);
    if (option == "--schedule" && !hasValue) continue;
    if ((option == "--help" || option == "-h") && !hasValue) {
      options.help = true;
      continue;
    }
    if (isOneOf(option, kTableOnly)) {
      throw UsageError("quorvane-table: " + option + ": not used with --schedule");
    }
    if (!isOneOf(option, kValued)) bad("option", args[i], "unknown option (see --help)");
    if (!hasValue) {
      if (i + 1 >= args.size()) bad(option, "", "missing value");
      value = args[++i];
    }
    take(options, option, value);
  }
  if (options.help) return options;
  for (const auto& [given, name] :
       {std::pair{!options.loan.empty(), "--loan"}, std::pair{options.years != 0, "--years"},
        std::pair{!options.rate.empty(), "--rate"}}) {
    if (!given) throw UsageError(std::string("quorvane-table: --schedule needs ") + name);
  }
  return options;
}

}  // namespace quorvane
