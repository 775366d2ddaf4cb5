// SPDX-License-Identifier: MIT
#include "previewglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

using Glyph = PreviewGlyphs::Glyph;

// Coordinates are on a 16 by 16 grid. The right arrow mirrors the left one about x = 8, so 11
// becomes 5 and 4 becomes 12.
void drawArrow(QPainter& p, bool left) {
  QPainterPath path;
  if (left) {
    path.moveTo(11, 3);
    path.lineTo(4, 8);
    path.lineTo(11, 13);
  } else {
    path.moveTo(5, 3);
    path.lineTo(12, 8);
    path.lineTo(5, 13);
  }
  path.closeSubpath();
  p.fillPath(path, QColor(0, 0, 128));
}

// A magnifying glass with a mark in its lens.
void drawLens(QPainter& p, Glyph glyph) {
  p.setPen(QPen(QColor(64, 64, 64), 1.2));
  p.setBrush(QColor(224, 240, 255));
  p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  p.setPen(QPen(QColor(96, 64, 32), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
  p.setPen(QPen(Qt::black, 1.2));
  // The marks sit around the lens centre at (6, 6): a minus, a plus, or two upright strokes for
  // the actual size, which is the default case.
  switch (glyph) {
    case Glyph::WholePage: p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6)); break;
    case Glyph::PageWidth:
      p.drawLine(QPointF(3.8, 6), QPointF(8.2, 6));
      p.drawLine(QPointF(6, 3.8), QPointF(6, 8.2));
      break;
    default:
      p.drawLine(QPointF(5, 3.8), QPointF(5, 8.2));
      p.drawLine(QPointF(7.5, 3.8), QPointF(7.5, 8.2));
      break;
  }
}

void drawPrinter(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // Half coordinates make a pen of width 1 cover whole pixels at ratio 1. The order matters: the
  // body is painted before the lower sheet, which overlaps it.
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(QRectF(1.5, 6.5, 13, 5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.fillRect(QRectF(12, 8, 1.5, 1.5), QColor(0, 160, 0));
}

void drawClose(QPainter& p) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(150, 100, 50));
  p.drawRect(QRectF(3.5, 1.5, 8, 13));
  p.fillRect(QRectF(9, 8, 1.5, 1.5), QColor(255, 220, 0));
  // The two strokes meet at (15, 8) and form an arrowhead pointing away from the door.
  p.setPen(QPen(QColor(176, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 5), QPointF(15, 8));
  p.drawLine(QPointF(15, 8), QPointF(12, 11));
}

QPixmap draw(Glyph glyph, qreal ratio) {
  QPixmap pixmap(QSize(16, 16) * ratio);
  // Set before painting starts, so the drawing code keeps its 16 by 16 coordinates while a ratio
  // of 2 fills 32 by 32 pixels.
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap has undefined contents, so it is cleared first.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (glyph) {
    case Glyph::PreviousPage:
    case Glyph::NextPage: drawArrow(p, glyph == Glyph::PreviousPage); break;
    case Glyph::Print: drawPrinter(p); break;
    case Glyph::Close: drawClose(p); break;
    default: drawLens(p, glyph); break;
  }
  return pixmap;
}

}  // namespace

QIcon PreviewGlyphs::icon(Glyph glyph) {
  QIcon icon;
  icon.addPixmap(draw(glyph, 1));
  icon.addPixmap(draw(glyph, 2));
  return icon;
}
