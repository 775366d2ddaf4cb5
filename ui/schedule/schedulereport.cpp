// SPDX-License-Identifier: MIT
#include "schedulereport.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "busycursor.h"
#include "chartitem.h"
#include "currentprinter.h"
#include "pagenumberlabel.h"
#include "reportdatetime.h"
#include "reportlabel.h"
#include "reportshape.h"

namespace {

// Turns a filled-in schedule printout into report pages, using one set of labels, rules and a
// chart that is built once and rewritten for each line. Every public way in ends up in runCounted,
// which sets printout_, sizes the sheet and lays the pages out twice. Each layout begins in
// startRun, which lists the lines to print and places the columns; nextLine then takes one item at
// a time from that list and fills the detail band. The other methods read printout_, so nothing
// may lay the report out outside runCounted.
const QString kFont = QStringLiteral("Arial");

// Half an inch either side, in layout units of 1/96 inch.
constexpr qreal kSideMargin = 48;
constexpr qreal kNumberWidth = 60;
constexpr qreal kDateWidth = 84;
// Part of every column's width, and left blank at its right edge.
constexpr qreal kCellGap = 8;
// Also the distance between a payment and the subtotal that shares its band.
constexpr qreal kRowHeight = 17;
// Space after a year's subtotal, and before the closing lines.
constexpr qreal kYearGap = 7;

constexpr int kCellPixels = 12;

ReportLabel* addLabel(ReportBand& band, const QRectF& bounds, int pixelSize, bool bold = false) {
  auto* label = band.add<ReportLabel>(bounds);
  label->setFont(kFont, pixelSize, bold);
  return label;
}

// The same face and size as the cell labels, because the column widths are measured with it.
// Without hinting the measured advances are not rounded to a pixel grid, so they scale evenly.
QFont cellFont() {
  QFont font(kFont);
  font.setPixelSize(kCellPixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

// The bands are references into `report`, which the class declares before them and so constructs
// first. Both callbacks hold `this`, so the object has to stay where it was built.
ScheduleReport::ScheduleReport()
    : titleBand_(report.createBand(ReportBand::Kind::Title, 100)),
      pageHeaderBand_(report.createBand(ReportBand::Kind::PageHeader, 28)),
      detailBand_(report.createBand(ReportBand::Kind::Detail, kRowHeight)),
      pageFooterBand_(report.createBand(ReportBand::Kind::PageFooter, 34)) {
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

// The captions start without bounds, since their places depend on the printout; layOutColumns sets
// them. Whether the band is printed is asked each time, from the flag that nextLine sets for the
// line just fetched.
void ScheduleReport::buildPageHeader() {
  for (auto& caption : captions_) caption = addLabel(pageHeaderBand_, QRectF(), kCellPixels, true);
  headerRule_ = pageHeaderBand_.add<ReportShape>(ReportShape::Kind::HorizontalLine, QRectF(kSideMargin, 20, 0, 4), 1);
  pageHeaderBand_.setBeforePrint([this](ReportBand&, bool& printBand) { printBand = !chartLine_; });
}

// One band holds the parts for every kind of line: a row, its subtotal, a closing line, the rule
// and the chart. Whatever the current line does not use has to be emptied, or it would show what
// an earlier line left there.
void ScheduleReport::buildDetail() {
  for (auto& cell : cells_) cell = addLabel(detailBand_, QRectF(), kCellPixels);
  for (auto& cell : subtotalCells_) cell = addLabel(detailBand_, QRectF(), kCellPixels, true);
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

// Builds the list afresh for each layout, so the counting run and the final run go through the
// same lines. The printout must be set by then.
void ScheduleReport::startRun() {
  items_.clear();
  const auto lineOf = [this](int row) {
    // Past the last row this answers Total, so the look at row k + 1 never asks the printout for a
    // row it lacks and never finds a subtotal there.
    return row < printout_->rowCount ? printout_->line(row) : SchedulePrintout::Line::Total;
  };
  for (int k = 0; k < printout_->rowCount; ++k) {
    const bool withSubtotal =
        lineOf(k) == SchedulePrintout::Line::Payment && lineOf(k + 1) == SchedulePrintout::Line::YearTotal;
    items_.push_back({false, k, withSubtotal});
    // The subtotal is already part of this item. Rows Payment, Payment, YearTotal, Total become
    // three items: row 0, row 1 with its subtotal, and row 3.
    if (withSubtotal) ++k;
  }
  for (int k = 0; k < printout_->closingLines.size(); ++k) items_.push_back({true, k, false});
  if (printout_->chart) items_.push_back({false, 0, false, true});
  chartLine_ = false;
  next_ = 0;
  layOutColumns();
  writeTitle();
  writeHeader();
}

std::vector<qreal> ScheduleReport::columnNeeds() const {
  QFont bold = cellFont();
  bold.setBold(true);
  std::vector<qreal> needs;
  for (const SchedulePrintout::Column& column : printout_->columns) {
    // The caption is measured in bold, as it is printed, and a column is never narrower than it,
    // even where all its texts are short.
    const int caption = ColumnFit::textWidth({{column.caption, true}}, bold);
    needs.push_back(std::max(caption, ColumnFit::textWidth(column.samples, cellFont())) + kCellGap + 2);
  }
  return needs;
}

// The number and the date keep their design widths where their texts fit;
// the amounts share the rest of the width equally, each at least as wide
// as the widest needs. The sheet is sized from these same widths, so that
// the widest amount column fits however many share it.
std::vector<qreal> ScheduleReport::columnWidths(qreal width) const {
  // Columns beyond kMaxColumns have no labels and are left out.
  const int columns = std::min<int>(kMaxColumns, int(printout_->columns.size()));
  const std::vector<qreal> needs = columnNeeds();
  std::vector<qreal> widths(std::size_t(columns), 0);
  qreal fixed = 0;
  qreal widestShared = 0;
  for (int c = 0; c < columns; ++c) {
    const qreal need = needs[std::size_t(c)];
    if (c < 2) {
      widths[std::size_t(c)] = std::max(need, c == 0 ? kNumberWidth : kDateWidth);
      fixed += widths[std::size_t(c)];
    } else {
      widestShared = std::max(widestShared, need);
    }
  }
  const int shared = std::max(0, columns - 2);
  // With seven columns on a width of 700 and the first two at 60 and 84, the other five get (700 -
  // 144) / 5 = 111.2 each. If one of them needs 120, all five get 120 and the line grows to 744,
  // wider than was asked for.
  const qreal sharedWidth = shared > 0 ? std::max(widestShared, (width - fixed) / shared) : 0;
  for (int c = 2; c < columns; ++c) widths[std::size_t(c)] = sharedWidth;
  return widths;
}

// The narrowest sheet on which the columns, the title, the values above
// the table and the totals below it all fit between the side margins.
qreal ScheduleReport::minimumPageWidth() const {
  // A width of 0 leaves nothing to share out, so each amount column falls back to the widest need
  // and the sum is the narrowest table.
  const std::vector<qreal> widths = columnWidths(0);
  qreal content = std::accumulate(widths.begin(), widths.end(), qreal(0));
  const auto widen = [&content](const ReportLabel* label, const QString& text) {
    // Measured in each label's own font, rounded up and with 2 units to spare.
    content = std::max(content, std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text)) + 2);
  };
  widen(title_, printout_->title);
  for (std::size_t k = 0; k < headingLines_.size(); ++k)
    widen(headingLines_[k], printout_->headingLines.value(qsizetype(k)));
  for (const QString& line : printout_->closingLines) widen(closingLine_, line);
  return content + 2 * kSideMargin;
}

void ScheduleReport::layOutColumns() {
  const qreal width = report.printer().layoutSize().width() - 2 * kSideMargin;
  widths_ = columnWidths(width);
  const int columns = int(widths_.size());
  qreal left = kSideMargin;
  for (int c = 0; c < kMaxColumns; ++c) {
    // Labels without a column get no width; the box below is kept from going negative when the gap
    // is taken off.
    const qreal cellWidth = c < columns ? widths_[std::size_t(c)] : 0;
    const Qt::Alignment alignment = c < columns && printout_->columns[c].rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    // The gap lies between a right-aligned column and the one after it.
    const QRectF box(left, 0, std::max<qreal>(0, cellWidth - kCellGap), 15);
    captions_[std::size_t(c)]->setBounds(box.translated(0, 3));
    captions_[std::size_t(c)]->setAlignment(alignment);
    cells_[std::size_t(c)]->setBounds(box.translated(0, 2));
    cells_[std::size_t(c)]->setAlignment(alignment);
    // One row lower in the same band: the box runs from 19 to 34, the bottom of two rows of 17.
    subtotalCells_[std::size_t(c)]->setBounds(box.translated(0, 2 + kRowHeight));
    subtotalCells_[std::size_t(c)]->setAlignment(alignment);
    left += cellWidth;
  }
  // Rules and lines of text run across the whole width, never past it.
  for (ReportItem* item : std::initializer_list<ReportItem*>{headerRule_, footerRule_, title_, closingLine_}) {
    QRectF bounds = item->bounds();
    bounds.setWidth(width);
    item->setBounds(bounds);
  }
  for (ReportLabel* line : headingLines_) {
    QRectF bounds = line->bounds();
    bounds.setWidth(width);
    line->setBounds(bounds);
  }
  // Ends where the rules end: on a width of 700 it starts at 448 and reaches 748.
  pageNumber_->setBounds(QRectF(kSideMargin + width - 300, 12, 300, 14));
}

void ScheduleReport::writeTitle() {
  title_->setText(printout_->title);
  for (std::size_t k = 0; k < headingLines_.size(); ++k) {
    headingLines_[k]->setText(printout_->headingLines.value(qsizetype(k)));
  }
  // The band is only as tall as the lines given, four at most: two lines make 38 + 38 + 12 = 88.
  // Further heading lines are not printed.
  const auto shown = std::min(std::size_t(printout_->headingLines.size()), headingLines_.size());
  titleBand_.setHeight(38 + 19 * qreal(shown) + 12);
}

void ScheduleReport::writeHeader() {
  for (int c = 0; c < kMaxColumns; ++c) captions_[std::size_t(c)]->setText(printout_->columns.value(c).caption);
}

// A negative row empties the cells. The font is set every time because the same labels serve
// payments and, in bold, subtotals and totals.
void ScheduleReport::writeRow(std::array<ReportLabel*, kMaxColumns>& cells, int row) {
  const QStringList texts = row < 0 ? QStringList() : printout_->row(row);
  const bool bold = row >= 0 && printout_->line(row) != SchedulePrintout::Line::Payment;
  for (int c = 0; c < kMaxColumns; ++c) {
    cells[std::size_t(c)]->setText(texts.value(c));
    cells[std::size_t(c)]->setFont(kFont, kCellPixels, bold);
  }
}

// Called for each detail line; setting moreData to false ends the run. The flag for the chart is
// set here, before the line is laid out, so that a page header printed after this knows to stay
// away.
void ScheduleReport::nextLine(bool& moreData) {
  moreData = next_ < items_.size();
  if (!moreData) return;
  const Item item = items_[next_++];
  chartLine_ = item.chart;
  chart_->setBounds(QRectF());
  if (item.chart) return layOutChart();
  using Line = SchedulePrintout::Line;
  // A closing item's index counts closing lines, not table rows, so the printout must not be asked
  // for the kind of that row.
  const Line line = item.closing ? Line::Payment : printout_->line(item.index);
  writeRow(cells_, item.closing ? -1 : item.index);
  writeRow(subtotalCells_, item.withSubtotal ? item.index + 1 : -1);
  closingLine_->setText(item.closing ? printout_->closingLines.value(item.index) : QString());
  const bool firstClosing = item.closing && item.index == 0;
  // The rule above the totals; a rule of no width draws nothing.
  const qreal ruleWidth = line == Line::Total ? report.printer().layoutSize().width() - 2 * kSideMargin : 0;
  totalRule_->setBounds(QRectF(kSideMargin, -2, ruleWidth, 4));
  const qreal rows = item.withSubtotal ? 2 : 1;
  const bool gapAfter = item.withSubtotal || line == Line::YearTotal || firstClosing;
  // A plain payment takes 17, a payment with its subtotal 2 * 17 + 7 = 41. The first closing line
  // takes 24, and there the gap lies above the text, which is moved down by the same 7.
  detailBand_.setHeight(rows * kRowHeight + (gapAfter ? kYearGap : 0));
  closingLine_->setBounds(QRectF(kSideMargin, 2 + (firstClosing ? kYearGap : 0), closingLine_->bounds().width(), 15));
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
  // With a width of 720 and room for 930 the chart is 720 square, while the band still takes the
  // whole 930. On a sheet turned sideways the room is usually the smaller and sets the height.
  const qreal height = std::min(room, width);
  chart_->setRenderer(*printout_->chart);
  chart_->setBounds(QRectF(kSideMargin, 0, width, height));
  detailBand_.setHeight(room);
}

void ScheduleReport::runCounted(const SchedulePrintout& printout, const std::function<void()>& run) {
  // The printout belongs to the caller, so the pointer is dropped on every way out, exceptions
  // included.
  struct Forget {
    const SchedulePrintout*& printout;
    ~Forget() { printout = nullptr; }
  } forget{printout_};
  // Has to come before minimumPageWidth, which measures the printout's texts.
  printout_ = &printout;
  // Paper narrower than the columns is laid out as a wider sheet and
  // scaled down to it.
  report.setMinimumPageSize(QSizeF(minimumPageWidth(), 0));
  pageNumber_->setPageCount(1);
  report.prepare();
  pageNumber_->setPageCount(report.printer().pageCount());
  run();
}

void ScheduleReport::prepare(const SchedulePrintout& printout, const QPageSize& paper,
                             QPageLayout::Orientation orientation) {
  report.setPaper(paper);
  report.setOrientation(orientation);
  runCounted(printout, [this] { report.prepare(); });
}

// `show` must not return before the pages are done with: a refresh lays them out from the
// printout, which is held only while runCounted is running. Afterwards the refresh is removed and
// the pages are cleared, also when `show` throws.
void ScheduleReport::preview(const SchedulePrintout& printout, const std::function<void(ReportPrinter& pages)>& show) {
  const QPageLayout layout = CurrentPrinter::get().pageLayout();
  report.setPaper(layout.pageSize());
  report.setOrientation(layout.orientation());
  struct Release {
    ReportPrinter& printer;
    ~Release() {
      printer.setRefresh({});
      printer.clear();
    }
  } release{report.printer()};
  runCounted(printout, [&] {
    report.prepare();
    report.printer().setRefresh([this] { report.prepare(); });
    show(report.printer());
  });
}

// The pages are laid out first, because the page range can only be checked against a known number
// of them. They are cleared on success, on cancelling and on an exception alike.
bool ScheduleReport::print(const SchedulePrintout& printout, QWidget* parent) {
  struct Release {
    ReportPrinter& printer;
    ~Release() { printer.clear(); }
  } release{report.printer()};
  BusyCursor busy;
  const QPageLayout layout = CurrentPrinter::get().pageLayout();
  prepare(printout, layout.pageSize(), layout.orientation());
  // A page range past the end is told before a file is asked for.
  if (const QString problem = report.printer().rangeProblem(CurrentPrinter::get()); !problem.isEmpty())
    throw std::runtime_error(problem.toStdString());
  // The question for a file name waits for the user, so it gets the ordinary cursor; the busy one
  // comes back for the printing itself.
  busy.restore();
  if (!CurrentPrinter::settleFileName(parent, kFileName)) return false;
  BusyCursor printing;
  report.printer().print(CurrentPrinter::get());
  return true;
}
