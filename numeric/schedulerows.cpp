// SPDX-License-Identifier: MIT
#include "schedulerows.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {

ScheduleRows::ScheduleRows(const PaymentCalendar& calendar, int paymentsPerYear, std::int64_t loanCents)
    : calendar_(calendar), perYear_(paymentsPerYear), loanCents_(loanCents) {}

void ScheduleRows::reserve(std::size_t payments) { payments_.reserve(payments); }

std::int64_t ScheduleRows::valueAt(const std::vector<Run>& runs, int number) {
  const auto after =
      std::upper_bound(runs.begin(), runs.end(), number, [](int n, const Run& run) { return n < run.first; });
  return after == runs.begin() ? 0 : std::prev(after)->second;
}

ScheduleRow ScheduleRows::payment(int number) const {
  const Kept& kept = payments_[std::size_t(number - 1)];
  ScheduleRow row;
  row.number = number;
  calendar_.place(row);
  row.interestCents = kept.interestCents;
  row.balanceCents = kept.balanceCents;
  const std::int64_t before = number == 1 ? loanCents_ : payments_[std::size_t(number - 2)].balanceCents;
  row.principalCents = before - kept.balanceCents;
  row.paymentCents = valueAt(regular_, number);
  row.extraCents = valueAt(extra_, number);
  return row;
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
  if (place == std::size_t(perYear_) || number > payments_.size()) return years_[year];
  return payment(int(number));
}

ScheduleRow ScheduleRows::at(std::size_t index) const {
  if (index >= size()) throw std::out_of_range("no such schedule row");
  return (*this)[index];
}

std::size_t ScheduleRows::bytes() const {
  return payments_.capacity() * sizeof(Kept) + (regular_.capacity() + extra_.capacity()) * sizeof(Run) +
         years_.capacity() * sizeof(ScheduleRow);
}

}  // namespace quorvane
