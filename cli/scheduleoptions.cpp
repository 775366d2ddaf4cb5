// SPDX-License-Identifier: MIT
#include "scheduleoptions.h"

#include <algorithm>
#include <array>
#include <limits>

#include "optiongrammar.h"

namespace quorvane {

namespace {

constexpr std::array<std::string_view, 13> kValued = {"--loan",        "--years", "--rate",   "--payment",
                                                      "--extra",       "--first", "--format", "--frequency",
                                                      "--compounding", "--fees",  "--lump",   "--rate-change"};
constexpr std::array<std::string_view, 1> kFlags = {"--schedule"};

// Blanks around a value are not part of it, as for the table's options.
std::string trimmed(const std::string& value) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  // Once a first character that is no blank is found, the search from the end must find one too,
  // so the length below is at least 1. For " 5.25 " the positions are 1 and 4, which gives 4
  // characters.
  const auto first = value.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return value.substr(first, value.find_last_not_of(kBlanks) - first + 1);
}

// The table's rules, the text kept to be read exactly rather than as a
// double.
std::string decimal(const std::string& value, std::string& target, bool isRate) {
  // The number is read only to learn whether the text is acceptable and is then dropped. A refused
  // value leaves the target as it was.
  double number = 0;
  std::string why =
      isRate ? TableOptionsParser::readRate(value, number) : TableOptionsParser::readNumber(value, number);
  if (why.empty()) target = trimmed(value);
  return why;
}

std::string years(const std::string& value, int& target) {
  // A scratch TableOptions lets the table's own parser judge the value, so both modes accept the
  // same years. Reading the result through * relies on an accepted value having filled it.
  TableOptions table;
  if (std::string why = TableOptionsParser::applyValue("years", value, table); !why.empty()) return why;
  target = static_cast<int>(*table.inputs.years);
  return {};
}

// A month for monthly payments, a day for the others; which one the
// frequency needs is checked once every option is read.
std::string first(const std::string& value, ScheduleOptions& options) {
  // The text is tried in both forms. A month must also lie between kFirstMonth and kLastMonth,
  // while a day is taken as soon as CalendarDate::parse() accepts it.
  const std::string text = trimmed(value);
  const auto month = YearMonth::parse(text);
  const auto day = CalendarDate::parse(text);
  if (!day && (!month || *month < ScheduleOptions::kFirstMonth || *month > ScheduleOptions::kLastMonth)) {
    return "not a month written YYYY-MM or a day written YYYY-MM-DD, from 0001-01-01 to 9999-12-31";
  }
  // Both fields are set each time, the one that did not match to empty, so a second value leaves
  // nothing of the first behind.
  options.firstMonth = month;
  options.firstDay = day;
  options.first = text;
  return {};
}

// The target keeps its default when nothing was found. The names serve only for the message and
// must be kept in step with the words that PaymentPeriods accepts.
template <typename T>
std::string named(std::optional<T> found, T& target, const char* names) {
  if (!found) return std::string("not one of ") + names;
  target = *found;
  return {};
}

// "N:VALUE", N a payment number written in digits; the value read by the
// rule of its kind.
std::string paymentAt(const std::string& text, bool isRate, std::vector<PaymentAt>& target) {
  const std::string item = trimmed(text);
  const auto colon = item.find(':');
  const std::string number = trimmed(item.substr(0, colon));
  // Only digits may pass, which rules out a sign or an empty number before std::stoi reads it. Up
  // to nine digits make at most 999,999,999, which fits a 32-bit int, so the conversion cannot
  // overflow.
  const bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
  // Without a colon the number is the whole text, and "500" would pass the digit test; hence the
  // separate test for the colon.
  if (colon == std::string::npos || !digits) {
    return isRate ? "not a payment number and a rate written N:RATE"
                  : "not a payment number and an amount written N:AMOUNT";
  }
  // A number past any schedule's payments is left to the schedule's rule,
  // which says how many it has.
  const int payment = number.size() > 9 ? std::numeric_limits<int>::max() : std::stoi(number);
  // "10:3000.00" becomes payment 10 with the value "3000.00", which decimal() fills in below, and
  // the whole item is kept for messages.
  PaymentAt at{payment, {}, item};
  if (std::string why = decimal(item.substr(colon + 1), at.value, isRate); !why.empty()) return why;
  target.push_back(std::move(at));
  return {};
}

// Items separated by ";"; blank ones (a ";" at the end) are nothing.
std::string paymentsAt(const std::string& text, bool isRate, std::vector<PaymentAt>& target) {
  // The last item has no ";" after it, so its end is the size of the text. "10:500;20:700;" is cut
  // at the starts 0, 7 and 14; the item at 14 is empty and skipped, and the next start, 15, ends
  // the loop.
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find(';', start), text.size());
    const std::string item = text.substr(start, end - start);
    if (!trimmed(item).empty()) {
      // The first refused item ends the reading, but the items before it are already in the
      // target.
      if (std::string why = paymentAt(item, isRate, target); !why.empty()) return why;
    }
    start = end + 1;
  }
  return {};
}

