// SPDX-License-Identifier: MIT
#include "schedulereport.h"

#include <QPrinter>

#include "chartitem.h"
#include "currentprinter.h"
#include "pagenumberlabel.h"
#include "reportdatetime.h"
#include "reportlabel.h"
#include "reportshape.h"

namespace {

const QString kFont = QStringLiteral("Arial");

// Half an inch either side, in layout units of 1/96 inch.
constexpr qreal kSideMargin = 48;
constexpr qreal kNumberWidth = 60;
constexpr qreal kDateWidth = 84;
constexpr qreal kCellGap = 8;
constexpr qreal kRowHeight = 17;
// Space after a year's subtotal, and before the closing lines.
constexpr qreal kYearGap = 7;

ReportLabel* addLabel(ReportBand& band, const QRectF& bounds, int pixelSize, bool bold = false) {
  auto* label = band.add<ReportLabel>(bounds);
  label->setFont(kFont, pixelSize, bold);
  return label;
}

}  // namespace

ScheduleReport::ScheduleReport()
    : titleBand_(report.createBand(ReportBand::Kind::Title, 100)),
      pageHeaderBand_(report.createBand(ReportBand::Kind::PageHeader, 28)),
      detailBand_(report.createBand(ReportBand::Kind::Detail, kRowHeight)),
      pageFooterBand_(report.createBand(ReportBand::Kind::PageFooter, 34)) {
  report.setOrientation(QPageLayout::Portrait);
  buildTitle();
  buildPageHeader();
  buildDetail();
  buildPageFooter();
  report.setBeforePrint([this](bool&) { startRun(); });
  report.setNeedData([this](bool& moreData) { nextLine(moreData); });
}

void ScheduleReport::buildTitle() {
  title_ = addLabel(titleBand_, QRectF(kSideMargin, 0, 600, 28), 22, true);
  for (std::size_t k = 0; k < headingLines_.size(); ++k) {
    headingLines_[k] = addLabel(titleBand_, QRectF(kSideMargin, 38 + 19 * qreal(k), 700, 17), 14);
  }
}

void ScheduleReport::buildPageHeader() {
  for (auto& caption : captions_) caption = addLabel(pageHeaderBand_, QRectF(), 12, true);
  headerRule_ = pageHeaderBand_.add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(kSideMargin, 20, 0, 4), 1);
  pageHeaderBand_.setBeforePrint([this](ReportBand&, bool& printBand) { printBand = !chartLine_; });
}

void ScheduleReport::buildDetail() {
  for (auto& cell : cells_) cell = addLabel(detailBand_, QRectF(), 12);
  closingLine_ = addLabel(detailBand_, QRectF(kSideMargin, 2, 700, 15), 13);
  totalRule_ = detailBand_.add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(), 1);
  chart_ = detailBand_.add<ChartItem>();
}

void ScheduleReport::buildPageFooter() {
  footerRule_ = pageFooterBand_.add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(kSideMargin, 2, 0, 4), 1);
  printedAt_ = pageFooterBand_.add<ReportDateTime>(QRectF(kSideMargin, 12, 300, 14), tr("Printed at "));
  printedAt_->setFont(kFont, 11);
  pageNumber_ = pageFooterBand_.add<PageNumberLabel>(QRectF(kSideMargin, 12, 300, 14));
  pageNumber_->setFont(kFont, 11);
  pageNumber_->setAlignment(Qt::AlignRight);
}

void ScheduleReport::startRun() {
  items_.clear();
  for (int k = 0; k < printout_->rows.size(); ++k) items_.push_back({false, k});
  for (int k = 0; k < printout_->closingLines.size(); ++k) items_.push_back({true, k});
  if (printout_->chart) items_.push_back({false, 0, true});
  chartLine_ = false;
  next_ = 0;
  layOutColumns();
  writeTitle();
  writeHeader();
}

// The number and the date keep their widths; the amounts share the rest of
// the page width equally. Rules run across the whole width.
void ScheduleReport::layOutColumns() {
  const qreal width = report.printer().pageSize().width() - 2 * kSideMargin;
  const int columns = std::min<int>(kMaxColumns, int(printout_->header.size()));
  const qreal amountWidth = columns > 2 ? (width - kNumberWidth - kDateWidth) / (columns - 2) : 0;
  qreal left = kSideMargin;
  for (int c = 0; c < kMaxColumns; ++c) {
    const qreal cellWidth = c >= columns ? 0 : c == 0 ? kNumberWidth : c == 1 ? kDateWidth : amountWidth;
    const Qt::Alignment alignment = printout_->amountColumns.value(c) || c == 0 ? Qt::AlignRight : Qt::AlignLeft;
    // The gap lies between a right-aligned column and the one after it.
    const QRectF box(left, 0, std::max<qreal>(0, cellWidth - kCellGap), 15);
    captions_[std::size_t(c)]->setBounds(box.translated(0, 3));
    captions_[std::size_t(c)]->setAlignment(alignment);
    cells_[std::size_t(c)]->setBounds(box.translated(0, 2));
    cells_[std::size_t(c)]->setAlignment(alignment);
    left += cellWidth;
  }
  for (ReportShape* rule : {headerRule_, footerRule_}) {
    QRectF bounds = rule->bounds();
    bounds.setWidth(width);
    rule->setBounds(bounds);
  }
  pageNumber_->setBounds(QRectF(kSideMargin + width - 300, 12, 300, 14));
}

