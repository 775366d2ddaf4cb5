#include "reportprinter.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

namespace {

ReportPrinter::PreviewHook& installedHook() {
  static ReportPrinter::PreviewHook hook;
  return hook;
}

}  // namespace

ReportPrinter::PreviewHook ReportPrinter::setPreviewHook(PreviewHook hook) {
  PreviewHook previous = std::move(installedHook());
  installedHook() = std::move(hook);
  return previous;
}

void ReportPrinter::setPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation) {
  paper_ = paper;
  orientation_ = orientation;
}

QSizeF ReportPrinter::pageSize() const {
  QSizeF size = paper_.size(QPageSize::Inch) * kUnitsPerInch;
  if (orientation_ == QPageLayout::Landscape) size.transpose();
  return size;
}

void ReportPrinter::preview() {
  if (installedHook()) installedHook()(*this);
}

void ReportPrinter::paintPage(QPainter& painter, int index, qreal devicePerUnitX, qreal devicePerUnitY) const {
  const QPicture& picture = page(index);
  // Playing a picture scales it from the resolution it was recorded at to
  // the device's by itself; only the rest of the way is ours.
  const qreal playedX = qreal(painter.device()->logicalDpiX()) / picture.logicalDpiX();
  const qreal playedY = qreal(painter.device()->logicalDpiY()) / picture.logicalDpiY();
  painter.save();
  painter.scale(devicePerUnitX / playedX, devicePerUnitY / playedY);
  painter.drawPicture(QPointF(0, 0), picture);
  painter.restore();
}

void ReportPrinter::print(QPrinter& printer) const {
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
  for (int i = 0; i < pageCount(); ++i) {
    if (i > 0 && !printer.newPage()) throw std::runtime_error("The printer could not start a new page.");
    paintPage(painter, i, scaleX, scaleY);
  }
  if (!painter.end()) throw std::runtime_error("The printer could not finish the document.");
}
