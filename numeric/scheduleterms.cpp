// SPDX-License-Identifier: MIT
#include "scheduleterms.h"

#include <string>

#include "scheduleerror.h"

namespace quorvane {

namespace {

using Value = ScheduleError::Value;

DecimalText parsed(Value value, const char* name, std::string_view text) {
  const auto number = DecimalText::parse(text);
  if (!number) throw ScheduleError(value, std::string("the ") + name + " is not a decimal number");
  return *number;
}

std::int64_t parsedCents(Value value, const char* name, std::string_view text) {
  const auto cents = parsed(value, name, text).toCents();
  if (!cents) throw ScheduleError(value, std::string("the ") + name + " is too large");
  return *cents;
}

}  // namespace

ScheduleTerms ScheduleTerms::fromTexts(std::string_view loan, std::string_view rate, int months,
                                       std::string_view payment, std::string_view extra, YearMonth firstMonth) {
  ScheduleTerms terms;
  terms.loanCents = parsedCents(Value::Loan, "loan", loan);
  const auto fraction = parsed(Value::Rate, "rate", rate).toFraction();
  if (!fraction) throw ScheduleError(Value::Rate, "the rate has too many digits or is too large");
  terms.annualRatePercent = *fraction;
  terms.months = months;
  terms.paymentCents = parsedCents(Value::Payment, "payment", payment);
  terms.extraCents = extra.empty() ? 0 : parsedCents(Value::Extra, "extra payment", extra);
  terms.firstMonth = firstMonth;
  return terms;
}

void ScheduleTerms::validate() const {
  if (loanCents <= 0) throw ScheduleError(Value::Loan, "the loan must be greater than 0");
  if (paymentCents <= 0) throw ScheduleError(Value::Payment, "the payment must be greater than 0");
  if (months < 1 || months > kMaxMonths) {
    throw ScheduleError(Value::Months, "the number of months must be from 1 to " + std::to_string(kMaxMonths));
  }
  if (extraCents < 0) throw ScheduleError(Value::Extra, "the extra payment must not be below 0");
  if (annualRatePercent.denominator <= 0) {
    throw ScheduleError(Value::Rate, "the rate's denominator must be greater than 0");
  }
}

}  // namespace quorvane
