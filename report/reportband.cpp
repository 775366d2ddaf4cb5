// SPDX-License-Identifier: MIT
#include "reportband.h"

#include <QPainter>

bool ReportBand::beforePrint() {
  bool printBand = true;
  if (beforePrint_) beforePrint_(*this, printBand);
  return printBand;
}

void ReportBand::paint(QPainter& painter, qreal top, const ReportRun& run) const {
  // Saving and restoring keeps the shifted origin, and any pen or font an item sets, from reaching
  // the next band.
  painter.save();
  painter.translate(0, top);
  for (const auto& item : items_) item->paint(painter, run);
  painter.restore();
}
