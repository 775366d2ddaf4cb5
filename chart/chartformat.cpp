// SPDX-License-Identifier: MIT
#include "chartformat.h"

#include <QDate>

#include "chartdata.h"
#include "formatnumber.h"

// Turns cents, month ordinals and years into text. Amounts follow the regional settings, while
// months and years go through a QLocale by way of a QDate on the first day. The default
// constructor hands United States settings to the other one.
ChartFormat::ChartFormat()
    : ChartFormat(quorvane::RegionalSettings::unitedStates(), QLocale(QLocale::English, QLocale::UnitedStates),
                  QStringLiteral("MM/yyyy")) {}

ChartFormat::ChartFormat(const quorvane::RegionalSettings& regional, const QLocale& locale, const QString& monthFormat)
    : regional_(regional), formatter_(regional), locale_(locale), monthFormat_(monthFormat) {}

QString ChartFormat::amount(std::int64_t cents) const { return QString::fromStdString(formatter_.amount(cents)); }

QString ChartFormat::axisAmount(double cents, int decimals) const {
  // Cents become currency units here: 15,000,000 cents are 150,000 units, which zero decimals show
  // without a fraction.
  return QString::fromStdString(quorvane::formatNumber(quorvane::Extended(cents) / 100, quorvane::FloatFormat::Currency,
                                                       18, decimals, regional_));
}

QString ChartFormat::month(const quorvane::YearMonth& month) const {
  return locale_.toString(QDate(month.year, month.month, 1), monthFormat_);
}

QString ChartFormat::monthOfOrdinal(int ordinal) const { return month(ChartData::monthOf(ordinal)); }

QString ChartFormat::year(int year) const { return locale_.toString(QDate(year, 1, 1), QStringLiteral("yyyy")); }
