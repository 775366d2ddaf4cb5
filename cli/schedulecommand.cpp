// SPDX-License-Identifier: MIT
#include "schedulecommand.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "decimaltext.h"
#include "jsontext.h"
#include "matherror.h"
#include "paymentschedule.h"
#include "scheduleerror.h"
#include "scheduleoptions.h"
#include "schedulewriter.h"
#include "spreadtable.h"
#include "valueecho.h"

namespace quorvane {

namespace {

using Value = ScheduleError::Value;

// A bad lump sum or rate change, with the one of several it is, as given.
class ItemError : public ScheduleError {
 public:
  ItemError(const ScheduleError& error, std::string given) : ScheduleError(error), given_(std::move(given)) {}
  const std::string& given() const { return given_; }

 private:
  std::string given_;
};

// The option a schedule value comes from, and its text as given.
struct Source {
  const char* option;
  std::string text;
};

CalendarDate firstDayOf(YearMonth month) { return {month.year, month.month, 1}; }

Source sourceOf(const ScheduleError& error, const ScheduleOptions& options, YearMonth nextMonth) {
  const auto* item = dynamic_cast<const ItemError*>(&error);
  switch (error.value()) {
    case Value::Loan: return {"--loan", options.loan};
    case Value::Rate: return {"--rate", options.rate};
    case Value::Months: return {"--years", std::to_string(options.years)};
    case Value::Payment: return {"--payment", options.payment.value_or("")};
    case Value::Extra: return {"--extra", options.extra};
    case Value::Fees: return {"--fees", options.fees};
    case Value::LumpSum: return {"--lump", item ? item->given() : ""};
    case Value::RateChange: return {"--rate-change", item ? item->given() : ""};
    case Value::FirstMonth:
    case Value::Figures: break;
  }
  return {"--first", options.firstText(nextMonth)};
}

// A checked decimal text as a double, in C notation whatever the locale.
double number(const std::string& text) {
  const std::size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
  double value = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

// An error that is no fault of one argument: the values give no schedule.
class NoSchedule : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The payment table's centre cell for the loan, years and rate: the payment
// it holds, rounded to the cent with halves away from zero. Its text may show
// fewer digits (an exponent over ten digits), so the number is taken, not
// the text.
std::int64_t tablePayment(const ScheduleOptions& options, const std::string& advice) {
  SpreadInputs inputs;
  inputs.mode = CalcMode::Payment;
  inputs.loan = number(options.loan);
  inputs.years = options.years;
  inputs.rate = number(options.rate);
  SpreadGrid grid;
  try {
    SpreadTable::build(inputs, grid);
  } catch (const EMathError& error) {
    throw NoSchedule(std::string("no payment can be calculated for these values (") + error.className() + "); " +
                     advice);
  }
  const Extended cents = std::roundl(*grid.value(SpreadGrid::kCentre.col, SpreadGrid::kCentre.row) * 100);
  // 2^63 cents: the most that a schedule's amounts can hold.
  if (cents >= 0x1p63L) throw NoSchedule("the payment is too large for these values; " + advice);
  if (cents <= 0) {
    throw NoSchedule("the payment for these values comes to " + JsonText::money(cents / 100) +
                     ", which repays nothing; " + advice);
  }
  return static_cast<std::int64_t>(cents);
}

std::int64_t centsOf(Value value, const char* name, const std::string& text) {
  const auto cents = DecimalText::parse(text)->toCents();
  if (!cents) throw ScheduleError(value, std::string("the ") + name + " is too large");
  return *cents;
}

// Monthly payments fall in months, the others on days: the first payment's
// date is written as the frequency needs, and without one they start on the
// first day of next month.
void placeFirst(const ScheduleOptions& options, YearMonth nextMonth, ScheduleTerms& terms) {
  const bool byDay = PaymentPeriods::datedByDay(options.frequency);
  if (byDay && options.firstMonth) {
    throw ScheduleError(Value::FirstMonth, std::string(PaymentPeriods::name(options.frequency)) +
                                               " payments fall on days: give the first as YYYY-MM-DD");
  }
  if (!byDay && options.firstDay) {
    throw ScheduleError(Value::FirstMonth, "monthly payments fall in months: give the first as YYYY-MM");
  }
  terms.firstDate = options.firstDay.value_or(firstDayOf(nextMonth));
  terms.firstMonth = byDay ? terms.firstDate.yearMonth() : options.firstMonth.value_or(nextMonth);
}

void addTerms(const ScheduleOptions& options, YearMonth nextMonth, ScheduleTerms& terms) {
  terms.frequency = options.frequency;
  terms.compounding = options.compounding;
  terms.paymentGiven = options.payment.has_value();
  if (!options.fees.empty()) terms.feesCents = centsOf(Value::Fees, "fees", options.fees);
  placeFirst(options, nextMonth, terms);
  for (const PaymentAt& lump : options.lumps) {
    try {
      terms.lumpSums.push_back({lump.payment, centsOf(Value::LumpSum, "lump sum", lump.value)});
    } catch (const ScheduleError& error) {
      throw ItemError(error, lump.given);
    }
  }
  for (const PaymentAt& change : options.rateChanges) {
    const auto fraction = DecimalText::parse(change.value)->toFraction();
    if (!fraction) {
      throw ItemError(ScheduleError(Value::RateChange, "the rate has too many digits or is too large"), change.given);
    }
    terms.rateChanges.push_back({change.payment, *fraction});
  }
}

// Each lump sum and rate change on its own, so that a message names the one
// of several that breaks a rule; the other terms' errors come first.
void validateEach(const ScheduleTerms& terms, const ScheduleOptions& options) {
  ScheduleTerms plain = terms;
  plain.lumpSums.clear();
  plain.rateChanges.clear();
  plain.validate();
  for (std::size_t i = 0; i < terms.lumpSums.size(); ++i) {
    ScheduleTerms one = plain;
    one.lumpSums = {terms.lumpSums[i]};
    try {
      one.validate();
    } catch (const ScheduleError& error) {
      throw ItemError(error, options.lumps[i].given);
    }
  }
  for (std::size_t i = 0; i < terms.rateChanges.size(); ++i) {
    ScheduleTerms one = plain;
    one.rateChanges = {terms.rateChanges[i]};
    try {
      one.validate();
    } catch (const ScheduleError& error) {
      throw ItemError(error, options.rateChanges[i].given);
    }
  }
}

ScheduleTerms termsOf(const ScheduleOptions& options, YearMonth nextMonth, const std::string& advice) {
  // A stand-in payment until the loan and the extra payment have been checked,
  // so that their errors come before any about the payment.
  ScheduleTerms terms =
      ScheduleTerms::fromTexts(options.loan, options.rate, options.years * 12, options.payment.value_or("1"),
                               options.extra, options.firstMonth.value_or(nextMonth));
  addTerms(options, nextMonth, terms);
  validateEach(terms, options);
  if (!PaymentPeriods::datedByDay(terms.frequency) &&
      terms.firstMonth.plusMonths(terms.months - 1) > ScheduleOptions::kLastMonth) {
    throw ScheduleError(Value::FirstMonth, std::to_string(terms.months) +
                                               " monthly payments from this month run past " +
                                               ScheduleOptions::kLastMonth.text());
  }
  // Without a payment the table's monthly payment is what the terms' rules
  // start from (half of it for accelerated biweekly payments, and so on).
  if (!options.payment) terms.paymentCents = tablePayment(options, advice);
  return terms;
}

}  // namespace

CommandResult ScheduleCommand::run(const std::vector<std::string>& args, const RegionalSettings& regional,
                                   YearMonth nextMonth) {
  CommandResult result;
  ScheduleOptions options;
  try {
    options = ScheduleOptionsParser::parse(args);
    if (options.help || options.version) {
      result.out = options.help ? TableOptionsParser::helpText() : TableOptionsParser::versionText();
      return result;
    }
    const PaymentSchedule schedule(termsOf(options, nextMonth, "give one with --payment"));
    result.out = ScheduleWriter::write(schedule, options.format, regional);
  } catch (const UsageError& error) {
    result = {CommandResult::kUsage, {}, std::string(error.what()) + "\n"};
  } catch (const ScheduleError& error) {
    if (error.value() == Value::Figures) {
      result = {CommandResult::kMathError, {}, std::string("quorvane-table: ") + error.what() + "\n"};
    } else {
      const Source source = sourceOf(error, options, nextMonth);
      result = {CommandResult::kUsage,
                {},
                std::string("quorvane-table: ") + source.option + " '" + ValueEcho::echo(source.text) +
                    "': " + error.what() + "\n"};
    }
  } catch (const NoSchedule& error) {
    result = {CommandResult::kMathError, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  } catch (const std::exception& error) {
    result = {CommandResult::kFailure, {}, std::string("quorvane-table: ") + error.what() + "\n"};
  }
  return result;
}

ScheduleTerms ScheduleCommand::terms(const ScheduleOptions& options, YearMonth nextMonth,
                                     const std::string& paymentAdvice) {
  return termsOf(options, nextMonth, paymentAdvice);
}

YearMonth ScheduleCommand::monthAfterToday() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  const std::tm* local = std::localtime(&now);
  return YearMonth{local->tm_year + 1900, local->tm_mon + 1}.plusMonths(1);
}

}  // namespace quorvane
