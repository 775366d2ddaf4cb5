// SPDX-License-Identifier: MIT
#include "monthformat.h"

#include <QRegularExpression>

// Rewrites the locale's short date pattern by regular expressions: one method cuts the day out,
// the other keeps it in two digits. Both widen the year and numeric month, and fall back to an ISO
// pattern when a field they need is missing.
QString MonthFormat::of(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // The day goes with the separator after it, or before it when it comes last.
  static const QRegularExpression dayThenSeparator(QStringLiteral("d+[^A-Za-z']+(?=[A-Za-z'])"));
  static const QRegularExpression separatorThenDay(QStringLiteral("[^A-Za-z']*d+[^A-Za-z']*$"));
  // "M/d/yy" loses "d/" and ends as "MM/yyyy"; in "yyyy-MM-dd" no letter follows the day, so "-dd"
  // goes instead.
  if (format.contains(dayThenSeparator)) {
    format.remove(dayThenSeparator);
  } else {
    format.remove(separatorThenDay);
  }
  static const QRegularExpression year(QStringLiteral("y+"));
  // The lookarounds refuse longer runs, so the month name "MMM" is left whole.
  static const QRegularExpression numericMonth(QStringLiteral("(?<!M)M{1,2}(?!M)"));
  format.replace(year, QStringLiteral("yyyy"));
  format.replace(numericMonth, QStringLiteral("MM"));
  format = format.trimmed();
  return format.contains(u'M') && format.contains(u'y') ? format : QStringLiteral("yyyy-MM");
}

QString MonthFormat::dayFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  static const QRegularExpression year(QStringLiteral("y+"));
  static const QRegularExpression numericMonth(QStringLiteral("(?<!M)M{1,2}(?!M)"));
  // Likewise "ddd", a weekday name, is not cut down.
  static const QRegularExpression day(QStringLiteral("(?<!d)d{1,2}(?!d)"));
  format.replace(year, QStringLiteral("yyyy"));
  format.replace(numericMonth, QStringLiteral("MM"));
  format.replace(day, QStringLiteral("dd"));
  format = format.trimmed();
  return format.contains(u'M') && format.contains(u'y') && format.contains(u'd') ? format
                                                                                 : QStringLiteral("yyyy-MM-dd");
}
