// SPDX-License-Identifier: MIT
#include "paymentchart.h"

#include <QCoreApplication>
#include <QPrinter>

#include "currentprinter.h"
#include "formatnumber.h"
#include "paymentchartsource.h"

namespace {

const QString kFont = QStringLiteral("Arial");
// One line per grid row.
constexpr int kTableLines = 12;

// Horizontal places of one table column, in layout units of 1/96 inch. There is no label width
// here because buildDetail gives each label the same 82 units.
struct ColumnBox {
  int boxLeft;
  int boxWidth;
  int labelLeft;
};
// In grid column order, since buildDetail and nextTableLine use the same index. Each box starts
// one unit past the end of the one before: the first ends at 50 + 90 = 140 and the second starts
// at 141, so changing one width means moving the boxes to its right.
constexpr std::array<ColumnBox, 8> kColumns{{{50, 90, 54},
                                             {141, 85, 142},
                                             {227, 85, 228},
                                             {313, 85, 314},
                                             {399, 85, 401},
                                             {485, 85, 487},
                                             {571, 85, 573},
                                             {657, 86, 659}}};

// Four lines of one paragraph; a translation keeps each about as long.
const char* const kDisclaimer[] = {
    QT_TRANSLATE_NOOP("PaymentChart",
                      "NOTE:  The calculations performed by Quorvane are approximate and provided solely for your "
                      "interactive"),
    QT_TRANSLATE_NOOP("PaymentChart",
                      "entertainment.  While effort was made to ensure the accuracy of these calculations, there is "
                      "NO WARRANTY, expressed or implied,"),
    QT_TRANSLATE_NOOP("PaymentChart",
                      "for the accuracy or applicability of this information to your particular financial question.  "
                      "Please check with your own financial"),
    QT_TRANSLATE_NOOP("PaymentChart", "advisor before making any loan decision.")};

// The text arrives here as a variable, so it has to be marked for translation where it is written,
// under the same context; otherwise the source text is printed.
QString translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

ReportShape* addLine(ReportBand& band, qreal left, qreal top, qreal width) {
  return band.add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(left, top, width, 4), 1);
}

// A label sized to its text whose right edge stays at right.
ReportLabel* addCaption(ReportBand& band, qreal right) {
  // The 60 units are only a starting width: with right alignment and auto size the text grows to
  // the left from the right edge.
  auto* label = band.add<ReportLabel>(QRectF(right - 60, 17, 60, 16));
  label->setFont(kFont, 13);
  label->setAlignment(Qt::AlignRight);
  label->setAutoSize(true);
  return label;
}

// A label sized to its text that starts at left.
ReportLabel* addValue(ReportBand& band, qreal left) {
  auto* label = band.add<ReportLabel>(QRectF(left, 17, 60, 16));
  label->setFont(kFont, 13, true);
  label->setAutoSize(true);
  return label;
}

QString general(double value, const quorvane::RegionalSettings& regional) {
  return QString::fromStdString(quorvane::formatNumber(value, quorvane::FloatFormat::General, 15, 0, regional));
}

// An amount with the currency symbol where the notation puts it.
QString withCurrency(const QString& amount, const quorvane::RegionalSettings& regional) {
  const QString symbol = QString::fromStdString(regional.currencySymbol);
  // Pattern 3 turns 786,7 and € into "786,7 €"; 0 and any value not listed put the symbol directly
  // in front.
  switch (regional.positiveCurrencyPattern) {
    case 1: return amount + symbol;
    case 2: return symbol + u' ' + amount;
    case 3: return amount + u' ' + symbol;
    default: return symbol + amount;
  }
}

// An entered value as the page header writes it: $100000, 8.75%, 30 years
// in United States notation, 100000 € and 786,7 € in German.
QString headerValue(quorvane::Quantity quantity, const PaymentChartSource& source) {
  const quorvane::RegionalSettings regional = source.regional();
  // Throws quorvane::EConvertError when the source lacks this input; nothing in this class catches
  // it.
  const QString value = general(source.inputValue(quantity), regional);
  switch (quantity) {
    case quorvane::Quantity::Loan:
    case quorvane::Quantity::Payment: return withCurrency(value, regional);
    case quorvane::Quantity::Rate: return value + u'%';
    case quorvane::Quantity::Years: return QCoreApplication::translate("PaymentChart", "%1 years").arg(value);
  }
  return value;
}

}  // namespace

// The bands are references obtained from report, so report has to stay declared before them in the
// class. The handlers set below capture this, so the object must stay where it was built.
PaymentChart::PaymentChart()
    : titleBand(report.createBand(ReportBand::Kind::Title, 120)),
      pageHeaderBand(report.createBand(ReportBand::Kind::PageHeader, 75)),
      detailBand(report.createBand(ReportBand::Kind::Detail, 24)),
      pageFooterBand(report.createBand(ReportBand::Kind::PageFooter, 109)) {
  report.setOrientation(QPageLayout::Portrait);
  // Only the left margin is dropped; the others keep the report's own values and count towards the
  // minimum height below.
  QMarginsF margins = report.margins();
  margins.setLeft(0);
  report.setMargins(margins);
  // Laid out for A4 and wider paper, and always on one page: narrower or
  // shorter paper gets the whole chart scaled down.
  const qreal a4Width = QPageSize(QPageSize::A4).size(QPageSize::Inch).width() * ReportPrinter::kUnitsPerInch;
  // The bands take 120 + 75 + 12 * 24 + 109 = 592 units, plus the top and bottom margins.
  // kTableLines is a fixed count while nextTableLine goes by the source's row count, so the two
  // have to agree for the chart to stay on one page.
  report.setMinimumPageSize(QSizeF(a4Width, margins.top() + titleBand.height() + pageHeaderBand.height() +
                                                kTableLines * detailBand.height() + pageFooterBand.height() +
                                                margins.bottom()));
  buildTitle();
  buildPageHeader();
  buildDetail();
  buildPageFooter();
  report.setBeforePrint([this](bool& printReport) { startRun(printReport); });
  report.setNeedData([this](bool& moreData) { nextTableLine(moreData); });
  titleBand.setBeforePrint([this](ReportBand& band, bool& printBand) { writeTitle(band, printBand); });
  pageHeaderBand.setBeforePrint([this](ReportBand& band, bool& printBand) { writePageHeader(band, printBand); });
}

