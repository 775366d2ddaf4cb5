// SPDX-License-Identifier: MIT
#include "paymentperiods.h"

#include <array>

namespace quorvane {

namespace {

// Answers questions about payment and compounding frequencies from two constant tables, one row
// per enumerator. The entry() overloads pick a row by the enumerator's value for the per-year,
// divisor, spacing and name lookups, while the searches by name scan the same rows, so a name and
// its enumerator convert both ways. The separate lists serve callers that go through the choices
// in order.
struct FrequencyEntry {
  PaymentFrequency frequency;
  std::string_view name;
  int perYear;
  int monthlyDivisor;
  int daysApart;
};

// Rows must stand in the enum's order, since entry() indexes by the enumerator's value. An
// accelerated row pays more than a year's worth: half a monthly payment 26 times makes 13 monthly
// payments.
constexpr std::array<FrequencyEntry, 6> kFrequencies{{
    {PaymentFrequency::Monthly, "monthly", 12, 0, 0},
    {PaymentFrequency::Semimonthly, "semimonthly", 24, 0, 0},
    {PaymentFrequency::Biweekly, "biweekly", 26, 0, 14},
    {PaymentFrequency::Weekly, "weekly", 52, 0, 7},
    {PaymentFrequency::AcceleratedBiweekly, "accelerated-biweekly", 26, 2, 14},
    {PaymentFrequency::AcceleratedWeekly, "accelerated-weekly", 52, 4, 7},
}};

struct CompoundingEntry {
  Compounding compounding;
  std::string_view name;
  int perYear;  // 0: once per payment period
};

constexpr std::array<CompoundingEntry, 4> kCompoundings{{
    {Compounding::Monthly, "monthly", 12},
    {Compounding::Semiannual, "semiannual", 2},
    {Compounding::Annual, "annual", 1},
    {Compounding::Period, "period", 0},
}};

constexpr std::array<PaymentFrequency, 6> kFrequencyList{
    PaymentFrequency::Monthly, PaymentFrequency::Semimonthly,         PaymentFrequency::Biweekly,
    PaymentFrequency::Weekly,  PaymentFrequency::AcceleratedBiweekly, PaymentFrequency::AcceleratedWeekly};
// Static storage, so the spans handed out stay valid for the whole run.
constexpr std::array<Compounding, 4> kCompoundingList{Compounding::Monthly, Compounding::Semiannual,
                                                      Compounding::Annual, Compounding::Period};

// No range check: a new enumerator needs its row here first, or the index runs past the table.
const FrequencyEntry& entry(PaymentFrequency frequency) { return kFrequencies[static_cast<std::size_t>(frequency)]; }
const CompoundingEntry& entry(Compounding compounding) { return kCompoundings[static_cast<std::size_t>(compounding)]; }

}  // namespace

std::span<const PaymentFrequency> PaymentPeriods::frequencies() { return kFrequencyList; }
std::span<const Compounding> PaymentPeriods::compoundings() { return kCompoundingList; }

int PaymentPeriods::perYear(PaymentFrequency frequency) { return entry(frequency).perYear; }

int PaymentPeriods::perYear(Compounding compounding, PaymentFrequency frequency) {
  const int perYear = entry(compounding).perYear;
  // The 0 of Period gives way to the payment frequency's own count, so Period with weekly payments
  // compounds 52 times a year.
  return perYear == 0 ? PaymentPeriods::perYear(frequency) : perYear;
}

int PaymentPeriods::monthlyDivisor(PaymentFrequency frequency) { return entry(frequency).monthlyDivisor; }

int PaymentPeriods::daysApart(PaymentFrequency frequency) { return entry(frequency).daysApart; }

std::string_view PaymentPeriods::name(PaymentFrequency frequency) { return entry(frequency).name; }
std::string_view PaymentPeriods::name(Compounding compounding) { return entry(compounding).name; }

// The match is exact, case included; an unknown or empty name gives nothing rather than a default.
std::optional<PaymentFrequency> PaymentPeriods::frequencyNamed(std::string_view name) {
  for (const FrequencyEntry& e : kFrequencies)
    if (e.name == name) return e.frequency;
  return std::nullopt;
}

std::optional<Compounding> PaymentPeriods::compoundingNamed(std::string_view name) {
  for (const CompoundingEntry& e : kCompoundings)
    if (e.name == name) return e.compounding;
  return std::nullopt;
}

}  // namespace quorvane
