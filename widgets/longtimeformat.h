// SPDX-License-Identifier: MIT
#pragma once
// The locale's long time format less its time-zone part, for a time of day
// shown on screen or printed: the status line's clock and the report's
// date-time field. Neither has room for the zone, nor does a printed time
// of day carry one.

#include <QLocale>
#include <QString>

class LongTimeFormat {
 public:
  static QString of(const QLocale& locale);
  // The zone fields ('t') are dropped, quoted text stays as it is, and the
  // blanks left behind are squeezed.
  static QString withoutZone(const QString& format);
};
