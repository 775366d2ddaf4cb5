// SPDX-License-Identifier: MIT
#include "schedulerows.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

// Stores a schedule's payments compactly and rebuilds full rows on demand. Adding a payment
// appends its interest and balance, and extends the runs of regular and extra amounts only when a
// value changes. Reading maps a row index to a loan year and a place in it, then returns the
// stored subtotal or combines balances, runs and calendar into a payment. Rows must be added in
// order, because index arithmetic and binary search rely on it.
ScheduleRows::ScheduleRows(const PaymentCalendar& calendar, int paymentsPerYear, std::int64_t loanCents)
    : calendar_(calendar), perYear_(paymentsPerYear), loanCents_(loanCents) {}

void ScheduleRows::reserve(std::size_t payments) { payments_.reserve(payments); }

// Finds the first run starting after the payment and steps back one: with runs from 1 and 61,
// payment 60 gives index 0 and 61 gives 1.
std::size_t ScheduleRows::runOf(const std::vector<Run>& runs, int number) {
  const auto after =
      std::upper_bound(runs.begin(), runs.end(), number, [](int n, const Run& run) { return n < run.first; });
  return after == runs.begin() ? runs.size() : std::size_t(std::prev(after) - runs.begin());
}

std::int64_t ScheduleRows::valueAt(const std::vector<Run>& runs, int number) {
  const std::size_t run = runOf(runs, number);
  return run < runs.size() ? runs[run].second : 0;
}

ScheduleRow ScheduleRows::payment(int number) const {
  ScheduleRow row = undated(number, valueAt(regular_, number), valueAt(extra_, number));
  calendar_.place(row);
  return row;
}

std::vector<std::int64_t> ScheduleRows::regularParts() const {
  std::vector<std::int64_t> parts;
  parts.reserve(payments_.size());
  for (std::size_t run = 0; run < regular_.size(); ++run) {
    // A run ends just before the next one starts; the last reaches the final payment.
    const std::size_t end = run + 1 < regular_.size() ? std::size_t(regular_[run + 1].first - 1) : payments_.size();
    parts.resize(end, regular_[run].second);
  }
  return parts;
}

ScheduleRows::Iterator::Iterator(const ScheduleRows* rows, std::size_t index) : rows_(rows), index_(index) {
  // An end iterator needs only its index, since equality compares nothing else.
  if (index >= rows->size()) return;
  const std::size_t span = std::size_t(rows->perYear_) + 1;
  year_ = index / span;
  place_ = int(index % span);
  number_ = int(year_) * rows->perYear_ + place_ + 1;
  regular_ = runOf(rows->regular_, number_);
  extra_ = runOf(rows->extra_, number_);
  date_ = PaymentCalendar::Cursor(rows->calendar_, number_);
}

void ScheduleRows::addPayment(const ScheduleRow& row) {
  if (regular_.empty() || regular_.back().second != row.paymentCents)
    regular_.emplace_back(row.number, row.paymentCents);
  if (extra_.empty() || extra_.back().second != row.extraCents) extra_.emplace_back(row.number, row.extraCents);
  payments_.push_back({row.interestCents, row.balanceCents});
}

void ScheduleRows::addYearTotal(const ScheduleRow& year) { years_.push_back(year); }

ScheduleRow ScheduleRows::operator[](std::size_t index) const {
  // Each loan year takes its payments and one subtotal; the last year may be short.
  const std::size_t span = std::size_t(perYear_) + 1;
  const std::size_t year = index / span;
  const std::size_t place = index % span;
  const std::size_t number = year * std::size_t(perYear_) + place + 1;
  // With 12 payments a year and 18 in all, index 19 gives year 1, place 6, number 19: past the
  // last payment, so the short year's subtotal.
  if (place == std::size_t(perYear_) || number > payments_.size()) return years_[year];
  return payment(int(number));
}

ScheduleRow ScheduleRows::at(std::size_t index) const {
  if (index >= size()) throw std::out_of_range("no such schedule row");
  return (*this)[index];
}

std::size_t ScheduleRows::bytes() const {
  // Counts reserved capacity, not just the elements in use.
  return payments_.capacity() * sizeof(Kept) + (regular_.capacity() + extra_.capacity()) * sizeof(Run) +
         years_.capacity() * sizeof(ScheduleRow);
}

}  // namespace quorvane
