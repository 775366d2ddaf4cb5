// SPDX-License-Identifier: MIT
#include "schedulecolumns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace quorvane {

namespace {

using A = ScheduleColumnEntry::Alignment;
using C = ScheduleColumnEntry::Content;
using S = ScheduleColumnEntry::OnSum;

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

ScheduleColumnEntry::OnSum onSumOf(const ScheduleColumnEntry& column, ScheduleLine::Kind kind) {
  return kind == ScheduleLine::Kind::YearTotal ? column.onYearTotal : column.onTotal;
}

// The extremes of a column's amounts on lines of one kind: the largest of
// zero and above, and the most negative, whose texts are the longest of
// their sign.

}  // namespace

std::size_t TextColumns::displayWidth(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string TextColumns::padded(const std::string& text, std::size_t width, CellAlignment alignment) {
  const std::string pad(width - std::min(width, displayWidth(text)), ' ');
  return alignment == CellAlignment::Right ? pad + text : text + pad;
}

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
    total_.paymentCents += row.paymentCents;
    total_.interestCents += row.interestCents;
    total_.principalCents += row.principalCents;
    total_.extraCents += row.extraCents;
  }
  total_.kind = ScheduleRow::Kind::YearTotal;
  total_.month = schedule.totals().payoffMonth;
  total_.day = schedule.totals().payoffDay;
}

ScheduleLine ScheduleLines::at(std::size_t index) const {
  if (index == rows_.size()) return {ScheduleLine::Kind::Total, total_};
  const ScheduleRow row = rows_.at(index);
  return {row.kind == ScheduleRow::Kind::Payment ? ScheduleLine::Kind::Payment : ScheduleLine::Kind::YearTotal, row};
}

void ScheduleLines::Range::add(std::int64_t cents) {
  if (cents >= 0) {
    highest = std::max(highest.value_or(cents), cents);
  } else {
    lowest = std::min(lowest.value_or(cents), cents);
  }
}

const ScheduleLines::Extents& ScheduleLines::extents() const {
  if (extents_) return *extents_;
  constexpr std::size_t kKinds = std::tuple_size_v<decltype(Extents::last)>;
  constexpr std::size_t kAmounts = std::size(Extents::kAmounts);
  // Plain bounds while the rows pass, a highest below zero or a lowest at
  // or above it meaning none yet: tens of thousands of rows go through here.
  std::int64_t highest[kKinds][kAmounts];
  std::int64_t lowest[kKinds][kAmounts];
  for (std::size_t k = 0; k < kKinds; ++k) {
    for (std::size_t a = 0; a < kAmounts; ++a) {
      highest[k][a] = -1;
      lowest[k][a] = 0;
    }
  }
  ScheduleLine last[kKinds];
  bool seen[kKinds] = {};
  const auto add = [&](ScheduleLine::Kind kind, const ScheduleRow& row) {
    const auto k = static_cast<std::size_t>(kind);
    last[k].row = row;
    seen[k] = true;
    for (std::size_t a = 0; a < kAmounts; ++a) {
      const std::int64_t cents = row.*Extents::kAmounts[a];
      if (cents >= 0) {
        highest[k][a] = std::max(highest[k][a], cents);
      } else {
        lowest[k][a] = std::min(lowest[k][a], cents);
      }
    }
  };
  // In order, so that each row is made from the one before.
  for (const ScheduleRow& row : rows_) {
    add(row.kind == ScheduleRow::Kind::Payment ? ScheduleLine::Kind::Payment : ScheduleLine::Kind::YearTotal, row);
  }
  add(ScheduleLine::Kind::Total, total_);
  Extents extents;
  for (std::size_t k = 0; k < kKinds; ++k) {
    if (seen[k]) extents.last[k] = ScheduleLine{static_cast<ScheduleLine::Kind>(k), last[k].row};
    for (std::size_t a = 0; a < kAmounts; ++a) {
      if (highest[k][a] >= 0) extents.amounts[k][a].highest = highest[k][a];
      if (lowest[k][a] < 0) extents.amounts[k][a].lowest = lowest[k][a];
    }
  }
  return extents_.emplace(std::move(extents));
}

std::span<const ScheduleColumnEntry> ScheduleColumns::all() { return kColumns; }

const ScheduleColumnEntry& ScheduleColumns::of(ScheduleColumn id) {
  for (const ScheduleColumnEntry& column : kColumns) {
    if (column.id == id) return column;
  }
  throw std::out_of_range("no such schedule column");
}

std::vector<const ScheduleColumnEntry*> ScheduleColumns::shown(const ScheduleTerms& terms) {
  std::vector<const ScheduleColumnEntry*> columns;
  for (const ScheduleColumnEntry& column : kColumns) {
    if (!column.onlyWithExtra || terms.extraCents > 0 || !terms.lumpSums.empty()) columns.push_back(&column);
  }
  return columns;
}

std::string ScheduleColumns::text(const ScheduleColumnEntry& column, const ScheduleLine& line, const CellStyle& style) {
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
      return line.row.day == 0 ? style.month(line.row.month)
                               : style.date({line.row.month.year, line.row.month.month, line.row.day});
    case C::Amount: return style.amount(line.row.*column.amount);
  }
  return {};
}

std::vector<WidthSample> ScheduleColumns::widthSamples(const ScheduleColumnEntry& column, const ScheduleLines& lines,
                                                       const CellStyle& style) {
  using Kind = ScheduleLine::Kind;
  constexpr Kind kKinds[] = {Kind::Payment, Kind::YearTotal, Kind::Total};
  const ScheduleLines::Extents& extents = lines.extents();
  const auto& last = extents.last;
  const auto amount = std::find(std::begin(ScheduleLines::Extents::kAmounts),
                                std::end(ScheduleLines::Extents::kAmounts), column.amount) -
                      std::begin(ScheduleLines::Extents::kAmounts);
  std::vector<WidthSample> samples;
  for (const Kind kind : kKinds) {
    const auto k = static_cast<std::size_t>(kind);
    if (!last[k]) continue;
    const S onSum = kind == Kind::Payment ? S::Sum : onSumOf(column, kind);
    if (onSum == S::Blank) continue;
    if (onSum == S::Label || column.content == C::Number) {
      // Numbers and years only grow down the table.
      samples.push_back({kind, text(column, *last[k], style)});
    } else if (column.content == C::Month) {
      const ScheduleRow& row = last[k]->row;
      for (int month = 1; month <= 12; ++month) {
        samples.push_back(
            {kind, row.day == 0 ? style.month({row.month.year, month}) : style.date({row.month.year, month, 28})});
      }
    } else {
      const ScheduleLines::Range& range = extents.amounts[k][std::size_t(amount)];
      for (const auto& cents : {range.highest, range.lowest}) {
        if (cents) samples.push_back({kind, style.amount(*cents)});
      }
    }
  }
  return samples;
}

}  // namespace quorvane
