// SPDX-License-Identifier: MIT
#include "periodicrate.h"

#include <cmath>
#include <limits>

#include "int128.h"
#include "scheduleerror.h"

namespace quorvane {

namespace {

[[noreturn]] void tooLarge() {
  throw ScheduleError(ScheduleError::Value::Figures, "the amounts grow too large to be calculated");
}

template <typename Integer>
Integer roundedQuotient(Integer numerator, Integer denominator) {
  Integer quotient = numerator / denominator;  // truncated towards zero
  const Integer remainder = numerator % denominator;
  // |remainder| >= denominator - |remainder| says the same as 2|r| >= d without doubling.
  const Integer rest = remainder < 0 ? -remainder : remainder;
  if (rest >= denominator - rest) quotient += numerator < 0 ? -1 : 1;
  return quotient;
}

std::int64_t roundedCents(long double cents) {
  const long double rounded = std::roundl(cents);  // halves away from zero
  if (!std::isfinite(rounded) || std::fabs(rounded) >= 0x1p63L) tooLarge();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

PeriodicRate::PeriodicRate(DecimalText::Fraction annualPercent, Compounding compounding, PaymentFrequency frequency)
    : exactRate_(annualPercent) {
  const int payments = PaymentPeriods::perYear(frequency);
  const int compoundings = PaymentPeriods::perYear(compounding, frequency);
  const long double annual =
      static_cast<long double>(annualPercent.numerator) / static_cast<long double>(annualPercent.denominator) / 100;
  exact_ = compoundings == payments;
  divisor_ = std::int64_t{100} * payments;
  value_ = exact_ ? annual / payments
                  : std::expm1l(static_cast<long double>(compoundings) / payments * std::log1pl(annual / compoundings));
}

std::int64_t PeriodicRate::interest(std::int64_t balanceCents) const {
  if (!exact_) return roundedCents(static_cast<long double>(balanceCents) * value_);
  // Ordinary loans and rates fit in 64 bits, where division is much cheaper.
  std::int64_t narrowNumerator = 0;
  std::int64_t narrowDenominator = 0;
  if (!__builtin_mul_overflow(balanceCents, exactRate_.numerator, &narrowNumerator) &&
      !__builtin_mul_overflow(exactRate_.denominator, divisor_, &narrowDenominator)) {
    return roundedQuotient(narrowNumerator, narrowDenominator);
  }
  // Both factors are below 2^63, so the product stays below 2^126.
  const Int128 quotient = roundedQuotient(static_cast<Int128>(balanceCents) * exactRate_.numerator,
                                          static_cast<Int128>(exactRate_.denominator) * divisor_);
  if (quotient > std::numeric_limits<std::int64_t>::max() || quotient < std::numeric_limits<std::int64_t>::min()) {
    tooLarge();
  }
  return static_cast<std::int64_t>(quotient);
}

std::int64_t PeriodicRate::levelPayment(std::int64_t balanceCents, int payments) const {
  const long double balance = static_cast<long double>(balanceCents);
  if (value_ == 0) return roundedCents(balance / payments);
  // B i / (1 - (1 + i)^-n), with the power through log1p so that small rates keep their digits.
  const long double discount = -std::expm1l(-payments * std::log1pl(value_));
  return roundedCents(balance * value_ / discount);
}

long double PeriodicRate::effectiveAnnual(int periodsPerYear) const {
  return std::expm1l(periodsPerYear * std::log1pl(value_));
}

}  // namespace quorvane
