#include "paymentchart.h"

#include <QPrinter>

#include "currentprinter.h"
#include "formatnumber.h"
#include "paymentchartsource.h"

namespace {

const QString kFont = QStringLiteral("Arial");

struct ColumnBox {
  int boxLeft;
  int boxWidth;
  int labelLeft;
};
constexpr std::array<ColumnBox, 8> kColumns{{{50, 90, 54},
                                             {141, 85, 142},
                                             {227, 85, 228},
                                             {313, 85, 314},
                                             {399, 85, 401},
                                             {485, 85, 487},
                                             {571, 85, 573},
                                             {657, 86, 659}}};

const char* const kDisclaimer[] = {
    "NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive",
    "entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, "
    "expressed or implied,",
    "for the accuracy or applicability of this information to your particular financial question.  Please check "
    "with your own financial",
    "advisor before making any loan decision."};

ReportShape* addLine(ReportBand& band, qreal left, qreal top, qreal width) {
  return band.add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(left, top, width, 4), 1);
}

// A label sized to its text whose right edge stays at right.
ReportLabel* addCaption(ReportBand& band, qreal right) {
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

// An entered value as the page header writes it: $100000, 8.75%, 30 years.
QString headerValue(quorvane::Quantity quantity, const PaymentChartSource& source) {
  const QString value = general(source.inputValue(quantity), source.regional());
  switch (quantity) {
    case quorvane::Quantity::Loan:
    case quorvane::Quantity::Payment: return u'$' + value;
    case quorvane::Quantity::Rate: return value + u'%';
    case quorvane::Quantity::Years: return value + QStringLiteral(" years");
  }
  return value;
}

}  // namespace

PaymentChart::PaymentChart()
    : Title(Rep.createBand(ReportBand::Kind::Title, 120)),
      PageHeader(Rep.createBand(ReportBand::Kind::PageHeader, 75)),
      Detail(Rep.createBand(ReportBand::Kind::Detail, 24)),
      PageFooter(Rep.createBand(ReportBand::Kind::PageFooter, 109)) {
  Rep.setOrientation(QPageLayout::Portrait);
  QMarginsF margins = Rep.margins();
  margins.setLeft(0);
  Rep.setMargins(margins);
  buildTitle();
  buildPageHeader();
  buildDetail();
  buildPageFooter();
  Rep.setBeforePrint([this](bool& printReport) { repBeforePrint(printReport); });
  Rep.setNeedData([this](bool& moreData) { repNeedData(moreData); });
  Title.setBeforePrint([this](ReportBand& band, bool& printBand) { titleBeforePrint(band, printBand); });
  PageHeader.setBeforePrint([this](ReportBand& band, bool& printBand) { pageHeaderBeforePrint(band, printBand); });
}

void PaymentChart::buildTitle() {
  titleLabel = Title.add<ReportLabel>(QRectF(136, 68, 520, 32));
  titleLabel->setFont(kFont, 27, true);
  titleLabel->setAlignment(Qt::AlignHCenter);
}

void PaymentChart::buildPageHeader() {
  addLine(PageHeader, 30, 3, 735);
  rowOneLabel = addCaption(PageHeader, 177);
  rowTwoLabel = addCaption(PageHeader, 425);
  rowThreeLabel = addCaption(PageHeader, 620);
  lblOne = addValue(PageHeader, 182);
  lblTwo = addValue(PageHeader, 431);
  lblThree = addValue(PageHeader, 626);
  addLine(PageHeader, 30, 46, 735);
}

void PaymentChart::buildDetail() {
  for (const ColumnBox& column : kColumns) {
    Detail.add<ReportShape>(ReportShape::Kind::Rectangle, QRectF(column.boxLeft, 0, column.boxWidth, 22), 1);
  }
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    columns_[k] = Detail.add<ReportLabel>(QRectF(kColumns[k].labelLeft, 3, 82, 15));
    columns_[k]->setFont(kFont, 12);
    columns_[k]->setAlignment(Qt::AlignHCenter);
  }
  lblColumn1 = columns_[0];
  lblColumn2 = columns_[1];
  lblColumn3 = columns_[2];
  lblColumn4 = columns_[3];
  lblColumn5 = columns_[4];
  lblColumn6 = columns_[5];
  lblColumn7 = columns_[6];
  lblColumn8 = columns_[7];
}

void PaymentChart::buildPageFooter() {
  addLine(PageFooter, 30, 2, 735);
  const int tops[] = {9, 24, 38, 53};
  for (int i = 0; i < 4; ++i) {
    auto* line = PageFooter.add<ReportLabel>(QRectF(86, tops[i], 600, 14), QString::fromLatin1(kDisclaimer[i]));
    line->setFont(kFont, 11);
    line->setAutoSize(true);
  }
  QRDateTime = PageFooter.add<ReportDateTime>(QRectF(318, 79, 200, 14), QStringLiteral("Printed at "));
  QRDateTime->setFont(kFont, 11);
}

void PaymentChart::runWith(const PaymentChartSource& source, const std::function<void()>& run) {
  struct Forget {
    const PaymentChartSource*& source;
    ~Forget() { source = nullptr; }
  } forget{source_};
  source_ = &source;
  run();
}

void PaymentChart::preview(const PaymentChartSource& source) {
  runWith(source, [this] {
    Rep.setPaper(CurrentPrinter::get().pageLayout().pageSize());
    Rep.preview();
  });
}

void PaymentChart::prepare(const PaymentChartSource& source, const QPageSize& paper) {
  runWith(source, [&] {
    Rep.setPaper(paper);
    Rep.prepare();
  });
}

void PaymentChart::repBeforePrint(bool&) { row_ = 0; }

void PaymentChart::titleBeforePrint(ReportBand&, bool&) {
  titleLabel->setText(QString::fromLatin1(quorvane::describe(source_->mode()).chartTitle));
}

void PaymentChart::pageHeaderBeforePrint(ReportBand&, bool&) {
  const std::array<ReportLabel*, 3> captions{rowOneLabel, rowTwoLabel, rowThreeLabel};
  const std::array<ReportLabel*, 3> values{lblOne, lblTwo, lblThree};
  const auto& header = quorvane::describe(source_->mode()).chartHeader;
  for (std::size_t k = 0; k < header.size(); ++k) {
    captions[k]->setText(QString::fromLatin1(quorvane::chartCaption(header[k])));
    values[k]->setText(headerValue(header[k], *source_));
  }
}

void PaymentChart::repNeedData(bool& moreData) {
  moreData = row_ < source_->gridRowCount();
  if (!moreData) return;
  for (std::size_t k = 0; k < columns_.size(); ++k) columns_[k]->setText(source_->gridCell(int(k), row_));
  ++row_;
}