void PaymentChart::buildTitle() {
  // The box is centred at 136 + 520 / 2 = 396, close to the middle of A4's width of about 794
  // units.
  titleLabel = titleBand.add<ReportLabel>(QRectF(136, 68, 520, 32));
  titleLabel->setFont(kFont, 27, true);
  titleLabel->setAlignment(Qt::AlignHCenter);
}

void PaymentChart::buildPageHeader() {
  addLine(pageHeaderBand, 30, 3, 735);
  // Each caption ends a few units before its value starts, as 177 and 182 here, so the pair reads
  // as one text however long either part gets.
  rowOneCaption = addCaption(pageHeaderBand, 177);
  rowTwoCaption = addCaption(pageHeaderBand, 425);
  rowThreeCaption = addCaption(pageHeaderBand, 620);
  rowOneValue = addValue(pageHeaderBand, 182);
  rowTwoValue = addValue(pageHeaderBand, 431);
  rowThreeValue = addValue(pageHeaderBand, 626);
  addLine(pageHeaderBand, 30, 46, 735);
}

void PaymentChart::buildDetail() {
  for (const ColumnBox& column : kColumns) {
    detailBand.add<ReportShape>(ReportShape::Kind::Rectangle, QRectF(column.boxLeft, 0, column.boxWidth, 22), 1);
  }
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    // Not sized to its text: the cell is centred in a fixed 82 units that lie inside the column's
    // box, 54 to 136 within 50 to 140 for the first.
    columns_[k] = detailBand.add<ReportLabel>(QRectF(kColumns[k].labelLeft, 3, 82, 15));
    columns_[k]->setFont(kFont, 12);
    columns_[k]->setAlignment(Qt::AlignHCenter);
  }
}

void PaymentChart::buildPageFooter() {
  addLine(pageFooterBand, 30, 2, 735);
  const int tops[] = {9, 24, 38, 53};
  for (int i = 0; i < 4; ++i) {
    // Translated once, at construction, unlike the title and captions, which are looked up again
    // in each run.
    auto* line =
        pageFooterBand.add<ReportLabel>(QRectF(86, tops[i], 600, 14), translated("PaymentChart", kDisclaimer[i]));
    line->setFont(kFont, 11);
    line->setAutoSize(true);
  }
  printedAt = pageFooterBand.add<ReportDateTime>(QRectF(318, 79, 200, 14),
                                                 QCoreApplication::translate("PaymentChart", "Printed at "));
  printedAt->setFont(kFont, 11);
}

void PaymentChart::runWith(const PaymentChartSource& source, const std::function<void()>& run) {
  // Clears source_ when the run returns or throws, so no pointer to the caller's source outlives
  // the call.
  struct Forget {
    const PaymentChartSource*& source;
    ~Forget() { source = nullptr; }
  } forget{source_};
  source_ = &source;
  run();
}

void PaymentChart::preview(const PaymentChartSource& source, const BandReport::ShowPages& show) {
  runWith(source, [&] {
    // Read for each preview, so paper chosen in the printer setup since the last one takes effect.
    report.setPaper(CurrentPrinter::get().pageLayout().pageSize());
    report.preview(show);
  });
}

void PaymentChart::prepare(const PaymentChartSource& source, const QPageSize& paper) {
  runWith(source, [&] {
    report.setPaper(paper);
    report.prepare();
  });
}

// The same object serves many runs; without the reset a second run would start past the last row
// and print an empty table.
void PaymentChart::startRun(bool&) { row_ = 0; }

void PaymentChart::writeTitle(ReportBand&, bool&) {
  titleLabel->setText(translated("ModeDescription", quorvane::describe(source_->mode()).chartTitle));
}

void PaymentChart::writePageHeader(ReportBand&, bool&) {
  // Left to right, in the order of the mode's chartHeader, which may hold at most three quantities
  // because the indexing below is unchecked.
  const std::array<ReportLabel*, 3> captions{rowOneCaption, rowTwoCaption, rowThreeCaption};
  const std::array<ReportLabel*, 3> values{rowOneValue, rowTwoValue, rowThreeValue};
  const auto& header = quorvane::describe(source_->mode()).chartHeader;
  for (std::size_t k = 0; k < header.size(); ++k) {
    captions[k]->setText(translated("ModeDescription", quorvane::chartCaption(header[k])));
    values[k]->setText(headerValue(header[k], *source_));
  }
}

void PaymentChart::nextTableLine(bool& moreData) {
  // Called once per table line and once more to end the run: with 12 rows, calls with row_ 0 to 11
  // fill the labels and the next one answers false.
  moreData = row_ < source_->gridRowCount();
  if (!moreData) return;
  // The same eight labels are refilled for every line, so a line has to be painted before the next
  // call.
  for (std::size_t k = 0; k < columns_.size(); ++k) columns_[k]->setText(source_->gridCell(int(k), row_));
  ++row_;
}
