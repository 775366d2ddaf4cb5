// SPDX-License-Identifier: MIT
#include "schedulewriter.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "decimaltext.h"
#include "int128.h"
#include "plainschedule.h"
#include "scheduleformatter.h"

namespace quorvane {

namespace {

using Cells = std::array<std::string, kScheduleColumns>;

const Cells kTextHeader = {"No.", "Date", "Payment", "Interest", "Principal", "Extra", "Balance"};

// Width on a terminal: one column per code point (currency symbols and
// separators may be multi-byte UTF-8).
std::size_t displayWidth(const std::string& text) {
  return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string padded(const std::string& text, std::size_t width, bool right) {
  const std::string pad(width - std::min(width, displayWidth(text)), ' ');
  return right ? pad + text : text + pad;
}

// The decimal text of the rate's fraction in the locale's notation. A fraction
// read from a decimal text has a denominator that divides a power of 10; any
// other is shown as the fraction it is.
std::string rateText(DecimalText::Fraction rate, const RegionalSettings& regional) {
  int decimals = 0;
  Int128 power = 1;
  for (; power % rate.denominator != 0 && decimals < 36; power *= 10) ++decimals;
  Int128 scaled = 0;
  if (power % rate.denominator != 0 ||
      __builtin_mul_overflow(static_cast<Int128>(rate.numerator), power / rate.denominator, &scaled)) {
    return std::to_string(rate.numerator) + "/" + std::to_string(rate.denominator);
  }
  std::string digits;
  for (Int128 rest = scaled < 0 ? -scaled : scaled; rest != 0 || digits.size() <= static_cast<std::size_t>(decimals);
       rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  if (decimals > 0) digits.insert(digits.size() - decimals, regional.decimalSeparator);
  return scaled < 0 ? "-" + digits : digits;
}

class TextSchedule {
 public:
  TextSchedule(const PaymentSchedule& schedule, const RegionalSettings& regional)
      : schedule_(schedule), regional_(regional), formatter_(regional) {}

  std::string write() {
    collectRows();
    std::string out = title() + "\n\n" + line(kTextHeader) + "\n";
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const bool year = schedule_.rows()[i].kind == ScheduleRow::Kind::YearTotal;
      out += (year ? yearLine(cells_[i]) : line(cells_[i])) + "\n";
      if (year) out += "\n";
    }
    return out + totals();
  }

 private:
  void collectRows() {
    for (const ScheduleRow& row : schedule_.rows()) {
      Cells cells = formatter_.cells(row);
      if (row.kind == ScheduleRow::Kind::YearTotal) {
        cells[0] = "Year " + cells[0];
        cells[1].clear();
      }
      cells_.push_back(std::move(cells));
    }
    for (int c = 0; c < kScheduleColumns; ++c) widths_[c] = displayWidth(kTextHeader[c]);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      const bool year = schedule_.rows()[i].kind == ScheduleRow::Kind::YearTotal;
      for (int c = year ? 2 : 0; c < kScheduleColumns; ++c) {
        widths_[c] = std::max(widths_[c], displayWidth(cells_[i][c]));
      }
    }
  }

  // The number right-aligned, the date left, the amounts right.
  std::string line(const Cells& cells) const {
    std::string text = padded(cells[0], widths_[0], true) + "  " + padded(cells[1], widths_[1], false);
    for (int c = 2; c < kScheduleColumns; ++c) text += "  " + padded(cells[c], widths_[c], true);
    return text;
  }

  // "Year N" takes the place of the number and the date together.
  std::string yearLine(const Cells& cells) const {
    const std::size_t labelWidth = std::max(widths_[0] + 2 + widths_[1], displayWidth(cells[0]));
    std::string text = padded(cells[0], labelWidth, false);
    for (int c = 2; c < kScheduleColumns; ++c) text += "  " + padded(cells[c], widths_[c], true);
    return text;
  }

  std::string title() const {
    const ScheduleTerms& terms = schedule_.terms();
    std::string text = "Loan " + formatter_.amount(terms.loanCents) + " at " +
                       rateText(terms.annualRatePercent, regional_) + "% for " + std::to_string(terms.months) +
                       " months, payment " + formatter_.amount(terms.paymentCents);
    if (terms.extraCents > 0) text += " and " + formatter_.amount(terms.extraCents) + " extra";
    return text;
  }

  std::string totals() const {
    const ScheduleTotals& totals = schedule_.totals();
    std::vector<std::pair<std::string, std::string>> lines = {
        {"Payments", std::to_string(totals.payments)},
        {"Total paid", formatter_.amount(totals.paidCents)},
        {"Total interest", formatter_.amount(totals.interestCents)},
        {"Paid off", totals.payoffMonth.text()},
    };
    if (const auto& plain = schedule_.withoutExtra()) {
      lines.push_back({"Without the extra payment",
                       std::to_string(plain->payments) + " payments, paid off " + plain->payoffMonth.text()});
      lines.push_back({"Months saved", std::to_string(schedule_.monthsSaved())});
      lines.push_back({"Interest saved", formatter_.amount(schedule_.interestSavedCents())});
    }
    std::size_t width = 0;
    for (const auto& [label, value] : lines) width = std::max(width, label.size() + 1);
    std::string text;
    for (const auto& [label, value] : lines) text += padded(label + ":", width, false) + "  " + value + "\n";
    return text;
  }

  const PaymentSchedule& schedule_;
  const RegionalSettings& regional_;
  ScheduleFormatter formatter_;
  std::vector<Cells> cells_;
  std::array<std::size_t, kScheduleColumns> widths_{};
};

}  // namespace

std::string ScheduleWriter::write(const PaymentSchedule& schedule, TableFormat format,
                                  const RegionalSettings& regional) {
  switch (format) {
    case TableFormat::Csv: return PlainSchedule::csv(schedule);
    case TableFormat::Tsv: return PlainSchedule::tsv(schedule);
    case TableFormat::Text: break;
  }
  return TextSchedule(schedule, regional).write();
}

}  // namespace quorvane
