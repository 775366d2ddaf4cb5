// SPDX-License-Identifier: MIT
#pragma once
// A label that prints a prefix and the moment of the run: the date in the
// short date format and the time in the long time format (less the time
// zone), without the time when the moment is exactly midnight.

#include <QLocale>

#include "reportlabel.h"

class ReportDateTime : public ReportLabel {
 public:
  ReportDateTime(const QRectF& bounds, const QString& prefix);

  // The text after the prefix, in the given locale's formats.
  static QString formatMoment(const QDateTime& moment, const QLocale& locale);

 protected:
  QString printedText(const ReportRun& run) const override;
};
