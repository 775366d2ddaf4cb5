// SPDX-License-Identifier: MIT
#include "schedulewriter.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "decimaltext.h"
#include "plainschedule.h"
#include "schedulecolumns.h"
#include "scheduleformatter.h"
#include "schedulejsonwriter.h"
#include "termstext.h"

namespace quorvane {

namespace {

// Lays out one schedule in two steps: measureColumns() finds the widths, then every line is padded
// to them. It keeps references to the schedule and the settings, so both must outlive it.
class TextSchedule {
 public:
  TextSchedule(const PaymentSchedule& schedule, const RegionalSettings& regional)
      : schedule_(schedule),
        regional_(regional),
        style_(regional),
        lines_(schedule),
        columns_(ScheduleColumns::all()) {}

  std::string write() {
    // This must come first: the header and the rows index widths_, which is empty until it has
    // run.
    measureColumns();
    std::string out = title() + "\n\n" + headerLine() + "\n";
    for (const ScheduleRow& row : schedule_.rows()) {
      const bool year = row.kind == ScheduleRow::Kind::YearTotal;
      const ScheduleLine line{year ? ScheduleLine::Kind::YearTotal : ScheduleLine::Kind::Payment, row};
      out += (year ? yearLine(line) : paymentLine(line)) + "\n";
      // A blank line after each subtotal sets the years apart, and the last one also separates the
      // rows from the totals.
      if (year) out += "\n";
    }
    return out + totals();
  }

 private:
  // The widths fit the captions and every payment and subtotal; the text
  // layout has no totals line, and a year's label spans the columns that
  // hold no sum.
  void measureColumns() {
    // Clearing first keeps the widths in step with the columns if write() is called again.
    widths_.clear();
    for (const ScheduleColumnEntry& column : columns_) {
      std::size_t width = TextColumns::displayWidth(column.caption);
      for (const WidthSample& sample : ScheduleColumns::widthSamples(column, lines_, style_)) {
        // A payment's text counts in each column, a subtotal's only where the column holds a sum.
        // A label such as "Year 12" therefore does not widen the narrow column of payment numbers,
        // and samples of other kinds are ignored.
        const bool counted =
            sample.kind == ScheduleLine::Kind::Payment ||
            (sample.kind == ScheduleLine::Kind::YearTotal && column.onYearTotal == ScheduleColumnEntry::OnSum::Sum);
        if (counted) width = std::max(width, TextColumns::displayWidth(sample.text));
      }
      widths_.push_back(width);
    }
    // Counts the columns before the first one with a yearly sum; these make room for the label. If
    // no column had a sum, the label would span them all.
    labelColumns_ = 0;
    while (labelColumns_ < columns_.size() && columns_[labelColumns_].onYearTotal != ScheduleColumnEntry::OnSum::Sum)
      ++labelColumns_;
  }

  std::string cells(const std::vector<std::string>& texts, std::size_t from) const {
    std::string text;
    for (std::size_t c = from; c < columns_.size(); ++c) {
      // The gap belongs to the column on its right, so a line that starts at a later column begins
      // with its gap. yearLine() relies on this when it puts the cells after its label.
      if (c > 0) text += "  ";
      text += TextColumns::padded(texts[c], widths_[c], columns_[c].alignment);
    }
    return text;
  }

  std::string headerLine() const {
    std::vector<std::string> texts;
    for (const ScheduleColumnEntry& column : columns_) texts.emplace_back(column.caption);
    return cells(texts, 0);
  }

  std::vector<std::string> textsOf(const ScheduleLine& line) const {
    std::vector<std::string> texts;
    for (const ScheduleColumnEntry& column : columns_) texts.push_back(ScheduleColumns::text(column, line, style_));
    return texts;
  }

  std::string paymentLine(const ScheduleLine& line) const { return cells(textsOf(line), 0); }

  // "Year N" takes the place of the number and the date together.
  std::string yearLine(const ScheduleLine& line) const {
    const std::vector<std::string> texts = textsOf(line);
    std::size_t spanned = 0;
    // The room is the spanned widths plus the gaps between them: widths of 3 and 10 give 3 + 2 +
    // 10 = 15. The cells that follow start with their own gap of 2, so the first sum begins after
    // 17 characters, just as on a payment line.
    for (std::size_t c = 0; c < labelColumns_; ++c) spanned += widths_[c] + (c > 0 ? 2 : 0);
    // The first column's text for a subtotal is the label. One wider than the room is not cut; it
    // moves the sums of its own line to the right.
    const std::string label = texts.empty() ? std::string() : texts[0];
    return TextColumns::padded(label, std::max(spanned, TextColumns::displayWidth(label)), CellAlignment::Left) +
           cells(texts, labelColumns_);
  }

