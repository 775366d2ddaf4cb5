// SPDX-License-Identifier: MIT
#include "reportprinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

// Turns held pictures into paper output: a page order is worked out, then each picture is scaled
// onto the device. The paper, orientation and layout scale set here feed the page size and the
// drawing scale. Printing refreshes the pages first, then works out their order, and only then
// starts the printer. Failures leave as exceptions, with the printer's setup put back on the way
// out.
void ReportPrinter::setPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation,
                                  const QSizeF& minimumLayout) {
  paper_ = paper;
  orientation_ = orientation;
  const QSizeF size = pageSize();
  layoutScale_ = 1;
  if (size.width() > 0 && size.height() > 0) {
    // Paper of 768 x 960 units with a minimum of 960 x 960 gives max(1, 1.25, 1) = 1.25. The
    // default minimumLayout is an invalid size of -1 x -1, so its ratios are negative and 1 wins.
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
  // At 600 dpi a picture recorded at 96 dpi is already played 6.25 times larger, so a wanted 6.25
  // leaves a factor of 1, or 0.8 with a layout scale of 1.25.
  painter.scale(devicePerUnitX / playedX / layoutScale_, devicePerUnitY / playedY / layoutScale_);
  painter.drawPicture(QPointF(0, 0), picture);
  painter.restore();
}

std::vector<int> ReportPrinter::printOrder(int pageCount, int copies, bool collate, bool lastPageFirst,
                                           PageRange range) {
  const int first = range.from > 0 ? range.from - 1 : 0;
  const int last = range.to > 0 ? std::min(range.to, pageCount) - 1 : pageCount - 1;
  // With 5 pages, a range of 4 to 9 gives 2 pages; 7 to 9 gives -1, held to 0, so the order comes
  // back empty.
  const int pages = std::max(0, last - first + 1);
  std::vector<int> order;
  copies = std::max(copies, 1);
  // Two copies of three pages go out as 0 1 2 0 1 2 collated, and as 0 0 1 1 2 2 otherwise.
  for (int outer = 0; outer < (collate ? copies : pages); ++outer) {
    for (int inner = 0; inner < (collate ? pages : copies); ++inner) {
      const int page = collate ? inner : outer;
      order.push_back(lastPageFirst ? last - page : first + page);
    }
  }
  return order;
}

std::vector<int> ReportPrinter::printOrder(const QPrinter& printer) const {
  PageRange range{0, 0};
  if (printer.printRange() == QPrinter::PageRange) range = {printer.fromPage(), printer.toPage()};
  // A printer that repeats pages itself gets each page once, or the copies would multiply.
  const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
  const bool lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
  return printOrder(pageCount(), copies, printer.collateCopies(), lastPageFirst, range);
}

QString ReportPrinter::rangeProblem(const QPrinter& printer) const {
  if (!printOrder(printer).empty()) return {};
  const auto text = [&](const char* source) {
    return QCoreApplication::translate("ReportPrinter", source).arg(printer.fromPage()).arg(printer.toPage());
  };
  if (pageCount() == 1) {
    return text(
        QT_TRANSLATE_NOOP("ReportPrinter", "Print Setup asks for pages %1 to %2, but the printout has only 1 page."));
  }
  return text(QT_TRANSLATE_NOOP("ReportPrinter",
                                "Print Setup asks for pages %1 to %2, but the printout has only %3 pages."))
      .arg(pageCount());
}

void ReportPrinter::print(QPrinter& printer) const {
  if (refresh_) refresh_();
  const std::vector<int> order = printOrder(printer);
  // Checked before the printer starts, so that no empty file is written.
  if (order.empty()) throw std::runtime_error(rangeProblem(printer).toStdString());
  // The orientation and the full-page drawing are this job's; the printer
  // keeps the setup the user chose for the next one.
  struct Restore {
    QPrinter& printer;
    QPageLayout layout = printer.pageLayout();
    bool fullPage = printer.fullPage();
    // Runs on a throw as well. The painter is declared later, so it is destroyed before the layout
    // is put back.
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
  bool first = true;
  for (const int page : order) {
    if (!first && !printer.newPage()) throw std::runtime_error("The printer could not start a new page.");
    first = false;
    paintPage(painter, page, scaleX, scaleY);
  }
  // Ended explicitly because the painter's destructor could not report a failure.
  if (!painter.end()) throw std::runtime_error("The printer could not finish the document.");
}
