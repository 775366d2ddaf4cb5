/*
 * Shows one report page on a grey desk with scroll bars and three ways to zoom. Nothing derived is
 * stored: Scale works out the factor from the mode, the page and the room, DeskSize adds the
 * margins, and PageRect places the sheet using the scroll bar values. Whatever changes the
 * printer, the zoom or the widget's size must therefore call UpdateScrollRanges, or the bars no
 * longer match what paintEvent draws.
 */
#include "reportpreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "reportprinter.h"

ReportPreview::ReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void ReportPreview::SetPrinter(ReportPrinter* printer) {
  printer_ = printer;
  UpdateScrollRanges();
  viewport()->update();
}

int ReportPreview::PageCount() const { return printer_ ? printer_->PageCount() : 0; }

void ReportPreview::SetPageNumber(int pageNumber) {
  // Page numbers count from 1; one outside the report is ignored and the current page stays.
  if (pageNumber < 1 || pageNumber > PageCount() || pageNumber == pageNumber_) return;
  pageNumber_ = pageNumber;
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

// Layout units are 1/96 inch, so 100 percent on a 120-dpi screen is 1.25 pixels per unit.
qreal ReportPreview::ActualSizeScale() const { return logicalDpiX() / 96.0; }

QSizeF ReportPreview::PageSize() const {
  // Without pages the desk keeps the proportions of a portrait A4 sheet.
  return printer_ ? printer_->PageSize() : QSizeF(794, 1123);
}

qreal ReportPreview::Scale() const {
  const QSizeF page = PageSize();
  // Measured as if no scroll bar were shown, so the scale does not depend on the bars it leads to.
  // The lower limit of 1 below keeps it positive in a tiny window.
  const QSize room = maximumViewportSize() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
  const qreal widthScale = std::max<qreal>(room.width(), 1) / page.width();
  switch (mode_) {
    case ZoomMode::WholePage:
      return std::min(widthScale, std::max<qreal>(room.height(), 1) / page.height());
    case ZoomMode::PageWidth: {
      // With a room of 800x600 and a page of 794x1123 the fitted page is about 1131 high, so a bar
      // of 16 is taken off and the scale becomes 784/794.
      if (page.height() * widthScale <= room.height()) return widthScale;
      // The vertical scroll bar that the fitted page needs takes its width.
      const int bar = verticalScrollBar()->sizeHint().width();
      return std::max<qreal>(room.width() - bar, 1) / page.width();
    }
    case ZoomMode::Fixed:
      break;
  }
  return percent_ / 100.0 * ActualSizeScale();
}

int ReportPreview::Zoom() const { return qRound(Scale() / ActualSizeScale() * 100); }

void ReportPreview::SetZoom(int percent) {
  mode_ = ZoomMode::Fixed;
  percent_ = std::clamp(percent, 1, 1000);
  UpdateScrollRanges();
  viewport()->update();
}

void ReportPreview::ZoomToFit() {
  mode_ = ZoomMode::WholePage;
  UpdateScrollRanges();
  viewport()->update();
}

void ReportPreview::ZoomToWidth() {
  mode_ = ZoomMode::PageWidth;
  UpdateScrollRanges();
  viewport()->update();
}

QSize ReportPreview::DeskSize() const {
  const QSizeF page = PageSize() * Scale();
  return QSize(qRound(page.width()) + 2 * kDeskMargin, qRound(page.height()) + 2 * kDeskMargin);
}

void ReportPreview::UpdateScrollRanges() {
  // Decided on the room without scroll bars, so that a bar left over from
  // the previous zoom does not keep itself in place.
  const QSize desk = DeskSize();
  const QSize room = maximumViewportSize();
  const int barWidth = verticalScrollBar()->sizeHint().width();
  const int barHeight = horizontalScrollBar()->sizeHint().height();
  bool horizontal = desk.width() > room.width();
  // Each bar takes room from the other: in a room of 400x300 with bars of 16, a desk of 410x290
  // needs the horizontal bar, which leaves 284 and so calls for the vertical one too.
  bool vertical = desk.height() > room.height() || (horizontal && desk.height() > room.height() - barHeight);
  horizontal = horizontal || (vertical && desk.width() > room.width() - barWidth);
  const QSize view(room.width() - (vertical ? barWidth : 0), room.height() - (horizontal ? barHeight : 0));
  horizontalScrollBar()->setRange(0, std::max(0, desk.width() - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, desk.height() - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

QRect ReportPreview::PageRect() const {
  const QSize page = DeskSize() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
  const QSize view = viewport()->size();
  // A page narrower or lower than the view sits in its middle.
  const int left = std::max(kDeskMargin, (view.width() - page.width()) / 2);
  const int top = std::max(kDeskMargin, (view.height() - page.height()) / 2);
  return QRect(left - horizontalScrollBar()->value(), top - verticalScrollBar()->value(), page.width(),
               page.height());
}

void ReportPreview::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
  const QRect page = PageRect();
  painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));
  painter.fillRect(page, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(page.adjusted(0, 0, -1, -1));
  // Without a printer the count is 0, so page 1 stops here with a blank sheet before printer_ is
  // used.
  if (pageNumber_ > PageCount()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(page);
  painter.translate(page.topLeft());
  printer_->PaintPage(painter, pageNumber_ - 1, Scale(), Scale());
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Showing or hiding a bar resizes the viewport and leads back here; the ranges come out the same
  // the second time, so this settles.
  UpdateScrollRanges();
}

// Left to the parent, so the scroll area does not use up the arrow and page keys.
void ReportPreview::keyPressEvent(QKeyEvent* event) { event->ignore(); }

// PageRect reads the bar values when painting, so a full repaint replaces moving the old pixels.
void ReportPreview::scrollContentsBy(int, int) { viewport()->update(); }