  std::string title() const {
    const ScheduleTerms& terms = schedule_.terms();
    // The payment shown is that of one period, which for a loan with other terms may differ from
    // the monthly payment in them.
    std::string text = "Loan " + style_.amount(terms.loanCents) + " at " +
                       DecimalText::text(terms.annualRatePercent, regional_.decimalSeparator) + "% for " +
                       std::to_string(terms.months) + " months, payment " +
                       style_.amount(schedule_.periodPaymentCents());
    if (terms.extraCents > 0) text += " and " + style_.amount(terms.extraCents) + " extra";
    return text;
  }

  std::string totals() const {
    const ScheduleTotals& totals = schedule_.totals();
    const bool hasTerms = schedule_.terms().hasTerms();
    std::vector<std::pair<std::string, std::string>> lines;
    // The further terms come before the totals in the same list, so that all the values line up in
    // one column.
    if (hasTerms) lines = termLines();
    lines.insert(lines.end(), {
                                  {"Payments", std::to_string(totals.payments)},
                                  {"Total paid", style_.amount(totals.paidCents)},
                                  {"Total interest", style_.amount(totals.interestCents)},
                                  {"Paid off", TermsText::date(totals.payoffMonth, totals.payoffDay)},
                              });
    if (const auto& plain = schedule_.withoutExtra()) {
      // A loan with terms may have lump sums besides the extra payment, and
      // counts payments rather than months.
      lines.push_back({hasTerms ? "Without prepayments" : "Without the extra payment",
                       std::to_string(plain->payments) + " payments, paid off " +
                           TermsText::date(plain->payoffMonth, plain->payoffDay)});
      lines.push_back({hasTerms ? "Payments saved" : "Months saved", std::to_string(schedule_.monthsSaved())});
      lines.push_back({"Interest saved", style_.amount(schedule_.interestSavedCents())});
    }
    // The extra 1 is for the colon. With "Total interest" as the longest label the width is 15,
    // and the values start after two more blanks. The size counts bytes, which is right only while
    // the labels are plain ASCII.
    std::size_t width = 0;
    for (const auto& [label, value] : lines) width = std::max(width, label.size() + 1);
    std::string text;
    for (const auto& [label, value] : lines)
      text += TextColumns::padded(label + ":", width, CellAlignment::Left) + "  " + value + "\n";
    return text;
  }

  // The terms beyond a monthly loan's, and what they cost as rates.
  std::vector<std::pair<std::string, std::string>> termLines() const {
    const ScheduleTerms& terms = schedule_.terms();
    const LoanCost cost = schedule_.cost();
    // A rate without a text is shown as "none" with no percent sign, where the JSON has null.
    const auto percent = [this](std::optional<long double> value) {
      const std::string text = TermsText::percent(value, 4, regional_.decimalSeparator);
      return text.empty() ? std::string("none") : text + "%";
    };
    std::vector<std::pair<std::string, std::string>> lines = {
        {"Frequency", std::string(PaymentPeriods::name(terms.frequency))},
        {"Compounding", std::string(PaymentPeriods::name(terms.compounding))},
        {"First payment", TermsText::firstPayment(terms)},
        {"Fees", style_.amount(terms.feesCents)},
    };
    const ScheduleFormatter formatter(regional_);
    // Lump sums and rate changes get a line only if there are any, whereas the fees above are
    // listed even when they are zero.
    if (std::string lumps = formatter.lumpSums(terms); !lumps.empty()) lines.push_back({"Lump sums", lumps});
    if (std::string changes = formatter.rateChanges(terms); !changes.empty()) {
      lines.push_back({"Rate changes", changes});
    }
    lines.push_back({"APR", percent(cost.aprPercent)});
    lines.push_back({"Effective rate", percent(cost.effectiveRatePercent)});
    return lines;
  }

  const PaymentSchedule& schedule_;
  const RegionalSettings& regional_;
  FormattedCellStyle style_;
  ScheduleLines lines_;
  // A span does not own its entries, so the columns given by ScheduleColumns::all() must stay
  // alive as long as this object.
  std::span<const ScheduleColumnEntry> columns_;
  std::vector<std::size_t> widths_;
  // Set by measureColumns() and used by yearLine(), both for the room of the label and as the
  // first column to print after it.
  std::size_t labelColumns_ = 0;
};

}  // namespace

std::string ScheduleWriter::write(const PaymentSchedule& schedule, TableFormat format,
                                  const RegionalSettings& regional) {
  // The regional settings reach only the text layout; the other three formats are written without
  // them, so their output does not depend on the settings. Text leaves the switch and is handled
  // below it, which also gives every path a return value.
  switch (format) {
    case TableFormat::Csv: return PlainSchedule::csv(schedule);
    case TableFormat::Tsv: return PlainSchedule::tsv(schedule);
    case TableFormat::Json: return ScheduleJsonWriter::write(schedule);
    case TableFormat::Text: break;
  }
  return TextSchedule(schedule, regional).write();
}

}  // namespace quorvane
