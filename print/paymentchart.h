#pragma once
// The one-page payment chart: a title naming what the table holds, a page
// header with the inputs that stay fixed in the mode, the twelve grid rows
// as boxed table lines, and a footer with the disclaimer and the time of
// printing. It is never shown itself: a print request ends in the preview
// hook.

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
  // returns when the preview hook does.
  void preview(const PaymentChartSource& source);
  // Generates the pages into Rep.printer() without showing them.
  void prepare(const PaymentChartSource& source, const QPageSize& paper);

  // Report handlers, called by Rep during a run.
  void repBeforePrint(bool& printReport);
  void titleBeforePrint(ReportBand& band, bool& printBand);
  void pageHeaderBeforePrint(ReportBand& band, bool& printBand);
  void repNeedData(bool& moreData);

  BandReport Rep;
  ReportBand& Title;
  ReportBand& PageHeader;
  ReportBand& Detail;
  ReportBand& PageFooter;

  ReportLabel* titleLabel;
  ReportLabel* rowOneLabel;
  ReportLabel* rowTwoLabel;
  ReportLabel* rowThreeLabel;
  ReportLabel* lblOne;
  ReportLabel* lblTwo;
  ReportLabel* lblThree;
  ReportLabel* lblColumn1;
  ReportLabel* lblColumn2;
  ReportLabel* lblColumn3;
  ReportLabel* lblColumn4;
  ReportLabel* lblColumn5;
  ReportLabel* lblColumn6;
  ReportLabel* lblColumn7;
  ReportLabel* lblColumn8;
  ReportDateTime* QRDateTime;

 private:
  void buildTitle();
  void buildPageHeader();
  void buildDetail();
  void buildPageFooter();
  void runWith(const PaymentChartSource& source, const std::function<void()>& run);

  // lblColumn1 to lblColumn8, in grid column order.
  std::array<ReportLabel*, 8> columns_{};
  const PaymentChartSource* source_ = nullptr;
  // The next grid row to print.
  int row_ = 0;
};
