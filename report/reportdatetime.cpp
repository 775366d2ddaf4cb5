// SPDX-License-Identifier: MIT
#include "reportdatetime.h"

#include "longtimeformat.h"

ReportDateTime::ReportDateTime(const QRectF& bounds, const QString& prefix) : ReportLabel(bounds, prefix) {
  setAutoSize(true);
}

QString ReportDateTime::formatMoment(const QDateTime& moment, const QLocale& locale) {
  QString text = locale.toString(moment.date(), QLocale::ShortFormat);
  if (moment.time() != QTime(0, 0)) text += u' ' + locale.toString(moment.time(), LongTimeFormat::of(locale));
  return text;
}

// text() is the constructor's prefix; the moment is appended only when the text is asked for, so
// setText replaces the prefix alone. QLocale() is the application's default locale.
QString ReportDateTime::printedText(const ReportRun& run) const { return text() + formatMoment(run.moment, QLocale()); }
