// SPDX-License-Identifier: MIT
#include "reportprinter.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

void ReportPrinter::setPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation,
                                  const QSizeF& minimumLayout) {
  paper_ = paper;
  orientation_ = orientation;
  const QSizeF size = pageSize();
  layoutScale_ = 1;
  if (size.width() > 0 && size.height() > 0) {
    layoutScale_ = std::max({qreal(1), minimumLayout.width() / size.width(), minimumLayout.height() / size.height()});
  }
}

QSizeF ReportPrinter::pageSize() const {
  QSizeF size = paper_.size(QPageSize::Inch) * kUnitsPerInch;
  if (orientation_ == QPageLayout::Landscape) size.transpose();
  return size;
}

void ReportPrinter::paintPage(QPainter& painter, int index, qreal devicePerUnitX, qreal devicePerUnitY) const {
  const QPicture& picture = page(index);
  // Playing a picture scales it from the resolution it was recorded at to
  // the device's by itself; only the rest of the way is ours.
  const qreal playedX = qreal(painter.device()->logicalDpiX()) / picture.logicalDpiX();
  const qreal playedY = qreal(painter.device()->logicalDpiY()) / picture.logicalDpiY();
  painter.save();
  painter.scale(devicePerUnitX / playedX / layoutScale_, devicePerUnitY / playedY / layoutScale_);
  painter.drawPicture(QPointF(0, 0), picture);
  painter.restore();
}

std::vector<int> ReportPrinter::printOrder(int pageCount, int copies, bool collate, bool lastPageFirst) {
  std::vector<int> order;
  copies = std::max(copies, 1);
  for (int outer = 0; outer < (collate ? copies : pageCount); ++outer) {
    for (int inner = 0; inner < (collate ? pageCount : copies); ++inner) {
      const int page = collate ? inner : outer;
      order.push_back(lastPageFirst ? pageCount - 1 - page : page);
    }
  }
  return order;
}

void ReportPrinter::print(QPrinter& printer) const {
  if (refresh_) refresh_();
  // The orientation and the full-page drawing are this job's; the printer
  // keeps the setup the user chose for the next one.
  struct Restore {
    QPrinter& printer;
    QPageLayout layout = printer.pageLayout();
    bool fullPage = printer.fullPage();
    ~Restore() {
      printer.setFullPage(fullPage);
      printer.setPageLayout(layout);
    }
  } restore{printer};
  printer.setFullPage(true);
  printer.setPageOrientation(orientation_);
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be started.");
  const qreal scaleX = printer.logicalDpiX() / kUnitsPerInch;
  const qreal scaleY = printer.logicalDpiY() / kUnitsPerInch;
  const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
  bool first = true;
  const bool lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
  for (const int page : printOrder(pageCount(), copies, printer.collateCopies(), lastPageFirst)) {
    if (!first && !printer.newPage()) throw std::runtime_error("The printer could not start a new page.");
    first = false;
    paintPage(painter, page, scaleX, scaleY);
  }
  if (!painter.end()) throw std::runtime_error("The printer could not finish the document.");
}
