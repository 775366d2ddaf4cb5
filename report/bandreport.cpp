// SPDX-License-Identifier: MIT
#include "bandreport.h"

#include <QPainter>
#include <QPicture>
#include <optional>

// The page being laid out and the position of the next band on it.
class BandReport::Run {
 public:
  Run(BandReport& report, const QDateTime& moment) : report_(report) { run_.moment = moment; }

  void generate() {
    startPage();
    while (nextLine()) printDetail();
    finishPage();
  }

 private:
  bool nextLine() {
    bool moreData = false;
    // The flag starts false for each line, so a missing handler, or one that leaves it alone, ends
    // the data; the report still gets one page with its title, header and footer.
    if (report_.needData_) report_.needData_(moreData);
    return moreData;
  }

  // With a layout height of 1000, a bottom margin of 38 and a footer of 40, details must end by
  // 922. The footer's room is kept even on a page where its handler skips it.
  qreal footerTop() const {
    const qreal bottom = report_.printer_.layoutSize().height() - report_.margins_.bottom();
    ReportBand* footer = report_.band(ReportBand::Kind::PageFooter);
    return footer ? bottom - footer->height() : bottom;
  }

  void startPage() {
    picture_.emplace();
    painter_.begin(&*picture_);
    top_ = report_.margins_.top();
    if (run_.pageNumber == 1) printBand(ReportBand::Kind::Title);
    printBand(ReportBand::Kind::PageHeader);
  }

  void finishPage() {
    ReportBand* footer = report_.band(ReportBand::Kind::PageFooter);
    if (footer && footer->beforePrint()) footer->paint(painter_, footerTop(), run_);
    // The recording must end before the picture is handed over.
    painter_.end();
    report_.printer_.addPage(*picture_);
    picture_.reset();
  }

  void printBand(ReportBand::Kind kind) {
    ReportBand* band = report_.band(kind);
    if (!band || !band->beforePrint()) return;
    band->paint(painter_, top_, run_);
    top_ += band->height();
  }

  void printDetail() {
    ReportBand* detail = report_.band(ReportBand::Kind::Detail);
    // The handler runs before the height is read, so it may resize the band for this line. It also
    // runs ahead of the footer and header handlers of a page break the line causes.
    if (!detail || !detail->beforePrint()) return;
    // A line that does not fit above the footer starts a new page, unless
    // the page has no detail line yet (it would not fit on any page).
    if (top_ + detail->height() > footerTop() && linesOnPage_ > 0) {
      // The old page is finished before the number goes up, so its footer still gets its own
      // number.
      finishPage();
      ++run_.pageNumber;
      linesOnPage_ = 0;
      startPage();
    }
    detail->paint(painter_, top_, run_);
    top_ += detail->height();
    ++linesOnPage_;
  }

  BandReport& report_;
  ReportRun run_;
  std::optional<QPicture> picture_;
  // Declared after the picture, so destroyed before it if a handler throws in mid-page.
  QPainter painter_;
  qreal top_ = 0;
  int linesOnPage_ = 0;
};

BandReport::BandReport() : clock_([] { return QDateTime::currentDateTime(); }) {}

ReportBand& BandReport::createBand(ReportBand::Kind kind, qreal height) {
  auto& slot = bands_[kind];
  // Replacing a band destroys the old one, with its items.
  slot = std::make_unique<ReportBand>(kind, height);
  return *slot;
}

ReportBand* BandReport::band(ReportBand::Kind kind) const {
  const auto found = bands_.find(kind);
  return found == bands_.end() ? nullptr : found->second.get();
}

bool BandReport::prepare() {
  printer_.clear();
  printer_.setPageLayout(paper_, orientation_, minimumPageSize_);
  bool printReport = true;
  if (beforePrint_) beforePrint_(printReport);
  if (!printReport) return false;
  // The clock is read once, so every page carries the same moment.
  Run(*this, clock_()).generate();
  return true;
}

void BandReport::preview(const ShowPages& show) {
  struct Release {
    ReportPrinter& printer;
    ~Release() { printer.clear(); }
  } release{printer_};
  if (prepare() && show) show(printer_);
}
