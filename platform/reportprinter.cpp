#include "reportprinter.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

namespace {

ReportPrinter::PreviewHook& Hook() {
  static ReportPrinter::PreviewHook hook;
  return hook;
}

}  // namespace

ReportPrinter::PreviewHook ReportPrinter::SetPreviewHook(PreviewHook hook) {
  PreviewHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void ReportPrinter::SetPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation) {
  paper_ = paper;
  orientation_ = orientation;
}

QSizeF ReportPrinter::PageSize() const {
  QSizeF size = paper_.size(QPageSize::Inch) * kUnitsPerInch;
  if (orientation_ == QPageLayout::Landscape) size.transpose();
  return size;
}

void ReportPrinter::Preview() {
  if (Hook()) Hook()(*this);
}

void ReportPrinter::PaintPage(QPainter& painter, int index, qreal devicePerUnitX, qreal devicePerUnitY) const {
  const QPicture& page = Page(index);
  // Playing a picture scales it from the resolution it was recorded at to
  // the device's by itself; only the rest of the way is ours.
  const qreal playedX = qreal(painter.device()->logicalDpiX()) / page.logicalDpiX();
  const qreal playedY = qreal(painter.device()->logicalDpiY()) / page.logicalDpiY();
  painter.save();
  painter.scale(devicePerUnitX / playedX, devicePerUnitY / playedY);
  painter.drawPicture(QPointF(0, 0), page);
  painter.restore();
}

void ReportPrinter::Print(QPrinter& printer) const {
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
  for (int i = 0; i < PageCount(); ++i) {
    if (i > 0 && !printer.newPage()) throw std::runtime_error("The printer could not start a new page.");
    PaintPage(painter, i, scaleX, scaleY);
  }
  if (!painter.end()) throw std::runtime_error("The printer could not finish the document.");
}
