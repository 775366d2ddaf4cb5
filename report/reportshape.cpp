// SPDX-License-Identifier: MIT
#include "reportshape.h"

#include <QPainter>
#include <QPen>

ReportShape::ReportShape(Kind kind, const QRectF& bounds, qreal penWidth)
    : ReportItem(bounds), kind_(kind), penWidth_(penWidth) {}

void ReportShape::paint(QPainter& painter, const ReportRun&) const {
  QPen pen(Qt::black, penWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const QRectF box = bounds();
  if (kind_ == Kind::HorizontalLine) {
    // The line's pen starts in the middle of its box, so that a line one
    // unit wide covers whole pixels at actual size.
    const qreal y = box.center().y() + penWidth_ / 2;
    painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    return;
  }
  const qreal half = penWidth_ / 2;
  painter.drawRect(box.adjusted(half, half, -half, -half));
}