void ScheduleReport::writeTitle() {
  title_->setText(printout_->title);
  for (std::size_t k = 0; k < headingLines_.size(); ++k) {
    headingLines_[k]->setText(printout_->headingLines.value(qsizetype(k)));
  }
  titleBand_.setHeight(38 + 19 * qreal(printout_->headingLines.size()) + 12);
}

void ScheduleReport::writeHeader() {
  for (int c = 0; c < kMaxColumns; ++c) captions_[std::size_t(c)]->setText(printout_->header.value(c));
}

void ScheduleReport::nextLine(bool& moreData) {
  moreData = next_ < items_.size();
  if (!moreData) return;
  const Item item = items_[next_++];
  chartLine_ = item.chart;
  chart_->setBounds(QRectF());
  if (item.chart) return layOutChart();
  using Line = SchedulePrintout::Line;
  const Line line = item.closing ? Line::Payment : printout_->lines.value(item.index);
  const QStringList cells = item.closing ? QStringList() : printout_->rows.value(item.index);
  for (int c = 0; c < kMaxColumns; ++c) {
    cells_[std::size_t(c)]->setText(cells.value(c));
    cells_[std::size_t(c)]->setFont(kFont, 12, line != Line::Payment);
  }
  closingLine_->setText(item.closing ? printout_->closingLines.value(item.index) : QString());
  const bool firstClosing = item.closing && item.index == 0;
  // The rule above the totals; a rule of no width draws nothing.
  const qreal ruleWidth = line == Line::Total ? report.printer().pageSize().width() - 2 * kSideMargin : 0;
  totalRule_->setBounds(QRectF(kSideMargin, -2, ruleWidth, 4));
  detailBand_.setHeight(kRowHeight + (line == Line::YearTotal || firstClosing ? kYearGap : 0));
  closingLine_->setBounds(QRectF(kSideMargin, 2 + (firstClosing ? kYearGap : 0), 700, 15));
}

// As tall as the page leaves room for, but no taller than it is wide.
void ScheduleReport::layOutChart() {
  for (ReportLabel* cell : cells_) cell->setText({});
  closingLine_->setText({});
  totalRule_->setBounds(QRectF());
  const QSizeF page = report.printer().layoutSize();
  const QMarginsF margins = report.margins();
  const qreal width = page.width() - 2 * kSideMargin;
  const qreal room = page.height() - margins.top() - margins.bottom() - pageFooterBand_.height() - kYearGap;
  const qreal height = std::min(room, width);
  chart_->setRenderer(*printout_->chart);
  chart_->setBounds(QRectF(kSideMargin, 0, width, height));
  detailBand_.setHeight(room);
}

void ScheduleReport::runCounted(const SchedulePrintout& printout, const std::function<void()>& run) {
  struct Forget {
    const SchedulePrintout*& printout;
    ~Forget() { printout = nullptr; }
  } forget{printout_};
  printout_ = &printout;
  pageNumber_->setPageCount(1);
  report.prepare();
  pageNumber_->setPageCount(report.printer().pageCount());
  run();
}

void ScheduleReport::prepare(const SchedulePrintout& printout, const QPageSize& paper) {
  report.setPaper(paper);
  runCounted(printout, [this] { report.prepare(); });
}

void ScheduleReport::preview(const SchedulePrintout& printout) {
  report.setPaper(CurrentPrinter::get().pageLayout().pageSize());
  runCounted(printout, [this] { report.preview(); });
}

bool ScheduleReport::print(const SchedulePrintout& printout, QWidget* parent) {
  if (CurrentPrinter::needsFileName() && !CurrentPrinter::askFileName(parent)) return false;
  struct Release {
    ReportPrinter& printer;
    ~Release() { printer.clear(); }
  } release{report.printer()};
  prepare(printout, CurrentPrinter::get().pageLayout().pageSize());
  report.printer().print(CurrentPrinter::get());
  return true;
}
