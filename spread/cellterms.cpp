// SPDX-License-Identifier: MIT
#include "cellterms.h"

#include <array>
#include <optional>

#include "formatnumber.h"
#include "spreadgrid.h"
#include "yearsconversion.h"

namespace quorvane {

namespace {

using Refusal = CellTerms::Refusal;

// No symbol and no grouping, so that every text of the table reads as a
// plain decimal; the digits are those the user's notation shows.
const RegionalSettings kPlain{".", "", "", 0, 1};

// A table text without its padding and percent sign; empty when it does not
// read as a decimal.
std::optional<DecimalText> readText(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view number(text);
  number = number.substr(first, number.find_last_not_of(' ') - first + 1);
  if (!number.empty() && number.back() == '%') number.remove_suffix(1);
  return DecimalText::parse(number);
}

// The four values of one cell as decimals; the months are kept apart.
struct CellValues {
  std::array<std::optional<DecimalText>, 4> values;
  std::optional<DecimalText> months;

  std::optional<DecimalText>& operator[](Quantity quantity) { return values[static_cast<std::size_t>(quantity)]; }
};

// A cell's value written as the plain notation's table writes it.
std::optional<DecimalText> readValue(const SpreadGrid& grid, int col, int row, ValueFormat format) {
  const std::optional<Extended>& value = grid.value(col, row);
  if (!value) return std::nullopt;
  return readText(formatValue(format, *value, kPlain));
}

CellValues readCell(const SpreadInputs& inputs, const SpreadGrid& grid, CellPos cell) {
  const ModeDescription& mode = describe(inputs.mode);
  CellValues read;
  read[mode.down] = readValue(grid, 0, cell.row, mode.downFormat);
  read[mode.across] = readValue(grid, cell.col, 0, mode.acrossFormat);
  // A term cell holds months, not years.
  auto& result = mode.result == Quantity::Years ? read.months : read[mode.result];
  result = readValue(grid, cell.col, cell.row, mode.resultFormat);
  for (Quantity quantity : mode.inputs) {
    if (quantity == mode.down || quantity == mode.across) continue;
    if (quantity == Quantity::Years) {
      const auto months = YearsConversion::toPeriods(*inputs.years, kPlain);
      read.months = DecimalText::parse(std::to_string(months));
    } else {
      // The input as typed: fifteen digits give back its decimal text.
      read[quantity] = readText(formatNumber(*inputs.value(quantity), FloatFormat::General, 15, 0, kPlain));
    }
  }
  return read;
}

// Whole months, a fraction of a month counting as one more payment.
std::optional<std::int64_t> wholeMonths(const DecimalText& months) {
  const auto cents = months.toCents();
  if (!cents) return std::nullopt;
  return *cents / 100 + (*cents > 0 && *cents % 100 != 0 ? 1 : 0);
}

CellTerms refused(Refusal refusal) {
  CellTerms terms;
  terms.refusal = refusal;
  return terms;
}

}  // namespace

CellTerms cellTerms(const SpreadInputs& inputs, CellPos cell) {
  TableDocument table;
  table.build(inputs);
  return cellTerms(table, cell);
}

CellTerms cellTerms(const TableDocument& table, CellPos cell) {
  if (cell.col < 1 || cell.col >= SpreadGrid::kCols || cell.row < 1 || cell.row >= SpreadGrid::kRows ||
      table.outcome() != TableDocument::Outcome::Built || !table.builtInputs()) {
    return refused(Refusal::NotBodyCell);
  }
  const SpreadInputs& inputs = *table.builtInputs();
  CellValues read = readCell(inputs, table.grid(), cell);
  const auto& loan = read[Quantity::Loan];
  const auto& rate = read[Quantity::Rate];
  const auto& payment = read[Quantity::Payment];
  if (!loan || !rate || !payment || !read.months) return refused(Refusal::TooLarge);
  const auto loanCents = loan->toCents();
  const auto paymentCents = payment->toCents();
  const auto rateFraction = rate->toFraction();
  const auto months = wholeMonths(*read.months);
  if (!loanCents || !paymentCents || !rateFraction || !months) return refused(Refusal::TooLarge);
  if (*loanCents <= 0) return refused(Refusal::NoLoan);
  if (*paymentCents <= 0) return refused(Refusal::NoPayment);
  if (*months <= 0) {
    return refused(describe(inputs.mode).result == Quantity::Years ? Refusal::NeverRepays : Refusal::NoTerm);
  }
  if (*months > ScheduleTerms::kMaxMonths) return refused(Refusal::TooLong);

  CellTerms found;
  found.terms.loanCents = *loanCents;
  found.terms.annualRatePercent = *rateFraction;
  found.terms.months = static_cast<int>(*months);
  found.terms.paymentCents = *paymentCents;
  found.rateText = rate->plainText();
  return found;
}

}  // namespace quorvane
