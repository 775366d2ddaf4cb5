// SPDX-License-Identifier: MIT
#include "termstext.h"

#include <cmath>

#include "decimaltext.h"
#include "scheduleformatter.h"

namespace quorvane {

// Writes the terms of a schedule as plain text, with lists joined by semicolons, dates in month or
// day form, and percentages built from their digits. The functions keep no state and do not call
// each other. A schedule without lump sums or rate changes gives an empty text for that list.
std::string TermsText::lumpSums(const ScheduleTerms& terms) {
  std::string text;
  for (const LumpSum& lump : terms.lumpSums) {
    if (!text.empty()) text += ';';
    text += std::to_string(lump.payment) + ':' + ScheduleFormatter::plainAmount(lump.cents);
  }
  return text;
}

std::string TermsText::rateChanges(const ScheduleTerms& terms) {
  std::string text;
  for (const RateChange& change : terms.rateChanges) {
    if (!text.empty()) text += ';';
    text += std::to_string(change.payment) + ':' + DecimalText::text(change.annualRatePercent);
  }
  return text;
}

std::string TermsText::firstPayment(const ScheduleTerms& terms) {
  return PaymentPeriods::datedByDay(terms.frequency) ? terms.firstDate.text() : terms.firstMonth.text();
}

std::string TermsText::date(YearMonth month, int day) {
  return day == 0 ? month.text() : CalendarDate{month.year, month.month, day}.text();
}

// Digit by digit from the rounded whole number, so that no locale's decimal
// point gets in.
std::string TermsText::percent(std::optional<long double> value, int decimals, std::string_view separator) {
  if (!value || !std::isfinite(*value)) return {};
  const long double scale = std::pow(10.0L, decimals);
  const long double scaled = std::round(std::fabs(*value) * scale);
  // Keeps the cast below within the range of long long, which ends near 9.2e18; larger values give
  // an empty text.
  if (scaled >= 1e18L) return {};
  const auto units = static_cast<long long>(scaled);
  std::string digits = std::to_string(units);
  // Pads with zeros so that one digit is left before the separator: 0.05 with 2 decimals is 5,
  // padded to "005" and written "0.05".
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) text += std::string(separator) + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  // The sign depends on the rounded units too, so -0.001 with 2 decimals is "0.00" and not
  // "-0.00".
  return (*value < 0 && units != 0 ? "-" : "") + text;
}

}  // namespace quorvane
