// SPDX-License-Identifier: MIT
#pragma once
// How often a loan is paid and how often its interest compounds, with the
// names the command line, the files and the settings use for them.

#include <optional>
#include <span>
#include <string_view>

namespace quorvane {

enum class PaymentFrequency { Monthly, Semimonthly, Biweekly, Weekly, AcceleratedBiweekly, AcceleratedWeekly };

// Period compounds once per payment period, whatever the frequency.
enum class Compounding { Monthly, Semiannual, Annual, Period };

class PaymentPeriods {
 public:
  static std::span<const PaymentFrequency> frequencies();
  static std::span<const Compounding> compoundings();

  static int perYear(PaymentFrequency frequency);
  static int perYear(Compounding compounding, PaymentFrequency frequency);
  // The accelerated frequencies pay a fraction of the monthly payment:
  // 2 for accelerated biweekly, 4 for accelerated weekly, else 0.
  static int monthlyDivisor(PaymentFrequency frequency);
  // The days from one payment to the next where they fall every week or
  // two (7 or 14); 0 where they fall by the month.
  static int daysApart(PaymentFrequency frequency);
  // Payments fall on days rather than in months for every frequency but monthly.
  static bool datedByDay(PaymentFrequency frequency) { return frequency != PaymentFrequency::Monthly; }

  // "accelerated-biweekly", "semiannual": the words of the command line and the files.
  static std::string_view name(PaymentFrequency frequency);
  static std::string_view name(Compounding compounding);
  static std::optional<PaymentFrequency> frequencyNamed(std::string_view name);
  static std::optional<Compounding> compoundingNamed(std::string_view name);
};

}  // namespace quorvane
