/*
 * Lets a hook, if set, decide whether a band prints, and paints the band's items shifted down to
 * its top.
 */
#include "reportband.h"

#include <QPainter>

bool ReportBand::BeforePrint() {
  bool printBand = true;
  if (beforePrint_) beforePrint_(*this, printBand);
  return printBand;
}

void ReportBand::Paint(QPainter& painter, qreal top, const ReportRun& run) const {
  painter.save();
  painter.translate(0, top);
  for (const auto& item : items_) item->Paint(painter, run);
  painter.restore();
}
