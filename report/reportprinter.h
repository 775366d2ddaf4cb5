// SPDX-License-Identifier: MIT
#pragma once
// The pages of one report run, held as device-independent pictures laid out
// in 1/96 inch, until they have been previewed and printed. Whoever asks for
// a preview run says where its pages are shown (BandReport::preview).

#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;

class ReportPrinter {
 public:
  // Lays the held pages out again, in the same number.
  using Refresh = std::function<void()>;
  static constexpr qreal kUnitsPerInch = 96;

  int pageCount() const { return int(pages_.size()); }
  // index is 0-based.
  const QPicture& page(int index) const { return pages_.at(std::size_t(index)); }

  // Paper and orientation the pages were laid out for. A paper smaller than
  // minimumLayout (in layout units) in either direction is laid out as a
  // larger sheet of its proportions, and the pages are scaled down to it
  // when they are drawn: a report that needs a page of that size keeps to
  // one page and stays whole on any paper.
  void setPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation,
                     const QSizeF& minimumLayout = QSizeF());
  QPageSize paper() const { return paper_; }
  QPageLayout::Orientation orientation() const { return orientation_; }
  // The oriented paper size in layout units.
  QSizeF pageSize() const;
  // The sheet the pages are laid out on: the paper, or the paper enlarged
  // by layoutScale() where it is smaller than the minimum.
  QSizeF layoutSize() const { return pageSize() * layoutScale_; }
  qreal layoutScale() const { return layoutScale_; }

  void addPage(const QPicture& page) { pages_.push_back(page); }
  void clear() { pages_.clear(); }

  // Draws page index (0-based) onto the paper with the painter's origin at
  // its top left, scaled by devicePerUnit device pixels per layout unit of
  // the paper.
  void paintPage(QPainter& painter, int index, qreal devicePerUnitX, qreal devicePerUnitY) const;

  // Set while pages are previewed: print() first lays them out again, so
  // that the time they show is the time of printing. Empty to forget it.
  void setRefresh(Refresh refresh) { refresh_ = std::move(refresh); }

  // 1-based and inclusive, as the print dialog sets it; 0 for no bound.
  struct PageRange {
    int from;
    int to;
  };

  // Prints the held pages on printer, each from the paper's top left, in the
  // held orientation and on the printer's own paper; the printer's own
  // orientation and margins are back as they were afterwards. Where the
  // printer does not make copies itself, the pages go out copyCount()
  // times, collated or page by page as the printer is set; with the
  // printer's page order LastPageFirst each copy goes out from its last
  // page, and with a page range only the pages in it (the application has to
  // do both, not the printer). Throws std::runtime_error when the range
  // takes in no page, when the printer cannot be started or a page cannot
  // be added.
  void print(QPrinter& printer) const;

  // Why print() would print no page on printer (its page range lies past
  // the last page), in the user's language; empty when it would print.
  QString rangeProblem(const QPrinter& printer) const;

  // The order of pages (0-based) for copies of the pages of pageCount in range.
  static std::vector<int> printOrder(int pageCount, int copies, bool collate, bool lastPageFirst = false,
                                     PageRange range = {0, 0});

 private:
  std::vector<int> printOrder(const QPrinter& printer) const;

  std::vector<QPicture> pages_;
  QPageSize paper_{QPageSize::A4};
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
  qreal layoutScale_ = 1;
  Refresh refresh_;
};