std::string format(const std::string& value, TableFormat& target) {
  // As in years(), the table's parser decides, so the names of the formats are the same in both
  // modes.
  TableOptions table;
  if (std::string why = TableOptionsParser::applyValue("format", value, table); !why.empty()) return why;
  target = table.format;
  return {};
}

}  // namespace

std::string ScheduleOptions::firstText(YearMonth nextMonth) const {
  // A given --first is returned as typed, apart from the blanks around it. Otherwise, with April
  // 2025 as nextMonth, the result is the text of 1 April 2025 where payments are dated by day, and
  // of the month alone where they are not.
  if (!first.empty()) return first;
  return PaymentPeriods::datedByDay(frequency) ? CalendarDate{nextMonth.year, nextMonth.month, 1}.text()
                                               : nextMonth.text();
}

bool ScheduleOptionsParser::isScheduleRequest(const std::vector<std::string>& args) {
  return OptionGrammar::modeOf(args) == "--schedule";
}

std::string ScheduleOptionsParser::applyValue(std::string_view name, const std::string& value,
                                              ScheduleOptions& options) {
  if (name == "loan") return decimal(value, options.loan, false);
  if (name == "years") return years(value, options.years);
  if (name == "rate") return decimal(value, options.rate, true);
  if (name == "payment") {
    // The value goes through a local text so that the optional is set only once it is accepted; an
    // empty optional means that the payment is to be calculated.
    std::string payment;
    std::string why = decimal(value, payment, false);
    if (why.empty()) options.payment = payment;
    return why;
  }
  if (name == "extra") return decimal(value, options.extra, false);
  if (name == "first") return first(value, options);
  if (name == "format") return format(value, options.format);
  if (name == "frequency") {
    return named(PaymentPeriods::frequencyNamed(trimmed(value)), options.frequency,
                 "monthly, semimonthly, biweekly, weekly, accelerated-biweekly, accelerated-weekly");
  }
  if (name == "compounding") {
    return named(PaymentPeriods::compoundingNamed(trimmed(value)), options.compounding,
                 "monthly, semiannual, annual, period");
  }
  if (name == "fees") return decimal(value, options.fees, false);
  if (name == "lump") return paymentAt(value, false, options.lumps);
  if (name == "rate-change") return paymentAt(value, true, options.rateChanges);
  if (name == "lumps") return paymentsAt(value, false, options.lumps);
  if (name == "rate_changes") return paymentsAt(value, true, options.rateChanges);
  // An option added to kValued needs a branch above as well, or its value ends up here.
  return "unknown option (see --help)";
}

ScheduleOptions ScheduleOptionsParser::parse(const std::vector<std::string>& args) {
  const ParsedOptions parsed = OptionGrammar::parse(args, {"--schedule", kValued, kFlags});
  ScheduleOptions options;
  options.help = parsed.help;
  options.version = parsed.version;
  // Help and version return before the check for required options, so they work without a loan.
  if (options.help || options.version) return options;
  for (const OptionWord& word : parsed.valued) {
    // The two dashes are cut off, since applyValue() knows the names without them: "--rate-change"
    // is looked up as "rate-change".
    if (const std::string why = applyValue(std::string_view(word.option).substr(2), word.value, options);
        !why.empty()) {
      OptionGrammar::bad(word.option, word.value, why);
    }
  }
  // An empty text or 0 years marks an option as not given. They are checked in this order, so the
  // message names the first one missing.
  for (const auto& [given, name] :
       {std::pair{!options.loan.empty(), "--loan"}, std::pair{options.years != 0, "--years"},
        std::pair{!options.rate.empty(), "--rate"}}) {
    if (!given) throw UsageError(std::string("quorvane-table: --schedule needs ") + name);
  }
  return options;
}

}  // namespace quorvane
