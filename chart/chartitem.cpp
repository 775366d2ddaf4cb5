// SPDX-License-Identifier: MIT
#include "chartitem.h"

// Draws its chart only where the bounds have a positive width and height.
void ChartItem::paint(QPainter& painter, const ReportRun&) const {
  if (bounds().width() > 0 && bounds().height() > 0) renderer_.paint(painter, bounds());
}
