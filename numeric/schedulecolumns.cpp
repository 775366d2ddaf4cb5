// SPDX-License-Identifier: MIT
#include "schedulecolumns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quorvane {

namespace {

using A = ScheduleColumnEntry::Alignment;
using C = ScheduleColumnEntry::Content;
using S = ScheduleColumnEntry::OnSum;

// The one table behind the column order, the headings, the export's field names and the cell
// texts. Content picks how text() renders a cell, and the member pointer names the amount to read,
// so it may be null only where the content is not Amount. The two OnSum values say what a year
// subtotal and the grand total show: Balance has a figure on a year subtotal but is blank on the
// total. The last flag marks a column that shown() drops when the terms have no extra payments.
const std::array<ScheduleColumnEntry, kScheduleColumns> kColumns = {{
    {ScheduleColumn::Number, QUORVANE_TRANSLATABLE("ScheduleModel", "No."), "no", A::Right, C::Number, nullptr,
     S::Label, S::Label, false},
    {ScheduleColumn::Month, QUORVANE_TRANSLATABLE("ScheduleModel", "Date"), "date", A::Left, C::Month, nullptr,
     S::Blank, S::Blank, false},
    {ScheduleColumn::Payment, QUORVANE_TRANSLATABLE("ScheduleModel", "Payment"), "payment", A::Right, C::Amount,
     &ScheduleRow::paymentCents, S::Sum, S::Sum, false},
    {ScheduleColumn::Interest, QUORVANE_TRANSLATABLE("ScheduleModel", "Interest"), "interest", A::Right, C::Amount,
     &ScheduleRow::interestCents, S::Sum, S::Sum, false},
    {ScheduleColumn::Principal, QUORVANE_TRANSLATABLE("ScheduleModel", "Principal"), "principal", A::Right, C::Amount,
     &ScheduleRow::principalCents, S::Sum, S::Sum, false},
    {ScheduleColumn::Extra, QUORVANE_TRANSLATABLE("ScheduleModel", "Extra"), "extra", A::Right, C::Amount,
     &ScheduleRow::extraCents, S::Sum, S::Sum, true},
    {ScheduleColumn::Balance, QUORVANE_TRANSLATABLE("ScheduleModel", "Balance"), "balance", A::Right, C::Amount,
     &ScheduleRow::balanceCents, S::Sum, S::Blank, false},
}};

// Meant for the two kinds of sum line; a payment line would get the grand total's rule, so callers
// test for it first.
ScheduleColumnEntry::OnSum onSumOf(const ScheduleColumnEntry& column, ScheduleLine::Kind kind) {
  return kind == ScheduleLine::Kind::YearTotal ? column.onYearTotal : column.onTotal;
}

// The extremes of a column's amounts on lines of one kind: the largest of
// zero and above, and the most negative, whose texts are the longest of
// their sign.

}  // namespace

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), which gives code points: "é"
// is two bytes, C3 A9, and counts as one.
std::size_t TextColumns::displayWidth(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The min() keeps the unsigned subtraction from wrapping when the text is wider than the column;
// such a text is returned whole, not cut. At width 8, "1.00" gets four spaces.
std::string TextColumns::padded(const std::string& text, std::size_t width, CellAlignment alignment) {
  const std::string pad(width - std::min(width, displayWidth(text)), ' ');
  return alignment == CellAlignment::Right ? pad + text : text + pad;
}

// The label must contain "%1": without it find() returns npos and replace() throws
// std::out_of_range.
std::string CellStyle::yearLabel(int year) const {
  std::string label = kScheduleYearLabel;
  label.replace(label.find("%1"), 2, number(year));
  return label;
}

std::string CellStyle::totalLabel() const { return kScheduleTotalLabel; }

ScheduleLines::ScheduleLines(const PaymentSchedule& schedule) : schedule_(schedule), rows_(schedule.rows()) {
  // The sums of the year subtotals, which are the sums of the payments; the
  // principal repaid is the loan.
  for (const ScheduleRow& row : rows_.yearTotals()) {
    // The balance is not summed, since balances of different years do not add up to anything; its
    // column is blank on the total line.
    total_.paymentCents += row.paymentCents;
    total_.interestCents += row.interestCents;
    total_.principalCents += row.principalCents;
    total_.extraCents += row.extraCents;
  }
  // The row itself is marked as a year total; what makes it the grand total is the line kind that
  // at() and extents() give it.
  total_.kind = ScheduleRow::Kind::YearTotal;
  total_.month = schedule.totals().payoffMonth;
  total_.day = schedule.totals().payoffDay;
}

// The grand total follows the last row, so valid indexes run from 0 to rows_.size() inclusive.
ScheduleLine ScheduleLines::at(std::size_t index) const {
  if (index == rows_.size()) return {ScheduleLine::Kind::Total, total_};
  const ScheduleRow row = rows_.at(index);
  return {row.kind == ScheduleRow::Kind::Payment ? ScheduleLine::Kind::Payment : ScheduleLine::Kind::YearTotal, row};
}

// Zero counts as a highest, so a highest is never negative and a lowest always is. Adding 500, -20
// and 700 gives 700 and -20; a side that got no amount stays empty.
void ScheduleLines::Range::add(std::int64_t cents) {
  if (cents >= 0) {
    highest = std::max(highest.value_or(cents), cents);
  } else {
    lowest = std::min(lowest.value_or(cents), cents);
  }
}

namespace {

// The bounds of each amount over the lines of one kind while the rows pass,
// a highest below zero or a lowest at or above it meaning none yet; kept
// apart from Extents, whose optionals would cost a test each, since tens of
// thousands of rows go through here.
struct Bounds {
  static constexpr std::size_t kAmounts = std::size(ScheduleLines::Extents::kAmounts);

  // One -1 for each entry of kAmounts: a further entry without its own -1 would start at 0 and
  // look like an amount of zero already seen.
  std::int64_t highest[kAmounts] = {-1, -1, -1, -1, -1};
  std::int64_t lowest[kAmounts] = {};
  std::optional<ScheduleRow> last;

  // The last line is set apart: a copy of each row on its way would cost
  // more than the bounds.
  void add(const ScheduleRow& row) { addAmounts(row, std::make_index_sequence<kAmounts>()); }
  // Expands to one addAmount() call for each entry of kAmounts, with the member pointer fixed at
  // compile time.
  template <std::size_t... A>
  void addAmounts(const ScheduleRow& row, std::index_sequence<A...>) {
    (addAmount(A, row.*ScheduleLines::Extents::kAmounts[A]), ...);
  }
  void addAmount(std::size_t a, std::int64_t cents) {
    if (cents >= 0) {
      highest[a] = std::max(highest[a], cents);
    } else {
      lowest[a] = std::min(lowest[a], cents);
    }
  }
  // Turns the sentinels back into optionals: a side that saw no amount, or a kind that had no
  // line, leaves its entry in extents untouched.
  void writeTo(ScheduleLines::Extents& extents, ScheduleLine::Kind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    if (last) extents.last[k] = ScheduleLine{kind, *last};
    for (std::size_t a = 0; a < kAmounts; ++a) {
      if (highest[a] >= 0) extents.amounts[k][a].highest = highest[a];
      if (lowest[a] < 0) extents.amounts[k][a].lowest = lowest[a];
    }
  }
};

}  // namespace

// The first call walks all rows once and keeps the result; later calls return the kept one.
const ScheduleLines::Extents& ScheduleLines::extents() const {
  if (extents_) return *extents_;
  Bounds payments;
  Bounds years;
  std::optional<std::size_t> lastPayment;
  std::optional<std::size_t> lastYear;
  // In order, so that each row is made from the one before.
  std::size_t index = 0;
  for (const ScheduleRow& row : rows_) {
    const bool payment = row.kind == ScheduleRow::Kind::Payment;
    (payment ? payments : years).add(row);
    (payment ? lastPayment : lastYear) = index++;
  }
  // Only the positions were noted during the walk, so just these two rows are fetched again.
  if (lastPayment) payments.last = rows_[*lastPayment];
  if (lastYear) years.last = rows_[*lastYear];
  Bounds total;
  // The grand total is a single line, so its own amounts are the bounds.
  total.add(total_);
  total.last = total_;
  Extents extents;
  payments.writeTo(extents, ScheduleLine::Kind::Payment);
  years.writeTo(extents, ScheduleLine::Kind::YearTotal);
  total.writeTo(extents, ScheduleLine::Kind::Total);
  return extents_.emplace(std::move(extents));
}

std::span<const ScheduleColumnEntry> ScheduleColumns::all() { return kColumns; }

const ScheduleColumnEntry& ScheduleColumns::of(ScheduleColumn id) {
  for (const ScheduleColumnEntry& column : kColumns) {
    if (column.id == id) return column;
  }
  throw std::out_of_range("no such schedule column");
}

// The pointers lead into the static table and stay valid for the whole run. Extra appears with a
// regular extra payment or with any lump sum, even when extraCents is 0.
std::vector<const ScheduleColumnEntry*> ScheduleColumns::shown(const ScheduleTerms& terms) {
  std::vector<const ScheduleColumnEntry*> columns;
  for (const ScheduleColumnEntry& column : kColumns) {
    if (!column.onlyWithExtra || terms.extraCents > 0 || !terms.lumpSums.empty()) columns.push_back(&column);
  }
  return columns;
}

std::string ScheduleColumns::text(const ScheduleColumnEntry& column, const ScheduleLine& line, const CellStyle& style) {
  // Sum lines first go through the column's OnSum rule; only Sum falls through to the rendering
  // that payment lines use.
  if (line.kind != ScheduleLine::Kind::Payment) {
    switch (onSumOf(column, line.kind)) {
      case S::Blank: return {};
      case S::Label:
        return line.kind == ScheduleLine::Kind::Total ? style.totalLabel() : style.yearLabel(line.row.number);
      case S::Sum: break;
    }
  }
  switch (column.content) {
    case C::Number: return style.number(line.row.number);
    case C::Month:
      // A day of 0 means the schedule goes by months alone, and the cell shows no day.
      return line.row.day == 0 ? style.month(line.row.month)
                               : style.date({line.row.month.year, line.row.month.month, line.row.day});
    case C::Amount: return style.amount(line.row.*column.amount);
  }
  return {};
}

// Collects texts that stand for the widest cells of a column, so that a caller can measure a few
// samples instead of formatting every row.
std::vector<WidthSample> ScheduleColumns::widthSamples(const ScheduleColumnEntry& column, const ScheduleLines& lines,
                                                       const CellStyle& style) {
  using Kind = ScheduleLine::Kind;
  constexpr Kind kKinds[] = {Kind::Payment, Kind::YearTotal, Kind::Total};
  const ScheduleLines::Extents& extents = lines.extents();
  const auto& last = extents.last;
  // The column's position in kAmounts. Number and Month have a null pointer and never use the
  // result; an Amount column must have its member in kAmounts, or the index below would run past
  // the end.
  const auto amount = std::find(std::begin(ScheduleLines::Extents::kAmounts),
                                std::end(ScheduleLines::Extents::kAmounts), column.amount) -
                      std::begin(ScheduleLines::Extents::kAmounts);
  std::vector<WidthSample> samples;
  for (const Kind kind : kKinds) {
    const auto k = static_cast<std::size_t>(kind);
    if (!last[k]) continue;
    // A payment line has no OnSum rule, so Sum stands in to lead it on to the choice by content.
    const S onSum = kind == Kind::Payment ? S::Sum : onSumOf(column, kind);
    if (onSum == S::Blank) continue;
    if (onSum == S::Label || column.content == C::Number) {
      // Numbers and years only grow down the table.
      samples.push_back({kind, text(column, *last[k], style)});
    } else if (column.content == C::Month) {
      const ScheduleRow& row = last[k]->row;
      // Month names differ in length, so all twelve are tried; 28 has two digits and exists in
      // every month, February included.
      for (int month = 1; month <= 12; ++month) {
        samples.push_back(
            {kind, row.day == 0 ? style.month({row.month.year, month}) : style.date({row.month.year, month, 28})});
      }
    } else {
      const ScheduleLines::Range& range = extents.amounts[k][std::size_t(amount)];
      // Both signs are sampled because the notation of a negative can make it the wider one: -950
      // cents may take more room than 1000.
      for (const auto& cents : {range.highest, range.lowest}) {
        if (cents) samples.push_back({kind, style.amount(*cents)});
      }
    }
  }
  return samples;
}

}  // namespace quorvane
