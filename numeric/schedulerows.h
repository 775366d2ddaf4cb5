// SPDX-License-Identifier: MIT
#pragma once
// The rows of a payment schedule, held compactly: for each payment only its
// interest and the balance after it, 16 bytes, from which the rest follows.
// The principal is what the balance fell by (the last payment's too, which
// leaves nothing), the regular and the extra part change only at a few
// payments (a new rate, a lump sum, the last payment) and are kept as runs,
// and the month comes from the calendar. The loan years' subtotals are kept
// whole. A 999-year weekly schedule holds under a megabyte.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "paymentcalendar.h"
#include "schedulerow.h"

namespace quorvane {

class ScheduleRows {
 public:
  // Rows are made when read, so the iterator hands out values. It keeps its
  // place in the calendar and in the runs, so that a pass over the rows
  // makes each from the one before.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ScheduleRow;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ScheduleRow;

    Iterator() = default;
    Iterator(const ScheduleRows* rows, std::size_t index);
    ScheduleRow operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

   private:
    bool atYearTotal() const;

    const ScheduleRows* rows_ = nullptr;
    std::size_t index_ = 0;
    std::size_t year_ = 0;     // the loan year index_ is in, from 0
    int place_ = 0;            // index_'s place in its year; the subtotal's is the year's payments
    int number_ = 1;           // the payment at index_; at a subtotal, the next year's first
    std::size_t regular_ = 0;  // the runs that hold number_
    std::size_t extra_ = 0;
    PaymentCalendar::Cursor date_;  // number_'s
  };

  ScheduleRows(const PaymentCalendar& calendar, int paymentsPerYear, std::int64_t loanCents);

  // Payments in order, each loan year followed by its subtotal.
  void addPayment(const ScheduleRow& row);
  void addYearTotal(const ScheduleRow& year);
  void reserve(std::size_t payments);

  std::size_t size() const { return payments_.size() + years_.size(); }
  bool empty() const { return size() == 0; }
  ScheduleRow operator[](std::size_t index) const;
  // Raises std::out_of_range past the end.
  ScheduleRow at(std::size_t index) const;
  ScheduleRow front() const { return (*this)[0]; }
  ScheduleRow back() const { return (*this)[size() - 1]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  // The regular part of each payment, in order.
  std::vector<std::int64_t> regularParts() const;
  // The loan years' subtotals in order.
  const std::vector<ScheduleRow>& yearTotals() const { return years_; }
  // Hands each payment's month, interest and balance to `visit` in order:
  // a pass that needs no more of a row than these need not make it.
  template <typename Visit>
  void forEachPayment(Visit&& visit) const {
    PaymentCalendar::Cursor date(calendar_);
    for (const Kept& kept : payments_) {
      visit(date.month(), kept.interestCents, kept.balanceCents);
      date.advance();
    }
  }

  // What the rows hold in memory.
  std::size_t bytes() const;

 private:
  struct Kept {
    std::int64_t interestCents;
    std::int64_t balanceCents;
  };
  // A value from payment `from` on.
  using Run = std::pair<int, std::int64_t>;

  ScheduleRow payment(int number) const;
  // The payment's row but for its date, with the regular and extra parts given.
  ScheduleRow undated(int number, std::int64_t regularCents, std::int64_t extraCents) const;
  static std::int64_t valueAt(const std::vector<Run>& runs, int number);
  // The run that holds payment `number`, or runs.size() before the first.
  static std::size_t runOf(const std::vector<Run>& runs, int number);

  PaymentCalendar calendar_;
  int perYear_;
  std::int64_t loanCents_;
  std::vector<Kept> payments_;
  std::vector<Run> regular_;
  std::vector<Run> extra_;
  std::vector<ScheduleRow> years_;
};

// Inline, so that a pass over the rows in another unit makes each row
// without a call.
inline ScheduleRow ScheduleRows::undated(int number, std::int64_t regularCents, std::int64_t extraCents) const {
  const Kept& kept = payments_[std::size_t(number - 1)];
  ScheduleRow row;
  row.number = number;
  row.interestCents = kept.interestCents;
  row.balanceCents = kept.balanceCents;
  const std::int64_t before = number == 1 ? loanCents_ : payments_[std::size_t(number - 2)].balanceCents;
  row.principalCents = before - kept.balanceCents;
  row.paymentCents = regularCents;
  row.extraCents = extraCents;
  return row;
}

inline bool ScheduleRows::Iterator::atYearTotal() const {
  return place_ == rows_->perYear_ || std::size_t(number_) > rows_->payments_.size();
}

inline ScheduleRow ScheduleRows::Iterator::operator*() const {
  if (atYearTotal()) return rows_->years_[year_];
  const auto valueOf = [](const std::vector<Run>& runs, std::size_t run) {
    return run < runs.size() ? runs[run].second : 0;
  };
  ScheduleRow row = rows_->undated(number_, valueOf(rows_->regular_, regular_), valueOf(rows_->extra_, extra_));
  date_.place(row);
  return row;
}

inline ScheduleRows::Iterator& ScheduleRows::Iterator::operator++() {
  const bool fromYearTotal = atYearTotal();
  ++index_;
  if (fromYearTotal) {
    ++year_;
    place_ = 0;
    return *this;
  }
  ++place_;
  ++number_;
  date_.advance();
  // A run that starts at the next payment takes over; runs never start before the first.
  const auto follow = [this](const std::vector<Run>& runs, std::size_t& run) {
    const std::size_t next = run < runs.size() ? run + 1 : 0;
    if (next < runs.size() && runs[next].first <= number_) run = next;
  };
  follow(rows_->regular_, regular_);
  follow(rows_->extra_, extra_);
  return *this;
}

}  // namespace quorvane
