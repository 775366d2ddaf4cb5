// SPDX-License-Identifier: MIT
#include "reportpreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "reportprinter.h"

ReportPreview::ReportPreview(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole viewport itself, so a background fill beforehand would be wasted.
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
}

void ReportPreview::setPrinter(ReportPrinter* printer) {
  printer_ = printer;
  updateScrollRanges();
  viewport()->update();
}

// The 0 for a missing printer makes setPageNumber ignore every value and paintEvent stop before it
// uses printer_.
int ReportPreview::pageCount() const { return printer_ ? printer_->pageCount() : 0; }

void ReportPreview::setPageNumber(int pageNumber) {
  // Setting the current page again returns here too, which keeps the scroll position.
  if (pageNumber < 1 || pageNumber > pageCount() || pageNumber == pageNumber_) return;
  pageNumber_ = pageNumber;
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

// Layout units are 1/96 inch, so a screen of 120 dpi gives 1.25 pixels per unit.
qreal ReportPreview::actualSizeScale() const { return logicalDpiX() / 96.0; }

QSizeF ReportPreview::pageSize() const {
  // Without pages the desk keeps the proportions of a portrait A4 sheet.
  return printer_ ? printer_->pageSize() : QSizeF(794, 1123);
}

// Works from the viewport size without scroll bars, so the result does not depend on which bars
// are showing. The lower limit of 1 pixel keeps the scale positive in a tiny window. For a room of
// 800 by 600 and a page of 794 by 1123, WholePage takes the smaller of 1.008 and 0.534.
qreal ReportPreview::scale() const {
  const QSizeF page = pageSize();
  const QSize room = maximumViewportSize() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
  const qreal widthScale = std::max<qreal>(room.width(), 1) / page.width();
  switch (mode_) {
    case ZoomMode::WholePage: return std::min(widthScale, std::max<qreal>(room.height(), 1) / page.height());
    case ZoomMode::PageWidth: {
      if (page.height() * widthScale <= room.height()) return widthScale;
      // The vertical scroll bar that the fitted page needs takes its width.
      const int bar = verticalScrollBar()->sizeHint().width();
      return std::max<qreal>(room.width() - bar, 1) / page.width();
    }
    case ZoomMode::Fixed: break;
  }
  return percent_ / 100.0 * actualSizeScale();
}

int ReportPreview::zoom() const { return qRound(scale() / actualSizeScale() * 100); }

void ReportPreview::setZoom(int percent) {
  mode_ = ZoomMode::Fixed;
  percent_ = std::clamp(percent, 1, 1000);
  updateScrollRanges();
  viewport()->update();
}

void ReportPreview::zoomToFit() {
  mode_ = ZoomMode::WholePage;
  updateScrollRanges();
  viewport()->update();
}

void ReportPreview::zoomToWidth() {
  mode_ = ZoomMode::PageWidth;
  updateScrollRanges();
  viewport()->update();
}

QSize ReportPreview::deskSize() const {
  const QSizeF page = pageSize() * scale();
  return QSize(qRound(page.width()) + 2 * kDeskMargin, qRound(page.height()) + 2 * kDeskMargin);
}

void ReportPreview::updateScrollRanges() {
  // Decided on the room without scroll bars, so that a bar left over from
  // the previous zoom does not keep itself in place.
  const QSize desk = deskSize();
  const QSize room = maximumViewportSize();
  const int barWidth = verticalScrollBar()->sizeHint().width();
  const int barHeight = horizontalScrollBar()->sizeHint().height();
  bool horizontal = desk.width() > room.width();
  // Each bar takes room from the other direction, so one can make the other necessary. With bars
  // of 17, a room of 900 by 600 and a desk of 1000 by 595, the width needs a horizontal bar; that
  // leaves a height of 583, so a vertical bar is needed as well.
  bool vertical = desk.height() > room.height() || (horizontal && desk.height() > room.height() - barHeight);
  horizontal = horizontal || (vertical && desk.width() > room.width() - barWidth);
  const QSize view(room.width() - (vertical ? barWidth : 0), room.height() - (horizontal ? barHeight : 0));
  // The range is the part of the desk that does not fit, so its end brings the far margin into
  // view.
  horizontalScrollBar()->setRange(0, std::max(0, desk.width() - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, desk.height() - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

QRect ReportPreview::pageRect() const {
  const QSize page = deskSize() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
  const QSize view = viewport()->size();
  // A page narrower or lower than the view sits in its middle.
  const int left = std::max(kDeskMargin, (view.width() - page.width()) / 2);
  const int top = std::max(kDeskMargin, (view.height() - page.height()) / 2);
  // In a view 1000 wide, a page of 794 starts at (1000 - 794) / 2 = 103; a page of 1500 starts at
  // the margin of 10, less the scroll value.
  return QRect(left - horizontalScrollBar()->value(), top - verticalScrollBar()->value(), page.width(), page.height());
}

void ReportPreview::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
  const QRect page = pageRect();
  // The shadow goes first; the white sheet then covers all of it but a strip at the right and
  // bottom.
  painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));
  painter.fillRect(page, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(page.adjusted(0, 0, -1, -1));
  // pageNumber_ is at least 1, so an empty or missing printer ends here, before printer_ is
  // dereferenced.
  if (pageNumber_ > pageCount()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The clip is set before the translation because page is in viewport coordinates. Labels draw
  // without clipping, and this keeps their overhang off the desk.
  painter.setClipRect(page);
  painter.translate(page.topLeft());
  printer_->paintPage(painter, pageNumber_ - 1, scale(), scale());
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRanges();
}

void ReportPreview::keyPressEvent(QKeyEvent* event) { event->ignore(); }

// A repaint is enough, since pageRect reads the scroll bar values each time.
void ReportPreview::scrollContentsBy(int, int) { viewport()->update(); }
