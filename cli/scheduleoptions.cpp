// SPDX-License-Identifier: MIT
#include "scheduleoptions.h"

#include <algorithm>
#include <array>

#include "optiongrammar.h"

namespace quorvane {

namespace {

constexpr std::array<std::string_view, 7> kValued = {"--loan",  "--years", "--rate",  "--payment",
                                                     "--extra", "--first", "--format"};
constexpr std::array<std::string_view, 1> kFlags = {"--schedule"};

// Blanks around a value are not part of it, as for the table's options.
std::string trimmed(const std::string& value) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const auto first = value.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
}

// The table's rules, the text kept to be read exactly rather than as a
// double.
std::string decimal(const std::string& value, std::string& target, bool isRate) {
  double number = 0;
  std::string why =
      isRate ? TableOptionsParser::readRate(value, number) : TableOptionsParser::readNumber(value, number);
  if (why.empty()) target = trimmed(value);
  return why;
}

std::string years(const std::string& value, int& target) {
  TableOptions table;
  if (std::string why = TableOptionsParser::applyValue("years", value, table); !why.empty()) return why;
  target = static_cast<int>(*table.inputs.years);
  return {};
}

std::string month(const std::string& value, std::optional<YearMonth>& target) {
  const auto month = YearMonth::parse(trimmed(value));
  if (!month || *month < ScheduleOptions::kFirstMonth || *month > ScheduleOptions::kLastMonth) {
    return "not a month written YYYY-MM from 0001-01 to 9999-12";
  }
  target = *month;
  return {};
}

std::string format(const std::string& value, TableFormat& target) {
  TableOptions table;
  if (std::string why = TableOptionsParser::applyValue("format", value, table); !why.empty()) return why;
  target = table.format;
  return {};
}

}  // namespace

bool ScheduleOptionsParser::isScheduleRequest(const std::vector<std::string>& args) {
  return OptionGrammar::modeOf(args) == "--schedule";
}

std::string ScheduleOptionsParser::applyValue(std::string_view name, const std::string& value,
                                              ScheduleOptions& options) {
  if (name == "loan") return decimal(value, options.loan, false);
  if (name == "years") return years(value, options.years);
  if (name == "rate") return decimal(value, options.rate, true);
  if (name == "payment") {
    std::string payment;
    std::string why = decimal(value, payment, false);
    if (why.empty()) options.payment = payment;
    return why;
  }
  if (name == "extra") return decimal(value, options.extra, false);
  if (name == "first") return month(value, options.firstMonth);
  if (name == "format") return format(value, options.format);
  return "unknown option (see --help)";
}

ScheduleOptions ScheduleOptionsParser::parse(const std::vector<std::string>& args) {
  const ParsedOptions parsed = OptionGrammar::parse(args, {"--schedule", kValued, kFlags});
  ScheduleOptions options;
  options.help = parsed.help;
  options.version = parsed.version;
  if (options.help || options.version) return options;
  for (const OptionWord& word : parsed.valued) {
    if (const std::string why = applyValue(std::string_view(word.option).substr(2), word.value, options);
        !why.empty()) {
      OptionGrammar::bad(word.option, word.value, why);
    }
  }
  for (const auto& [given, name] :
       {std::pair{!options.loan.empty(), "--loan"}, std::pair{options.years != 0, "--years"},
        std::pair{!options.rate.empty(), "--rate"}}) {
    if (!given) throw UsageError(std::string("quorvane-table: --schedule needs ") + name);
  }
  return options;
}

}  // namespace quorvane
