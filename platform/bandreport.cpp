/*
 * Lays out a report from bands and records each page as a QPicture that goes to the printer.
 * Prepare resets the printer, lets a callback cancel, and then has a Run pull detail lines from
 * the data callback until it reports no more. Bands stack downwards from the top margin while the
 * footer keeps a fixed place at the bottom. There is at most one band of each kind, and a missing
 * one is skipped.
 */
#include "bandreport.h"

#include <QPainter>
#include <QPicture>
#include <optional>

// The page being laid out and the position of the next band on it.
class BandReport::Run {
 public:
  Run(BandReport& report, const QDateTime& moment) : report_(report) { run_.moment = moment; }

  // Even without data this yields one page, with its title, header and footer.
  void Generate() {
    StartPage();
    while (NextLine()) PrintDetail();
    FinishPage();
  }

 private:
  bool NextLine() {
    // Starting from false ends the report when no callback is set or it leaves the flag alone.
    bool moreData = false;
    if (report_.needData_) report_.needData_(moreData);
    return moreData;
  }

  qreal FooterTop() const {
    const qreal bottom = report_.printer_.PageSize().height() - report_.margins_.bottom();
    ReportBand* footer = report_.Band(ReportBand::Kind::PageFooter);
    return footer ? bottom - footer->Height() : bottom;
  }

  void StartPage() {
    picture_.emplace();
    painter_.begin(&*picture_);
    top_ = report_.margins_.top();
    if (run_.pageNumber == 1) PrintBand(ReportBand::Kind::Title);
    PrintBand(ReportBand::Kind::PageHeader);
  }

  void FinishPage() {
    ReportBand* footer = report_.Band(ReportBand::Kind::PageFooter);
    if (footer && footer->BeforePrint()) footer->Paint(painter_, FooterTop(), run_);
    // Recording must end before the picture is handed over and destroyed.
    painter_.end();
    report_.printer_.AddPage(*picture_);
    picture_.reset();
  }

  void PrintBand(ReportBand::Kind kind) {
    ReportBand* band = report_.Band(kind);
    if (!band || !band->BeforePrint()) return;
    band->Paint(painter_, top_, run_);
    top_ += band->Height();
  }

  void PrintDetail() {
    ReportBand* detail = report_.Band(ReportBand::Kind::Detail);
    if (!detail || !detail->BeforePrint()) return;
    // A line that does not fit above the footer starts a new page, unless
    // the page has no detail line yet (it would not fit on any page).
    if (top_ + detail->Height() > FooterTop() && linesOnPage_ > 0) {
      // The old page's footer is painted before the number goes up, and the new page starts after
      // it, so the header sees the new number and the title is not repeated.
      FinishPage();
      ++run_.pageNumber;
      linesOnPage_ = 0;
      StartPage();
    }
    detail->Paint(painter_, top_, run_);
    top_ += detail->Height();
    ++linesOnPage_;
  }

  BandReport& report_;
  ReportRun run_;
  // Declared before the painter so that it is destroyed after it, even if an exception interrupts
  // a page.
  std::optional<QPicture> picture_;
  QPainter painter_;
  qreal top_ = 0;
  int linesOnPage_ = 0;
};

BandReport::BandReport() : clock_([] { return QDateTime::currentDateTime(); }) {}

ReportBand& BandReport::CreateBand(ReportBand::Kind kind, qreal height) {
  auto& slot = bands_[kind];
  // Creating a kind again destroys the earlier band, so references to that one become invalid.
  slot = std::make_unique<ReportBand>(kind, height);
  return *slot;
}

ReportBand* BandReport::Band(ReportBand::Kind kind) const {
  const auto found = bands_.find(kind);
  return found == bands_.end() ? nullptr : found->second.get();
}

bool BandReport::Prepare() {
  printer_.Clear();
  printer_.SetPageLayout(paper_, orientation_);
  bool printReport = true;
  if (beforePrint_) beforePrint_(printReport);
  if (!printReport) return false;
  Run(*this, clock_()).Generate();
  return true;
}

void BandReport::Preview() {
  // Clears the pages on every way out, including a cancelled or throwing Prepare.
  struct Release {
    ReportPrinter& printer;
    ~Release() { printer.Clear(); }
  } release{printer_};
  if (Prepare()) printer_.Preview();
}
