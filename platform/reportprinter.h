#pragma once
// The pages of one report run, held as device-independent pictures laid out
// in 1/96 inch, until they have been previewed and printed. The preview hook
// is one for the whole program: the main window installs it at start-up,
// before any report exists.

#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QSizeF>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;

class ReportPrinter {
 public:
  using PreviewHook = std::function<void(ReportPrinter& printer)>;
  static constexpr qreal kUnitsPerInch = 96;

  // Installs the hook that shows generated pages and returns the previous
  // one; an empty hook leaves generated pages unshown.
  static PreviewHook SetPreviewHook(PreviewHook hook);

  int PageCount() const { return int(pages_.size()); }
  // index is 0-based.
  const QPicture& Page(int index) const { return pages_.at(std::size_t(index)); }

  // Paper and orientation the pages were laid out for.
  void SetPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation);
  QPageSize Paper() const { return paper_; }
  QPageLayout::Orientation Orientation() const { return orientation_; }
  // The oriented paper size in layout units.
  QSizeF PageSize() const;

  void AddPage(const QPicture& page) { pages_.push_back(page); }
  void Clear() { pages_.clear(); }

  // Draws page index (0-based) with the painter's origin at the paper's top
  // left, scaled by devicePerUnit device pixels per layout unit.
  void PaintPage(QPainter& painter, int index, qreal devicePerUnitX, qreal devicePerUnitY) const;

  // Calls the preview hook with these pages.
  void Preview();

  // Prints every held page on printer, each from the paper's top left, in the
  // held orientation and on the printer's own paper; the printer's own
  // orientation and margins are back as they were afterwards. Throws
  // std::runtime_error when the printer cannot be started or a page cannot
  // be added.
  void Print(QPrinter& printer) const;

 private:
  std::vector<QPicture> pages_;
  QPageSize paper_{QPageSize::A4};
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
};
