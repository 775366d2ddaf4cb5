// SPDX-License-Identifier: MIT
#include "scheduleoptions.h"

#include <algorithm>
#include <array>

#include "decimaltext.h"
#include "optionword.h"
#include "valueecho.h"

namespace quorvane {

namespace {

constexpr std::array<const char*, 7> kValued = {"--loan",  "--years", "--rate",  "--payment",
                                                "--extra", "--first", "--format"};
// Table options that mean nothing to a schedule; taking them silently would
// hide a mistake.
constexpr std::array<const char*, 6> kTableOnly = {"--mode",         "--loan-step", "--rate-step",
                                                   "--payment-step", "--batch",     "--jobs"};
constexpr std::array<const char*, 4> kFlags = {"--schedule", "--help", "-h", "--version"};

[[noreturn]] void bad(const std::string& option, const std::string& value, const std::string& why) {
  throw UsageError("quorvane-table: " + option + " '" + ValueEcho::echo(value) + "': " + why);
}

// Blanks around a value are not part of it, as for the table's options.
std::string trimmed(const std::string& value) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const auto first = value.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
}

bool isOneOf(const std::string& option, const auto& names) {
  return std::any_of(names.begin(), names.end(), [&](const char* name) { return option == name; });
}

// The table's grammar, read exactly rather than as a double.
std::string decimal(const std::string& option, const std::string& value) {
  const std::string text = trimmed(value);
  if (!DecimalText::parse(text)) bad(option, value, "not a finite number");
  return text;
}

// The same rule and the same messages as the table's --years.
int years(const std::string& option, const std::string& value) {
  TableOptions table;
  if (const std::string why = TableOptionsParser::applyValue("years", value, table); !why.empty()) {
    bad(option, value, why);
  }
  return static_cast<int>(*table.inputs.years);
}

YearMonth month(const std::string& option, const std::string& value) {
  const auto month = YearMonth::parse(trimmed(value));
  if (!month || *month < ScheduleOptions::kFirstMonth || *month > ScheduleOptions::kLastMonth) {
    bad(option, value, "not a month written YYYY-MM from 0001-01 to 9999-12");
  }
  return *month;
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
    options.firstMonth = month(option, value);
  } else {
    options.format = format(option, value);
  }
}

}  // namespace

bool ScheduleOptionsParser::isScheduleRequest(const std::vector<std::string>& args) {
  const auto optionsEnd = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), optionsEnd, "--schedule") != optionsEnd;
}

ScheduleOptions ScheduleOptionsParser::parse(const std::vector<std::string>& args) {
  ScheduleOptions options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // As for a table, nothing may follow "--".
    if (optionsEnded) bad("argument", args[i], "unexpected argument (see --help)");
    if (args[i] == "--") {
      optionsEnded = true;
      continue;
    }
    auto [option, value, hasValue] = OptionWord::split(args[i]);
    if (isOneOf(option, kFlags)) {
      if (hasValue) bad(option, value, "takes no value");
      if (option == "--version") options.version = true;
      if (option == "--help" || option == "-h") options.help = true;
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
  if (options.help || options.version) return options;
  for (const auto& [given, name] :
       {std::pair{!options.loan.empty(), "--loan"}, std::pair{options.years != 0, "--years"},
        std::pair{!options.rate.empty(), "--rate"}}) {
    if (!given) throw UsageError(std::string("quorvane-table: --schedule needs ") + name);
  }
  return options;
}

}  // namespace quorvane
