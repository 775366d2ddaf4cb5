// SPDX-License-Identifier: MIT
#pragma once
// A horizontal line or a rectangle outline on a report band. The pen width
// is explicit, in layout units; the outline stays inside the bounds.

#include "reportitem.h"

class ReportShape : public ReportItem {
 public:
  enum class Kind { HorizontalLine, Rectangle };

  ReportShape(Kind kind, const QRectF& bounds, qreal penWidth = 1);

  Kind shapeKind() const { return kind_; }
  qreal penWidth() const { return penWidth_; }

  void paint(QPainter& painter, const ReportRun& run) const override;

 private:
  Kind kind_;
  qreal penWidth_;
};
