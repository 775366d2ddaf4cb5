// SPDX-License-Identifier: MIT
#pragma once
// A chart on a report band, drawn by the renderer into its bounds.

#include "chartrenderer.h"
#include "reportitem.h"

class ChartItem : public ReportItem {
 public:
  explicit ChartItem(const QRectF& bounds = QRectF()) : ReportItem(bounds) {}

  void setRenderer(const ChartRenderer& renderer) { renderer_ = renderer; }
  void paint(QPainter& painter, const ReportRun& run) const override;

 private:
  ChartRenderer renderer_;
};
