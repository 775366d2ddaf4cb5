// SPDX-License-Identifier: MIT
#include "schedulejsonwriter.h"

#include <utility>

#include "decimaltext.h"
#include "jsontext.h"
#include "termstext.h"

namespace quorvane {

namespace {

// A fraction read from a decimal text as that decimal; any other (none is)
// as the nearest number.
std::string decimalOf(DecimalText::Fraction fraction) {
  // Casting the numerator before dividing makes the quotient come out in Extended rather than in
  // the numerator's own type.
  if (auto decimal = DecimalText::decimal(fraction)) return *decimal;
  return JsonText::number(static_cast<Extended>(fraction.numerator) / fraction.denominator);
}

// The value goes in as it stands, so it must already be finished JSON: a number, a quoted text, an
// object or a list. member("no", "10") gives "no":10, and a bare text passed here would break the
// output.
std::string member(const char* name, const std::string& value) { return std::string("\"") + name + "\":" + value; }

// One row's object at the end of its list. The rows of a long schedule are
// most of the output, so they go straight into the list rather than through
// partial strings; a date needs no escapes.
void appendRow(std::string& list, const ScheduleRow& row, bool year) {
  // An empty list means that this is the first row, which also opens the bracket. The list stays
  // open after each call, and write() adds the closing bracket once the last row is in.
  list += list.empty() ? "[{\"" : ",{\"";
  list += year ? "year" : "no";
  list += "\":";
  list += std::to_string(row.number);
  list += ",\"date\":\"";
  list += TermsText::date(row.month, row.day);
  list += '"';
  // The order here is the order of the keys in the output. The pairs must all have one type for
  // the list to compile, so an amount added here has to be of the same integer type as the others.
  for (const auto& [name, cents] : {std::pair{"payment", row.paymentCents}, std::pair{"interest", row.interestCents},
                                    std::pair{"principal", row.principalCents}, std::pair{"extra", row.extraCents},
                                    std::pair{"balance", row.balanceCents}}) {
    list += ",\"";
    list += name;
    list += "\":";
    list += JsonText::cents(cents);
  }
  list += '}';
}

// [{"no":10,"amount":3000.00}], [{"no":61,"rate":7}]
std::string lumpSums(const ScheduleTerms& terms) {
  std::string list;
  for (const LumpSum& lump : terms.lumpSums) {
    // The brackets are put on at the end here, so a loan without lump sums gives [] with no
    // special case.
    list += list.empty() ? "" : ",";
    list +=
        '{' + member("no", std::to_string(lump.payment)) + ',' + member("amount", JsonText::cents(lump.cents)) + '}';
  }
  return '[' + list + ']';
}

std::string rateChanges(const ScheduleTerms& terms) {
  std::string list;
  for (const RateChange& change : terms.rateChanges) {
    list += list.empty() ? "" : ",";
    list += '{' + member("no", std::to_string(change.payment)) + ',' +
            member("rate", decimalOf(change.annualRatePercent)) + '}';
  }
  return '[' + list + ']';
}

// This is not an object but a run of members that starts with a comma, so it can only follow
// another member inside an open object, as "first" does in terms().
std::string moreTerms(const ScheduleTerms& terms, std::int64_t periodPaymentCents) {
  return ',' + member("periodPayment", JsonText::cents(periodPaymentCents)) + ',' +
         member("frequency", JsonText::quoted(PaymentPeriods::name(terms.frequency))) + ',' +
         member("compounding", JsonText::quoted(PaymentPeriods::name(terms.compounding))) + ',' +
         member("fees", JsonText::cents(terms.feesCents)) + ',' + member("lumps", lumpSums(terms)) + ',' +
         member("rateChanges", rateChanges(terms));
}

}  // namespace

// The members up to "first" are written for every loan, and moreTerms() only adds after them, so a
// reader that knows the plain terms finds the same keys in both cases.
std::string ScheduleJsonWriter::terms(const ScheduleTerms& terms, std::int64_t periodPaymentCents) {
  return '{' + member("loan", JsonText::cents(terms.loanCents)) + ',' +
         member("rate", decimalOf(terms.annualRatePercent)) + ',' + member("months", std::to_string(terms.months)) +
         ',' + member("payment", JsonText::cents(terms.paymentCents)) + ',' +
         member("extra", JsonText::cents(terms.extraCents)) + ',' +
         member("first", JsonText::quoted(TermsText::firstPayment(terms))) +
         (terms.hasTerms() ? moreTerms(terms, periodPaymentCents) : "") + '}';
}

// TermsText::percent() may give an empty text, which would leave a member without a value and make
// the JSON invalid; null stands in its place.
std::string ScheduleJsonWriter::percent(std::optional<long double> value) {
  const std::string text = TermsText::percent(value, 4);
  return text.empty() ? "null" : text;
}

// write() uses this for the schedule itself and for the one without extra payments, so both
// objects have the same keys and can be compared member by member.
std::string ScheduleJsonWriter::totals(const ScheduleTotals& totals) {
  return '{' + member("payments", std::to_string(totals.payments)) + ',' +
         member("paid", JsonText::cents(totals.paidCents)) + ',' +
         member("regular", JsonText::cents(totals.paymentCents)) + ',' +
         member("extra", JsonText::cents(totals.extraCents)) + ',' +
         member("interest", JsonText::cents(totals.interestCents)) + ',' +
         member("paidOff", JsonText::quoted(TermsText::date(totals.payoffMonth, totals.payoffDay))) + '}';
}

std::string ScheduleJsonWriter::write(const PaymentSchedule& schedule) {
  std::string rows;
  std::string years;
  // This only saves reallocations: 390 rows reserve 46,800 bytes, and the text still grows if the
  // rows turn out longer.
  rows.reserve(schedule.rows().size() * 120);  // about the size of a row's object
  for (const ScheduleRow& row : schedule.rows()) {
    const bool year = row.kind == ScheduleRow::Kind::YearTotal;
    // Payments and yearly subtotals come mixed in one sequence; a single pass sorts them into two
    // lists, each keeping the order of the schedule.
    appendRow(year ? years : rows, row, year);
  }
  // appendRow() leaves a list open, so one with rows needs only the closing bracket, while one
  // without rows was never opened and needs both.
  rows += rows.empty() ? "[]" : "]";
  years += years.empty() ? "[]" : "]";
  std::string out;
  out.reserve(rows.size() + years.size() + 1000);
  out += '{' + member("terms", terms(schedule.terms(), schedule.periodPaymentCents())) + ",\"rows\":";
  out += rows;
  out += ",\"years\":";
  out += years;
  out += ',' + member("totals", totals(schedule.totals()));
  // These three members are left out altogether, not written as null, when there is no schedule to
  // compare with.
  if (const auto& plain = schedule.withoutExtra()) {
    out += ',' + member("withoutExtra", totals(*plain)) + ',' +
           member("monthsSaved", std::to_string(schedule.monthsSaved())) + ',' +
           member("interestSaved", JsonText::cents(schedule.interestSavedCents()));
  }
  if (schedule.terms().hasTerms()) {
    // The cost is worked out only for a loan with further terms, so a plain loan's object has
    // neither rate.
    const LoanCost cost = schedule.cost();
    out += ',' + member("apr", percent(cost.aprPercent)) + ',' +
           member("effectiveRate", percent(cost.effectiveRatePercent));
  }
  return out + "}\n";
}

}  // namespace quorvane
