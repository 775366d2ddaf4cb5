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
  // Rows are made when read, so the iterator hands out values.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ScheduleRow;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ScheduleRow;

    Iterator() = default;
    Iterator(const ScheduleRows* rows, std::size_t index) : rows_(rows), index_(index) {}
    ScheduleRow operator*() const { return (*rows_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

   private:
    const ScheduleRows* rows_ = nullptr;
    std::size_t index_ = 0;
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
  static std::int64_t valueAt(const std::vector<Run>& runs, int number);

  PaymentCalendar calendar_;
  int perYear_;
  std::int64_t loanCents_;
  std::vector<Kept> payments_;
  std::vector<Run> regular_;
  std::vector<Run> extra_;
  std::vector<ScheduleRow> years_;
};

}  // namespace quorvane
