// SPDX-License-Identifier: MIT
#include "schedulejsonwriter.h"

#include "decimaltext.h"
#include "jsontext.h"

namespace quorvane {

namespace {

// A fraction read from a decimal text as that decimal; any other (none is)
// as the nearest number.
std::string decimalOf(DecimalText::Fraction fraction) {
  if (auto decimal = DecimalText::decimal(fraction)) return *decimal;
  return JsonText::number(static_cast<Extended>(fraction.numerator) / fraction.denominator);
}

std::string member(const char* name, const std::string& value) { return std::string("\"") + name + "\":" + value; }

std::string amounts(const ScheduleRow& row) {
  return member("payment", JsonText::cents(row.paymentCents)) + ',' +
         member("interest", JsonText::cents(row.interestCents)) + ',' +
         member("principal", JsonText::cents(row.principalCents)) + ',' +
         member("extra", JsonText::cents(row.extraCents)) + ',' + member("balance", JsonText::cents(row.balanceCents));
}

}  // namespace

std::string ScheduleJsonWriter::terms(const ScheduleTerms& terms) {
  return '{' + member("loan", JsonText::cents(terms.loanCents)) + ',' +
         member("rate", decimalOf(terms.annualRatePercent)) + ',' + member("months", std::to_string(terms.months)) +
         ',' + member("payment", JsonText::cents(terms.paymentCents)) + ',' +
         member("extra", JsonText::cents(terms.extraCents)) + ',' +
         member("first", JsonText::quoted(terms.firstMonth.text())) + '}';
}

std::string ScheduleJsonWriter::totals(const ScheduleTotals& totals) {
  return '{' + member("payments", std::to_string(totals.payments)) + ',' +
         member("paid", JsonText::cents(totals.paidCents)) + ',' +
         member("regular", JsonText::cents(totals.paymentCents)) + ',' +
         member("extra", JsonText::cents(totals.extraCents)) + ',' +
         member("interest", JsonText::cents(totals.interestCents)) + ',' +
         member("paidOff", JsonText::quoted(totals.payoffMonth.text())) + '}';
}

std::string ScheduleJsonWriter::write(const PaymentSchedule& schedule) {
  std::string rows;
  std::string years;
  for (const ScheduleRow& row : schedule.rows()) {
    const bool year = row.kind == ScheduleRow::Kind::YearTotal;
    std::string& list = year ? years : rows;
    list += list.empty() ? '[' : ',';
    list += '{' + member(year ? "year" : "no", std::to_string(row.number)) + ',' +
            member("date", JsonText::quoted(row.month.text())) + ',' + amounts(row) + '}';
  }
  std::string out =
      '{' + member("terms", terms(schedule.terms())) + ',' + member("rows", rows.empty() ? "[]" : rows + ']') + ',' +
      member("years", years.empty() ? "[]" : years + ']') + ',' + member("totals", totals(schedule.totals()));
  if (const auto& plain = schedule.withoutExtra()) {
    out += ',' + member("withoutExtra", totals(*plain)) + ',' +
           member("monthsSaved", std::to_string(schedule.monthsSaved())) + ',' +
           member("interestSaved", JsonText::cents(schedule.interestSavedCents()));
  }
  return out + "}\n";
}

}  // namespace quorvane
