// SPDX-License-Identifier: MIT
#pragma once
// The columns of a payment schedule, described once: the caption, the field
// name of a spreadsheet file, the alignment, what a cell holds and how a
// subtotal or the totals fill it. The window's table, its clipboard and
// printout, the CSV and TSV files and the command line's text layout all
// write their cells from this table, so a new column is one more entry.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "paymentschedule.h"
#include "scheduleformatter.h"
#include "schedulerow.h"

// The mark of a text that the window translates, as spread/translatable.h
// defines it; the core below spread cannot include that header.
#ifndef QUORVANE_TRANSLATABLE
#define QUORVANE_TRANSLATABLE(context, text) text
#endif

namespace quorvane {

// The labels of a loan year's subtotal and of the totals; the window looks
// them and the captions up under its model's context.
inline constexpr const char* kScheduleYearLabel = QUORVANE_TRANSLATABLE("ScheduleModel", "Year %1");
inline constexpr const char* kScheduleTotalLabel = QUORVANE_TRANSLATABLE("ScheduleModel", "Total");

// A line of a schedule's table: a payment, a loan year's subtotal, or the
// totals of the whole schedule (their sums, no balance).
struct ScheduleLine {
  enum class Kind { Payment, YearTotal, Total };

  Kind kind = Kind::Payment;
  ScheduleRow row;
};

// How one table words its cells. The Qt layer writes months and labels in
// the user's language; the core's own styles are below.
class CellStyle {
 public:
  virtual ~CellStyle() = default;
  virtual std::string amount(std::int64_t cents) const = 0;
  virtual std::string month(const YearMonth& month) const = 0;
  // The day of a payment where payments are not monthly: "2027-01-15".
  virtual std::string date(const CalendarDate& date) const { return date.text(); }
  virtual std::string number(int number) const { return std::to_string(number); }
  // The label of a loan year's subtotal and of the totals.
  virtual std::string yearLabel(int year) const;
  virtual std::string totalLabel() const;
};

// Numbers for a spreadsheet: "1180.05", "-0.05", "2026-01".
class PlainCellStyle final : public CellStyle {
 public:
  std::string amount(std::int64_t cents) const override { return ScheduleFormatter::plainAmount(cents); }
  std::string month(const YearMonth& month) const override { return month.text(); }
};

// Amounts in the currency style of the regional settings, months as
// "2026-01", English labels: the command line's text layout.
class FormattedCellStyle final : public CellStyle {
 public:
  explicit FormattedCellStyle(const RegionalSettings& regional) : formatter_(regional) {}
  std::string amount(std::int64_t cents) const override { return formatter_.amount(cents); }
  std::string month(const YearMonth& month) const override { return month.text(); }

 private:
  ScheduleFormatter formatter_;
};

enum class CellAlignment { Left, Right };

// Columns of text for a terminal, as the command line lays tables out: a
// column per code point (currency symbols and separators may be multi-byte
// UTF-8), each cell padded to its column's width.
class TextColumns {
 public:
  static std::size_t displayWidth(const std::string& text);
  static std::string padded(const std::string& text, std::size_t width, CellAlignment alignment);
};

// One column of the schedule.
struct ScheduleColumnEntry {
  using Alignment = CellAlignment;
  enum class Content { Number, Month, Amount };
  // What a subtotal or the totals line shows in the column.
  enum class OnSum { Sum, Label, Blank };

  ScheduleColumn id;
  const char* caption;    // "Balance": the header of the window, the printout and the text layout
  const char* fieldName;  // "balance": the header of a CSV or TSV file
  Alignment alignment;
  Content content;
  std::int64_t ScheduleRow::*amount;  // the amount an Amount column shows; else nullptr
  OnSum onYearTotal;
  OnSum onTotal;
  // Shown in the window and its printout only with prepayments; files
  // and the command line keep every column, so that their layout never
  // depends on the figures.
  bool onlyWithExtra;

  bool rightAligned() const { return alignment == Alignment::Right; }
};

// A text at least as wide as any other a column holds on lines of its kind.
struct WidthSample {
  ScheduleLine::Kind kind;
  std::string text;
};

// The lines a schedule's table shows: every row of the schedule, then the
// totals. The lines are made when asked for; only the totals are kept.
class ScheduleLines {
 public:
  // The widest cells each kind of line can hold: its last line, and of each
  // amount the highest at or above zero and the lowest below.
  struct Range {
    std::optional<std::int64_t> highest;
    std::optional<std::int64_t> lowest;
    void add(std::int64_t cents);
  };
  struct Extents {
    static constexpr std::int64_t ScheduleRow::*kAmounts[] = {&ScheduleRow::paymentCents, &ScheduleRow::interestCents,
                                                              &ScheduleRow::principalCents, &ScheduleRow::extraCents,
                                                              &ScheduleRow::balanceCents};
    std::array<std::optional<ScheduleLine>, 3> last;                // by the line's kind
    std::array<std::array<Range, std::size(kAmounts)>, 3> amounts;  // by kind, then kAmounts
  };

  explicit ScheduleLines(const PaymentSchedule& schedule);

  std::size_t size() const { return rows_.size() + 1; }
  ScheduleLine at(std::size_t index) const;
  const PaymentSchedule& schedule() const { return schedule_; }
  // Worked out in one pass at the first call, for every column at once: the
  // rows are made as they are read, so a pass for each column would cost.
  const Extents& extents() const;

 private:
  const PaymentSchedule& schedule_;
  const ScheduleRows& rows_;
  ScheduleRow total_;
  mutable std::optional<Extents> extents_;
};

class ScheduleColumns {
 public:
  // Every column in display order.
  static std::span<const ScheduleColumnEntry> all();
  static const ScheduleColumnEntry& of(ScheduleColumn id);
  // The columns the window and its printout show for a schedule.
  static std::vector<const ScheduleColumnEntry*> shown(const ScheduleTerms& terms);

  // A cell's text in the style; empty where the line leaves the column blank.
  static std::string text(const ScheduleColumnEntry& column, const ScheduleLine& line, const CellStyle& style);

  // The width rule, worked from the figures: for each kind of line, the few
  // texts that are as wide as the widest the column holds on any line of
  // that kind (the largest amount of either sign, the last number or year,
  // every month of the last year). Measuring them, with the widest digit of
  // a font in place of each digit, fits the whole schedule.
  static std::vector<WidthSample> widthSamples(const ScheduleColumnEntry& column, const ScheduleLines& lines,
                                               const CellStyle& style);
};

}  // namespace quorvane
