// SPDX-License-Identifier: MIT
#pragma once
// One printable element of a report band: a label, a shape or a field. The
// bounds are in layout units of 1/96 inch, relative to the band's top left.

#include <QDateTime>
#include <QRectF>

class QPainter;

// What a run knows when it draws an item.
struct ReportRun {
  QDateTime moment;  // the moment the run started, shown by date-time fields
  int pageNumber = 1;
};

class ReportItem {
 public:
  explicit ReportItem(const QRectF& bounds) : bounds_(bounds) {}
  virtual ~ReportItem() = default;
  ReportItem(const ReportItem&) = delete;
  ReportItem& operator=(const ReportItem&) = delete;

  QRectF bounds() const { return bounds_; }
  void setBounds(const QRectF& bounds) { bounds_ = bounds; }

  // The painter's origin is the band's top left, in layout units.
  virtual void paint(QPainter& painter, const ReportRun& run) const = 0;

 private:
  QRectF bounds_;
};
