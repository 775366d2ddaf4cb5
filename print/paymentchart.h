// SPDX-License-Identifier: MIT
#pragma once
// The one-page payment chart: a title naming what the table holds, a page
// header with the inputs that stay fixed in the mode, the twelve grid rows
// as boxed table lines, and a footer with the disclaimer and the time of
// printing. It is never shown itself: a print request hands its page to
// the preview its caller gives.

#include <QPageSize>
#include <array>

#include "bandreport.h"
#include "reportdatetime.h"
#include "reportlabel.h"
#include "reportshape.h"

class PaymentChartSource;

class PaymentChart {
 public:
  PaymentChart();
  PaymentChart(const PaymentChart&) = delete;
  PaymentChart& operator=(const PaymentChart&) = delete;

  // The print request: a preview run on the current printer's paper that
  // returns when `show` does.
  void preview(const PaymentChartSource& source, const BandReport::ShowPages& show);
  // Generates the pages into report.printer() without showing them.
  void prepare(const PaymentChartSource& source, const QPageSize& paper);

  // The report's handlers during a run.
  void startRun(bool& printReport);
  void writeTitle(ReportBand& band, bool& printBand);
  void writePageHeader(ReportBand& band, bool& printBand);
  void nextTableLine(bool& moreData);

  BandReport report;
  ReportBand& titleBand;
  ReportBand& pageHeaderBand;
  ReportBand& detailBand;
  ReportBand& pageFooterBand;

  ReportLabel* titleLabel;
  ReportLabel* rowOneCaption;
  ReportLabel* rowTwoCaption;
  ReportLabel* rowThreeCaption;
  ReportLabel* rowOneValue;
  ReportLabel* rowTwoValue;
  ReportLabel* rowThreeValue;
  ReportDateTime* printedAt;

  const std::array<ReportLabel*, 8>& columnLabels() const { return columns_; }

 private:
  void buildTitle();
  void buildPageHeader();
  void buildDetail();
  void buildPageFooter();
  void runWith(const PaymentChartSource& source, const std::function<void()>& run);

  // The detail line's labels, in grid column order.
  std::array<ReportLabel*, 8> columns_{};
  const PaymentChartSource* source_ = nullptr;
  // The next grid row to print.
  int row_ = 0;
};
