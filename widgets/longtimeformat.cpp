// SPDX-License-Identifier: MIT
#include "longtimeformat.h"

QString LongTimeFormat::of(const QLocale& locale) { return withoutZone(locale.timeFormat(QLocale::LongFormat)); }

QString LongTimeFormat::withoutZone(const QString& format) {
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  // Some languages put the zone in brackets ("H:mm:ss (t)"): no empty ones.
  result.remove(QStringLiteral("()"));
  return result.simplified();
}
