// SPDX-License-Identifier: MIT
#pragma once
// The printed payment schedule: the title and the four values on the first
// page, the column captions at the top of every page, a line for each row
// of the table, the totals after the table, and "Page n of m" with the time
// of printing at the foot of every page. The columns are as wide as their
// widest texts; paper too narrow for them gets the pages of a wider sheet
// scaled down, as the chart does. A year's subtotal stays on the page of
// the payment before it.

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <array>
#include <vector>

#include "bandreport.h"
#include "scheduleprintout.h"

class ChartItem;
class PageNumberLabel;
class QWidget;
class ReportDateTime;
class ReportLabel;
class ReportShape;

class ScheduleReport {
  Q_DECLARE_TR_FUNCTIONS(ScheduleReport)

 public:
  static constexpr int kMaxColumns = 7;
  // What a PDF of the schedule is first offered as.
  static inline const QString kFileName = QStringLiteral("schedule.pdf");

  ScheduleReport();
  ScheduleReport(const ScheduleReport&) = delete;
  ScheduleReport& operator=(const ScheduleReport&) = delete;

  // Generates the pages into report.printer(), counted so that every page
  // knows how many there are.
  void prepare(const SchedulePrintout& printout, const QPageSize& paper,
               QPageLayout::Orientation orientation = QPageLayout::Portrait);
  // The pages on the current printer's paper and orientation, handed to `show` (the
  // preview window); printing from there lays them out again first, so that
  // they show the time of printing.
  void preview(const SchedulePrintout& printout, const std::function<void(ReportPrinter& pages)>& show);
  // The pages on the current printer; a PDF printer asks for its file
  // first. False when that question was cancelled. Throws what the printer
  // throws, and std::runtime_error when the printer's page range takes in
  // no page.
  bool print(const SchedulePrintout& printout, QWidget* parent);

  BandReport report;

 private:
  // One line of the detail band: a table row (with the subtotal after it,
  // when there is one) or a closing line.
  struct Item {
    bool closing = false;
    int index = 0;
    bool withSubtotal = false;
    bool chart = false;
  };

  void buildTitle();
  void buildPageHeader();
  void buildDetail();
  void buildPageFooter();
  void startRun();
  // The width each column needs, in layout units.
  std::vector<qreal> columnNeeds() const;
  // The columns' widths on a line `width` wide, or at their narrowest.
  std::vector<qreal> columnWidths(qreal width) const;
  qreal minimumPageWidth() const;
  void layOutColumns();
  void writeRow(std::array<ReportLabel*, kMaxColumns>& cells, int row);
  void writeTitle();
  void writeHeader();
  void nextLine(bool& moreData);
  // The chart fills a page of its own, without the column captions.
  void layOutChart();
  // Two runs: the first counts the pages for the second.
  void runCounted(const SchedulePrintout& printout, const std::function<void()>& run);

  ReportBand& titleBand_;
  ReportBand& pageHeaderBand_;
  ReportBand& detailBand_;
  ReportBand& pageFooterBand_;
  ReportLabel* title_ = nullptr;
  // The values, the terms, the extra payment and the first payment.
  std::array<ReportLabel*, 4> headingLines_{};
  std::array<ReportLabel*, kMaxColumns> captions_{};
  std::array<ReportLabel*, kMaxColumns> cells_{};
  std::array<ReportLabel*, kMaxColumns> subtotalCells_{};
  ReportLabel* closingLine_ = nullptr;
  ChartItem* chart_ = nullptr;
  bool chartLine_ = false;
  ReportShape* headerRule_ = nullptr;
  ReportShape* footerRule_ = nullptr;
  ReportShape* totalRule_ = nullptr;
  PageNumberLabel* pageNumber_ = nullptr;
  ReportDateTime* printedAt_ = nullptr;

  const SchedulePrintout* printout_ = nullptr;
  std::vector<qreal> widths_;
  std::vector<Item> items_;
  std::size_t next_ = 0;
};
