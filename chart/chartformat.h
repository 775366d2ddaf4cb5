// SPDX-License-Identifier: MIT
#pragma once
// How a chart writes its figures: amounts in the currency notation of the
// regional settings (whole units on the axes, cents in the readout), months
// in the locale's month format, years on the time axis.

#include <QLocale>
#include <QString>
#include <cstdint>

#include "regionalsettings.h"
#include "scheduleformatter.h"
#include "yearmonth.h"

class ChartFormat {
 public:
  ChartFormat();
  // monthFormat: a QDate format of a month, such as "MM/yyyy".
  ChartFormat(const quorvane::RegionalSettings& regional, const QLocale& locale, const QString& monthFormat);

  // "$1,180.05".
  QString amount(std::int64_t cents) const;
  // An axis value with the decimals it needs: "$150,000", or "$0.50" for tiny ones.
  QString axisAmount(double cents, int decimals) const;
  QString month(const quorvane::YearMonth& month) const;
  QString monthOfOrdinal(int ordinal) const;
  QString year(int year) const;
  const QLocale& locale() const { return locale_; }

 private:
  quorvane::RegionalSettings regional_;
  quorvane::ScheduleFormatter formatter_;
  QLocale locale_;
  QString monthFormat_;
};
