// SPDX-License-Identifier: MIT
#include "pagenumberlabel.h"

// Pairs the running page number with the count set beforehand.
QString PageNumberLabel::printedText(const ReportRun& run) const {
  return tr("Page %1 of %2").arg(run.pageNumber).arg(pageCount_);
}
