// SPDX-License-Identifier: MIT
#pragma once
// A report of bands: a title on the first page, a page header and footer on
// every page, and a detail band laid out once for every line the need-data
// event announces. A run generates all pages into the report printer.

#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <map>
#include <memory>

#include "reportband.h"
#include "reportprinter.h"

class BandReport {
 public:
  // Called before anything is laid out; clearing printReport cancels the run.
  using BeforePrintHandler = std::function<void(bool& printReport)>;
  // Asked before every detail line; the first false ends the data.
  using NeedDataHandler = std::function<void(bool& moreData)>;
  using Clock = std::function<QDateTime()>;
  // Shows the pages of a preview run; returns when they are no longer shown.
  using ShowPages = std::function<void(ReportPrinter& pages)>;

  BandReport();
  BandReport(const BandReport&) = delete;
  BandReport& operator=(const BandReport&) = delete;

  // Creates the band of that kind, replacing an earlier one.
  ReportBand& createBand(ReportBand::Kind kind, qreal height);
  ReportBand* band(ReportBand::Kind kind) const;

  void setBeforePrint(BeforePrintHandler handler) { beforePrint_ = std::move(handler); }
  void setNeedData(NeedDataHandler handler) { needData_ = std::move(handler); }

  void setPaper(const QPageSize& paper) { paper_ = paper; }
  void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
  // Page margins in layout units.
  void setMargins(const QMarginsF& margins) { margins_ = margins; }
  // The sheet the report needs, in layout units; smaller paper is laid out
  // as a larger sheet of its proportions and scaled down (ReportPrinter).
  void setMinimumPageSize(const QSizeF& size) { minimumPageSize_ = size; }
  QMarginsF margins() const { return margins_; }
  // The moment a run prints; the current time unless replaced.
  void setClock(Clock clock) { clock_ = std::move(clock); }

  ReportPrinter& printer() { return printer_; }

  // Generates the pages into printer(), replacing what it held. False when
  // the BeforePrint handler cancelled the run (no pages then).
  bool prepare();
  // A preview run: prepares, hands the pages to `show` and releases them
  // when it returns, also when it throws.
  void preview(const ShowPages& show);

 private:
  class Run;

  std::map<ReportBand::Kind, std::unique_ptr<ReportBand>> bands_;
  BeforePrintHandler beforePrint_;
  NeedDataHandler needData_;
  QPageSize paper_{QPageSize::A4};
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
  QMarginsF margins_{0, 38, 0, 38};
  QSizeF minimumPageSize_;
  Clock clock_;
  ReportPrinter printer_;
};
