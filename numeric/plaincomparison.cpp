// SPDX-License-Identifier: MIT
#include "plaincomparison.h"

#include <algorithm>

#include "decimaltext.h"
#include "scheduleformatter.h"
#include "termstext.h"

namespace quorvane {

// Writes a comparison of scenarios as delimited text, one line each under a header. Both exports
// differ only in separator and line end and share one writer, which takes the figures of each
// scenario in turn and turns them into a line. The header and line builders also work alone, so a
// caller that has figures but no full comparison gets the same text if it passes the same
// separator and line end to both.
std::string PlainComparison::csv(const ScenarioComparison& comparison, const std::vector<int>& numbers) {
  return write(comparison, numbers, ',', "\r\n");
}

std::string PlainComparison::tsv(const ScenarioComparison& comparison, const std::vector<int>& numbers) {
  return write(comparison, numbers, '\t', "\n");
}

// As the schedule's export: no field ever needs quoting.
std::string PlainComparison::write(const ScenarioComparison& comparison, const std::vector<int>& numbers,
                                   char separator, const char* end) {
  std::string out = header(separator, end);
  for (int i = 0; i < comparison.count(); ++i) {
    // A list that is too short falls back to the position: with numbers {4} and two scenarios the
    // lines are numbered 4 and 2.
    const std::size_t at = static_cast<std::size_t>(i);
    out += line(comparison.figures(i), at < numbers.size() ? numbers[at] : i + 1, separator, end);
  }
  return out;
}

std::string PlainComparison::header(char separator, const char* end) {
  std::string out =
      "scenario,loan,rate,term,payment,extra,first,months,payoff,paid,interest,months_difference,paid_difference,"
      "interest_difference,frequency,compounding,fees,lumps,rate_changes,apr";
  // Works because no column name contains a comma; the line end is added afterwards and stays
  // untouched.
  std::replace(out.begin(), out.end(), ',', separator);
  return out + end;
}

std::string PlainComparison::line(const ScenarioFigures& f, int number, char separator, const char* end) {
  const auto amount = [](std::int64_t cents) { return ScheduleFormatter::plainAmount(cents); };
  std::string out = std::to_string(number);
  // The order must match the names in header(): the number and these 19 fields fill its 20
  // columns.
  for (const std::string& field :
       {amount(f.terms.loanCents), DecimalText::text(f.terms.annualRatePercent), std::to_string(f.terms.months),
        amount(f.periodPaymentCents), amount(f.terms.extraCents), TermsText::firstPayment(f.terms),
        std::to_string(f.totals.payments), TermsText::date(f.totals.payoffMonth, f.totals.payoffDay),
        amount(f.totals.paidCents), amount(f.totals.interestCents), std::to_string(f.monthsDifference),
        amount(f.paidDifferenceCents), amount(f.interestDifferenceCents),
        std::string(PaymentPeriods::name(f.terms.frequency)), std::string(PaymentPeriods::name(f.terms.compounding)),
        amount(f.terms.feesCents), TermsText::lumpSums(f.terms), TermsText::rateChanges(f.terms),
        TermsText::percent(f.cost.aprPercent, 4)}) {
    out += separator;
    out += field;
  }
  return out + end;
}

}  // namespace quorvane
