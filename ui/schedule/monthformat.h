// SPDX-License-Identifier: MIT
#pragma once
// How a locale writes a month of a year, for the payment dates: its short
// date format without the day, with the month in two digits and the year in
// four ("MM/yyyy" in the United States, "MM.yyyy" in Germany, "yyyy-MM" in
// Sweden). Month names stay where the locale writes them ("MMM yyyy").

#include <QLocale>
#include <QString>

class MonthFormat {
 public:
  // A format for QDate::toString and QDateEdit::setDisplayFormat.
  static QString of(const QLocale& locale);
  // The locale's short date with the day and month in two digits and the
  // year in four ("MM/dd/yyyy", "dd.MM.yyyy"), for the day of a payment.
  static QString dayFormat(const QLocale& locale);
};
