#include "reportdatetime.h"

ReportDateTime::ReportDateTime(const QRectF& bounds, const QString& prefix)
    : ReportLabel(bounds, prefix) {
  setAutoSize(true);
}

QString ReportDateTime::longTimeFormat(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  return result.simplified();
}

QString ReportDateTime::formatMoment(const QDateTime& moment, const QLocale& locale) {
  QString text = locale.toString(moment.date(), QLocale::ShortFormat);
  if (moment.time() != QTime(0, 0)) text += u' ' + locale.toString(moment.time(), longTimeFormat(locale));
  return text;
}

QString ReportDateTime::printedText(const ReportRun& run) const {
  return text() + formatMoment(run.moment, QLocale());
}
